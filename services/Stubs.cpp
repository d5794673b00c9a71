// Placeholder bodies until the services are written.
#include "ReportPrinter.h"
#include "SiteLink.h"
#include "VersionText.h"
namespace services {
std::string ReadVersionText() { return {}; }
void PrintReport(const QTextDocument&) {}
QString SiteCaption() { return "example.com"; }
QString SiteLinkAddress(const std::string&) { return {}; }
void OpenSiteLink(const std::string&) {}
}
