/*
 * Answers Qt's questions about page size and resolution straight from the printer's device
 * context, so layout and painting work in the printer's own pixels.
 */
#include "PrinterDcDevice.h"

namespace services {

// The context is borrowed, not owned: the caller must keep it alive as long as this device and its
// engine.
PrinterDcDevice::PrinterDcDevice(HDC dc) : dc_(dc), engine_(dc) {}

QPaintEngine* PrinterDcDevice::paintEngine() const
{
    return &engine_;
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
    // Page scaling rests on these: at 600 dpi PaintReportPages scales by 600 / 96 = 6.25, so 4800
    // pixels of width hold 768 layout units.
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
    // The same ratio of 1, in the fixed-point form from which Qt reads fractional ratios.
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace services
