#include "ApplicationIdentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace {

// The icon's sizes compiled into the program; the desktop's icon theme holds
// the same pictures for the menu.
constexpr int WindowIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : WindowIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/" BLOCKCALC_APP_ID ".png").arg(size));
    return icon;
}

} // namespace

void SetApplicationIdentity()
{
    // No display name: Qt would append it to the window caption.
    QCoreApplication::setApplicationName(QStringLiteral("blockcalc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BLOCKCALC_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("blockcalc"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("blockcalc.github.io"));
    QGuiApplication::setDesktopFileName(QStringLiteral(BLOCKCALC_APP_ID));
    QGuiApplication::setWindowIcon(ProgramIcon());
}
