/*
 * Presents a printer's GDI context to QPainter as a paged device. The constructor reads the paper
 * once into a fixed layout, while sizes and resolution are queried from the context on each call.
 * Painting goes to the engine the device owns, and page changes go to the caller's callback, so
 * the context must outlive the device.
 */
#include "PrinterDcDevice.h"

#include <algorithm>
#include <utility>

#include <QMarginsF>
#include <QPageSize>

#include "PrinterDcPageLayout.h"

namespace services {

namespace {

constexpr double MillimetresPerInch = 25.4;

// The context's paper in millimetres, the part it does not print on as the
// margins; paper wider than high is a portrait sheet turned.
QPageLayout PaperOf(HDC dc)
{
    const double dotsPerMmX = GetDeviceCaps(dc, LOGPIXELSX) / MillimetresPerInch;
    const double dotsPerMmY = GetDeviceCaps(dc, LOGPIXELSY) / MillimetresPerInch;
    const double width = GetDeviceCaps(dc, PHYSICALWIDTH) / dotsPerMmX;
    const double height = GetDeviceCaps(dc, PHYSICALHEIGHT) / dotsPerMmY;
    const double left = GetDeviceCaps(dc, PHYSICALOFFSETX) / dotsPerMmX;
    const double top = GetDeviceCaps(dc, PHYSICALOFFSETY) / dotsPerMmY;
    // What remains after the left offset and printable width: at 600 dpi, 4960 - 100 - 4760 = 100
    // dots, about 4.2 mm. Clamped because rounding in the driver's figures could make it negative.
    const double right = std::max(0.0, width - left - GetDeviceCaps(dc, HORZRES) / dotsPerMmX);
    const double bottom = std::max(0.0, height - top - GetDeviceCaps(dc, VERTRES) / dotsPerMmY);
    const bool turned = width > height;
    const QPageSize paper(turned ? QSizeF(height, width) : QSizeF(width, height), QPageSize::Millimeter);
    return QPageLayout(paper, turned ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(left, top, right, bottom), QPageLayout::Millimeter);
}

}  // namespace

PrinterDcDevice::PrinterDcDevice(HDC dc, std::function<void()> startNextPage)
    : QPagedPaintDevice(new PrinterDcPageLayout(PaperOf(dc))),
      dc_(dc),
      startNextPage_(std::move(startNextPage)),
      engine_(dc)
{
}

QPaintEngine* PrinterDcDevice::paintEngine() const
{
    return &engine_;
}

bool PrinterDcDevice::newPage()
{
    // Failure arrives as an exception, so a return means the next page has started; an empty
    // callback would throw std::bad_function_call.
    startNextPage_();
    return true;
}

QSizeF PrinterDcDevice::PrintableArea() const
{
    return QSizeF(GetDeviceCaps(dc_, HORZRES), GetDeviceCaps(dc_, VERTRES));
}

int PrinterDcDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return GetDeviceCaps(dc_, HORZRES);
    case PdmHeight:
        return GetDeviceCaps(dc_, VERTRES);
    case PdmWidthMM:
        return GetDeviceCaps(dc_, HORZSIZE);
    case PdmHeightMM:
        return GetDeviceCaps(dc_, VERTSIZE);
    // PaintReportPages scales by this: 600 dpi over its 96 dpi layout gives 6.25.
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return GetDeviceCaps(dc_, LOGPIXELSX);
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return GetDeviceCaps(dc_, LOGPIXELSY);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 24;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this fixed-point value by the same scale, giving a ratio of 1.
        return int(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace services
