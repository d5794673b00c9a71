#pragma once

#include <QPaintEngine>

#include <windows.h>

namespace services {

// Paints pages into a printer's device context with the system's own
// drawing calls: text as text (the printer, and any PDF it makes, keep it
// as text rather than pictures of letters), lines, rectangles, polygons and
// paths as the system's outlines with the painter's pen and brush, images as
// device-independent bitmaps, all within the painter's clip. Every feature
// is declared the engine's own, so that the painter hands everything over
// as it was painted, in the painter's coordinates: the engine maps it to the
// page with the painter's whole transform.
class PrinterDcEngine : public QPaintEngine {
public:
    explicit PrinterDcEngine(HDC dc);
    ~PrinterDcEngine() override;
    PrinterDcEngine(const PrinterDcEngine&) = delete;
    PrinterDcEngine& operator=(const PrinterDcEngine&) = delete;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawTextItem(const QPointF& position, const QTextItem& textItem) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawPath(const QPainterPath& path) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    Type type() const override { return User; }

private:
    // The figures, in page coordinates: filled (when so asked) as one area
    // with the brush, then outlined with the pen, a closed figure as a
    // closed outline.
    void PaintFigures(const QList<QPolygonF>& figures, Qt::FillRule rule, bool filled);
    // The painter's clip, as a region of the page, made current.
    void UpdateClip();
    void SelectClip();

    HDC dc_;
    // Null while nothing is clipped.
    HRGN clip_ = nullptr;
};

}  // namespace services
