#pragma once

#include "estimate/LinkQrCode.h"

#include <QWidget>

// A QR code painted from its modules, black on white with its quiet zone,
// each module a whole number of pixels so that a camera reads sharp edges.
class QrCodeView : public QWidget
{
public:
    explicit QrCodeView(estimate::LinkQrCode code, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Side() const { return code_.Size() + 2 * estimate::LinkQrCode::QuietZone; }

    estimate::LinkQrCode code_;
};
