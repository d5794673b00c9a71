#pragma once

#include <QPaintEngine>

#include <windows.h>

namespace services {

// Paints the text of laid-out pages into a printer's device context with the
// system's own text calls, so that the spooler receives text (which the
// printer and any PDF it makes keep as text) rather than pictures of it.
// Pages of plain text hold nothing but text: every other kind of drawing is
// left out.
class PrinterDcTextEngine : public QPaintEngine {
public:
    explicit PrinterDcTextEngine(HDC dc);

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawTextItem(const QPointF& position, const QTextItem& textItem) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return User; }

private:
    HDC dc_;
};

}  // namespace services
