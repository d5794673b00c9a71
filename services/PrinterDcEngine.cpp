#include "PrinterDcEngine.h"

#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

#include "PageDrawingTools.h"
#include "SelectedGdiObject.h"

namespace services {

namespace {

// The item's font at its height on the page. A positive height asks for a
// font whose character cell (ascent and descent) is that tall, which is the
// cell the layout measured the item in, scaled to the page.
HFONT CreatePageFont(const QTextItem& textItem, qreal verticalScale)
{
    const QFont font = textItem.font();
    LOGFONTW logFont{};
    logFont.lfHeight = LONG(std::lround((textItem.ascent() + textItem.descent()) * verticalScale));
    logFont.lfWeight = font.weight();
    logFont.lfItalic = font.italic();
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfOutPrecision = OUT_TT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = font.family().toStdWString();
    family.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&logFont);
}

POINT DevicePoint(const QPointF& point)
{
    return {LONG(std::lround(point.x())), LONG(std::lround(point.y()))};
}

// The figures' corners one after the other, and how many each has.
struct PolyPoints {
    std::vector<POINT> points;
    std::vector<INT> counts;
};

PolyPoints PointsOf(const QList<QPolygonF>& figures)
{
    PolyPoints all;
    for (const QPolygonF& figure : figures) {
        if (figure.size() < 2)
            continue;
        for (const QPointF& point : figure)
            all.points.push_back(DevicePoint(point));
        all.counts.push_back(INT(figure.size()));
    }
    return all;
}

bool Closed(const QPolygonF& figure)
{
    return figure.size() > 2 && figure.isClosed();
}

// The image as the device-independent bitmap the system takes: 32 bits a
// pixel, rows from the top, whatever is transparent white as the paper.
QImage OnPaper(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    return paper;
}

}  // namespace

PrinterDcEngine::PrinterDcEngine(HDC dc) : QPaintEngine(AllFeatures), dc_(dc) {}

PrinterDcEngine::~PrinterDcEngine()
{
    if (clip_)
        DeleteObject(clip_);
}

bool PrinterDcEngine::end()
{
    SelectClipRgn(dc_, nullptr);
    if (clip_)
        DeleteObject(clip_);
    clip_ = nullptr;
    return true;
}

void PrinterDcEngine::updateState(const QPaintEngineState& state)
{
    if (state.state() & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
        UpdateClip();
}

// The painter keeps its clip in the coordinates it was set in; the page's
// region is made of it at once, as the transform may change afterwards.
void PrinterDcEngine::UpdateClip()
{
    if (clip_)
        DeleteObject(clip_);
    clip_ = nullptr;
    if (!painter()->hasClipping())
        return;
    const QPainterPath onPage = painter()->clipPath() * painter()->combinedTransform();
    const PolyPoints area = PointsOf(onPage.toFillPolygons());
    clip_ = area.counts.empty()
        ? CreateRectRgn(0, 0, 0, 0)
        : CreatePolyPolygonRgn(area.points.data(), area.counts.data(), int(area.counts.size()),
                               onPage.fillRule() == Qt::WindingFill ? WINDING : ALTERNATE);
}

// The page's clip is the context's current one for every drawing call:
// starting a page may have reset it.
void PrinterDcEngine::SelectClip()
{
    SelectClipRgn(dc_, clip_);
}

void PrinterDcEngine::PaintFigures(const QList<QPolygonF>& figures, Qt::FillRule rule, bool filled)
{
    SelectClip();
    if (filled && painter()->brush().style() != Qt::NoBrush) {
        const PolyPoints area = PointsOf(figures);
        const SelectedGdiObject brush(dc_, MakePageBrush(painter()->brush()));
        const SelectedGdiObject noPen(dc_, GdiTool{GetStockObject(NULL_PEN), false});
        SetPolyFillMode(dc_, rule == Qt::WindingFill ? WINDING : ALTERNATE);
        SetBkMode(dc_, TRANSPARENT);
        if (!area.counts.empty())
            PolyPolygon(dc_, area.points.data(), area.counts.data(), int(area.counts.size()));
    }
    if (painter()->pen().style() == Qt::NoPen)
        return;
    QList<QPolygonF> closed, open;
    for (const QPolygonF& figure : figures)
        (Closed(figure) ? closed : open).push_back(figure);
    const SelectedGdiObject pen(dc_, MakePagePen(painter()->pen(), painter()->combinedTransform()));
    const SelectedGdiObject noBrush(dc_, GdiTool{GetStockObject(NULL_BRUSH), false});
    const PolyPoints outlines = PointsOf(closed);
    if (!outlines.counts.empty())
        PolyPolygon(dc_, outlines.points.data(), outlines.counts.data(), int(outlines.counts.size()));
    const PolyPoints lines = PointsOf(open);
    std::vector<DWORD> lineCounts(lines.counts.begin(), lines.counts.end());
    if (!lineCounts.empty())
        PolyPolyline(dc_, lines.points.data(), lineCounts.data(), DWORD(lineCounts.size()));
}

void PrinterDcEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    QPolygonF figure = painter()->combinedTransform().map(QPolygonF(QList<QPointF>(points, points + pointCount)));
    if (mode == PolylineMode) {
        PaintFigures({figure}, Qt::OddEvenFill, false);
        return;
    }
    if (!figure.isClosed() && !figure.isEmpty())
        figure.push_back(figure.front());
    PaintFigures({figure}, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill, true);
}

void PrinterDcEngine::drawPath(const QPainterPath& path)
{
    const QPainterPath onPage = path * painter()->combinedTransform();
    PaintFigures(onPage.toSubpathPolygons(), path.fillRule(), true);
}

void PrinterDcEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

// Only the image's part is handed over, whole: the system measures a part
// of a bitmap stored from the top from its bottom row. Its pixels are
// blended when stretched only where the painter asks for smooth pictures.
void PrinterDcEngine::drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                                Qt::ImageConversionFlags)
{
    const QImage part = OnPaper(image.copy(source.toAlignedRect()));
    if (part.isNull())
        return;
    const QRect onPage = painter()->combinedTransform().mapRect(target).toAlignedRect();
    BITMAPINFO bitmap{};
    bitmap.bmiHeader.biSize = sizeof bitmap.bmiHeader;
    bitmap.bmiHeader.biWidth = part.width();
    bitmap.bmiHeader.biHeight = -part.height();
    bitmap.bmiHeader.biPlanes = 1;
    bitmap.bmiHeader.biBitCount = 32;
    bitmap.bmiHeader.biCompression = BI_RGB;
    SelectClip();
    const bool smooth = painter()->renderHints().testFlag(QPainter::SmoothPixmapTransform);
    SetStretchBltMode(dc_, smooth ? HALFTONE : COLORONCOLOR);
    StretchDIBits(dc_, onPage.x(), onPage.y(), onPage.width(), onPage.height(), 0, 0, part.width(), part.height(),
                  part.constBits(), &bitmap, DIB_RGB_COLORS, SRCCOPY);
}

void PrinterDcEngine::drawTextItem(const QPointF& position, const QTextItem& textItem)
{
    if (painter()->pen().color().alpha() == 0)
        return;
    const QTransform transform = painter()->combinedTransform();
    const QPointF onPage = transform.map(position);
    SelectClip();
    const SelectedGdiObject font(dc_, GdiTool{CreatePageFont(textItem, transform.m22()), true});
    SetTextColor(dc_, PaperColour(painter()->pen().color()));
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    const std::wstring text = textItem.text().toStdWString();
    ExtTextOutW(dc_, int(std::lround(onPage.x())), int(std::lround(onPage.y())), 0, nullptr,
                text.data(), UINT(text.size()), nullptr);
}

}  // namespace services
