#pragma once

#include <functional>

#include <QPagedPaintDevice>
#include <QSizeF>

#include <windows.h>

#include "PrinterDcEngine.h"

namespace services {

// A printer's device context as a paged paint device: its paper with the
// printable area as the part inside the margins, at its resolution, painted
// by PrinterDcEngine with the page's origin at the printable area's top
// left. Its pages are started and ended by whoever holds the print job
// (SpoolerJob): newPage() runs startNextPage, which ends the page and starts
// the next one, or throws.
class PrinterDcDevice : public QPagedPaintDevice {
public:
    PrinterDcDevice(HDC dc, std::function<void()> startNextPage);

    QPaintEngine* paintEngine() const override;
    bool newPage() override;
    // The printable area in device pixels, the text area of a page.
    QSizeF PrintableArea() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    HDC dc_;
    std::function<void()> startNextPage_;
    mutable PrinterDcEngine engine_;
};

}  // namespace services
