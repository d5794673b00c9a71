#pragma once

#include <QPageLayout>

// Qt's paged devices keep their paper in this class of Qt's own, which a
// paged device of another kind has to provide.
#include <QtGui/private/qpagedpaintdevice_p.h>

namespace services {

// The paper of a printer's device context: the printer's paper, with the
// part it cannot print on as the margins. It is the printer's setting, so
// the pages cannot change it.
class PrinterDcPageLayout : public QPagedPaintDevicePrivate {
public:
    explicit PrinterDcPageLayout(const QPageLayout& layout) : layout_(layout) {}

    bool setPageLayout(const QPageLayout&) override { return false; }
    bool setPageSize(const QPageSize&) override { return false; }
    bool setPageOrientation(QPageLayout::Orientation) override { return false; }
    bool setPageMargins(const QMarginsF&, QPageLayout::Unit) override { return false; }
    QPageLayout pageLayout() const override { return layout_; }

private:
    QPageLayout layout_;
};

}  // namespace services
