#include "SiteLink.h"

#include <QUrl>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QProcess>
#endif

namespace services {

namespace {

// The maker's address (scheme and host) is a build setting.
const QString SiteAddress = QStringLiteral(BLOCKCALC_SITE_URL);

// Tracking keys that name this calculator; the version text is the last value.
const QString TrackingQuery = QStringLiteral(
    "?utm_source=calc&utm_medium=win&utm_campaign=dedi_direz_irudivuzo&utm_term=");

#ifndef Q_OS_WIN
// The desktop's standard URL opener.
const QString UrlOpener = QStringLiteral("xdg-open");
#endif

}  // namespace

std::string EstimatePageAddress()
{
    return BLOCKCALC_PAGE_URL;
}

QString SiteCaption()
{
    return QUrl(SiteAddress).host();
}

QString SiteLinkAddress(const std::string& versionText)
{
    return SiteAddress + TrackingQuery + QString::fromLocal8Bit(versionText);
}

#ifdef Q_OS_WIN
void OpenSiteLink(const std::string& versionText, QWidget* owner)
{
    // The shell opens the address in the default browser; the version text
    // is already in the ANSI code page and goes in unchanged.
    const QByteArray address = (SiteAddress + TrackingQuery).toLocal8Bit() + versionText.c_str();
    const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    ShellExecuteA(ownerWindow, "open", address.constData(), nullptr, nullptr, SW_SHOWNORMAL);
}
#else
void OpenSiteLink(const std::string& versionText, QWidget*)
{
    // An argument list, not a command line: the address reaches the opener
    // byte for byte, whatever the version text holds.
    QProcess::startDetached(UrlOpener, {SiteLinkAddress(versionText)});
}
#endif

}  // namespace services
