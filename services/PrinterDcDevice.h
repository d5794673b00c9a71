#pragma once

#include <QPaintDevice>
#include <QSizeF>

#include <windows.h>

#include "PrinterDcTextEngine.h"

namespace services {

// A printer's device context as a paint device: its printable area at its
// resolution, painted by PrinterDcTextEngine. Its pages are started and
// ended by whoever holds the print job (SpoolerJob).
class PrinterDcDevice : public QPaintDevice {
public:
    explicit PrinterDcDevice(HDC dc);

    QPaintEngine* paintEngine() const override;
    // The printable area in device pixels, the text area of a page.
    QSizeF PrintableArea() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    HDC dc_;
    mutable PrinterDcTextEngine engine_;
};

}  // namespace services
