#include "SiteLink.h"

#include <QProcess>
#include <QUrl>

namespace services {

namespace {

// The maker's address (scheme and host) is a build setting.
const QString SiteAddress = QStringLiteral(BLOCKCALC_SITE_URL);

// Tracking keys that name this calculator; the version text is the last value.
const QString TrackingQuery = QStringLiteral(
    "?utm_source=calc&utm_medium=win&utm_campaign=dedi_direz_irudivuzo&utm_term=");

// The desktop's standard URL opener.
const QString UrlOpener = QStringLiteral("xdg-open");

}  // namespace

QString SiteCaption()
{
    return QUrl(SiteAddress).host();
}

QString SiteLinkAddress(const std::string& versionText)
{
    return SiteAddress + TrackingQuery + QString::fromStdString(versionText);
}

void OpenSiteLink(const std::string& versionText)
{
    // An argument list, not a command line: the address reaches the opener
    // byte for byte, whatever the version text holds.
    QProcess::startDetached(UrlOpener, {SiteLinkAddress(versionText)});
}

}  // namespace services
