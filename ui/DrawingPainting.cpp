#include "DrawingPainting.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>


namespace {

// A style's "#rrggbb"; an empty text is no colour (nothing painted).
QColor ColourOf(std::string_view text)
{
    if (text.empty())
        return {};
    return QColor::fromString(QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
}

QPen StrokeOf(calc::DrawingMark mark, double width)
{
    const QColor colour = ColourOf(calc::StyleOf(mark).stroke);
    if (!colour.isValid())
        return Qt::NoPen;
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setCosmetic(width == 0);
    return pen;
}

QBrush FillOf(calc::DrawingMark mark)
{
    const QColor colour = ColourOf(calc::StyleOf(mark).fill);
    return colour.isValid() ? QBrush(colour) : QBrush(Qt::NoBrush);
}

void PaintText(QPainter& painter, const calc::DrawingText& text)
{
    // A font's size is a whole number of units; the letters are scaled to
    // the stated height from a size large enough to be shaped well.
    constexpr int ShapedSize = 100;
    QFont font = painter.font();
    font.setPixelSize(ShapedSize);
    painter.save();
    painter.setFont(font);
    painter.setPen(ColourOf(calc::StyleOf(text.mark).stroke));
    painter.translate(text.x, text.y);
    const double factor = text.height / ShapedSize;
    painter.scale(factor, factor);
    painter.drawText(QPointF(0, 0), QString::fromStdString(text.text));
    painter.restore();
}

} // namespace

void PaintDrawing(QPainter& painter, const calc::Drawing& drawing, double strokeWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const calc::DrawingBox& box : drawing.boxes) {
        painter.setPen(StrokeOf(box.mark, strokeWidth));
        painter.setBrush(FillOf(box.mark));
        painter.drawRect(QRectF(box.x, box.y, box.width, box.height));
    }
    painter.setBrush(Qt::NoBrush);
    for (const calc::DrawingLine& line : drawing.lines) {
        painter.setPen(StrokeOf(line.mark, strokeWidth));
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const calc::DrawingText& text : drawing.texts)
        PaintText(painter, text);
    painter.restore();
}
