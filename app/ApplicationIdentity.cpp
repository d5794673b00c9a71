#include "ApplicationIdentity.h"

#include "services/VersionText.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

// The icon's sizes compiled into the program (BLOCKCALC_WINDOW_ICON_SIZES of
// the build); the desktop's icon theme holds these and the larger ones.
constexpr int WindowIconSizes[] = {BLOCKCALC_WINDOW_ICON_SIZES};

// Read by Qt's own PNG reader: left to find the format by itself, the image
// reader would first load every image format plugin to ask it.
QPixmap IconPicture(int size)
{
    QImageReader reader(QStringLiteral(":/icons/%1x%1/" BLOCKCALC_APP_ID ".png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : WindowIconSizes)
        icon.addPixmap(IconPicture(size));
    return icon;
}

} // namespace

void SetApplicationIdentity()
{
    // No display name: Qt would append it to the window caption.
    QCoreApplication::setApplicationName(QStringLiteral("blockcalc"));
    QCoreApplication::setApplicationVersion(QString::fromStdString(services::ReadVersionText()));
    QCoreApplication::setOrganizationName(QStringLiteral("blockcalc"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("blockcalc.github.io"));
    QGuiApplication::setDesktopFileName(QStringLiteral(BLOCKCALC_APP_ID));
}

void SetApplicationIcon()
{
    QGuiApplication::setWindowIcon(ProgramIcon());
}
