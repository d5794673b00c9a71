/*
 * Paints a QR code as whole-pixel squares, centred in whatever size the layout gives. The size
 * hints and the painting both count in Side(), the code's modules plus the quiet zone on both
 * edges.
 */
#include "QrCodeView.h"

#include <QPainter>

#include <algorithm>

namespace {

// Pixels a module at the size the view asks for, and at least.
constexpr int PreferredModulePixels = 4;
constexpr int LeastModulePixels = 2;

} // namespace

QrCodeView::QrCodeView(estimate::LinkQrCode code, QWidget* parent) : QWidget(parent), code_(std::move(code))
{
    setObjectName(QStringLiteral("QrCode"));
}

QSize QrCodeView::sizeHint() const
{
    return {Side() * PreferredModulePixels, Side() * PreferredModulePixels};
}

QSize QrCodeView::minimumSizeHint() const
{
    return {Side() * LeastModulePixels, Side() * LeastModulePixels};
}

void QrCodeView::paintEvent(QPaintEvent*)
{
    // Integer division keeps modules whole: with 29 modules a side in a 200 by 150 view, 150 / 29
    // gives 5 pixels, a 145-pixel square at (27, 2).
    const int module = std::max(1, std::min(width(), height()) / Side());
    const int side = module * Side();
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    QPainter painter(this);
    // The white square covers the quiet zone and the light modules, so the loop paints dark ones
    // only.
    painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
    const QPoint codeOrigin = origin + QPoint(1, 1) * (estimate::LinkQrCode::QuietZone * module);
    for (int y = 0; y < code_.Size(); ++y)
        for (int x = 0; x < code_.Size(); ++x)
            if (code_.Dark(x, y))
                painter.fillRect(codeOrigin.x() + x * module, codeOrigin.y() + y * module, module, module, Qt::black);
}
