#pragma once

#include <string>

#include <QString>

class QWidget;

namespace services {

// The maker's web address as the link label shows it: the bare domain name.
QString SiteCaption();

// The maker's address with the tracking query, ending in the version text.
QString SiteLinkAddress(const std::string& versionText);

// The calculator's page that an estimate's share link opens (a build
// setting), without a fragment.
std::string EstimatePageAddress();

// Hands the address, unchanged, to the desktop's URL opener (on Windows the
// shell, with owner's window as the owner of anything it shows). The result
// is not examined.
void OpenSiteLink(const std::string& versionText, QWidget* owner);

}  // namespace services
