// The printer's paint engine on a device context of the system's own: a
// bitmap in memory, painted with the painter and read back pixel by pixel,
// so that where each kind of drawing lands, what it fills and what the clip
// keeps out is seen as the spooler would receive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <windows.h>

#include "services/PrinterDcEngine.h"
#include "tests/CaseName.h"

namespace {

// Draws small pictures with QPainter through services::PrinterDcEngine into a bitmap in memory and
// counts the pixels that have the expected colour. Each entry of Cases pairs a painting function
// with probes, which are areas and the colour they must show. The test makes a new BitmapDevice
// for each case, lets the painter finish, then reads the probes through Pixel and compares them
// with Near. Positions are page pixels from the top-left corner, and probes must stay within 0 to
// 99, because Pixel does not check its index.
constexpr int Side = 100;

// A white bitmap of Side x Side pixels in a memory device context, painted
// through the printer's engine.
class BitmapDevice : public QPaintDevice {
public:
    BitmapDevice() : dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = Side;
        // A negative height stores the top row first, so Pixel can count rows downwards as Qt
        // does.
        info.bmiHeader.biHeight = -Side;
        info.bmiHeader.biPlanes = 1;
        // At four bytes a pixel the rows need no padding, so the whole bitmap can be read as one
        // array of Side x Side values.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // The system allocates the pixel memory and returns its address in bits_; the memory
        // belongs to the bitmap and is released with it.
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        // The context's first bitmap is kept because the destructor has to put it back.
        previous_ = SelectObject(dc_, bitmap_);
        // Paper starts white. Without this the untouched areas would not match Paper.
        PatBlt(dc_, 0, 0, Side, Side, WHITENESS);
        // Made last, so the engine is given a context that already holds the bitmap.
        engine_ = std::make_unique<services::PrinterDcEngine>(dc_);
    }
    ~BitmapDevice() override
    {
        // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
        // in first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    // QPainter asks for this when it begins; the device keeps ownership.
    QPaintEngine* paintEngine() const override { return engine_.get(); }

    QColor Pixel(QPoint at) const
    {
        // GDI may hold drawing calls back in a batch, so they are carried out before the memory is
        // read directly.
        GdiFlush();
        // A 32-bit BI_RGB pixel has the layout of QRgb apart from its unused top byte, which this
        // QColor constructor ignores. The point (5, 2) is element 2 * 100 + 5 = 205.
        return QColor(static_cast<const QRgb*>(bits_)[at.y() * Side + at.x()]);
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return Side;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The logical and physical resolutions agree, so they give no reason to scale the
            // drawing.
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio multiplied by its fixed scale factor; for a ratio of 1 that is
            // the factor itself.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    std::unique_ptr<services::PrinterDcEngine> engine_;
};

// What a part of the page holds: every pixel of the colour, or some.
struct Probe {
    enum Kind { Every, Some } kind;
    QRect area;
    QColor colour;
};

struct PaintCase {
    const char* name;
    // Receives a painter in its initial state on a white page, so no case depends on another.
    std::function<void(QPainter&)> paint;
    std::vector<Probe> probes;
};

const QColor Paper = Qt::white;
const QColor Ink = Qt::black;
const QColor Red = Qt::red;

// The colours the system's opaque tools give, within a few steps of each
// channel.
bool Near(const QColor& a, const QColor& b)
{
    // The limit applies to each channel by itself and is inclusive: 247 still passes for 255, and
    // 246 does not.
    constexpr int Steps = 8;
    return std::abs(a.red() - b.red()) <= Steps && std::abs(a.green() - b.green()) <= Steps
        && std::abs(a.blue() - b.blue()) <= Steps;
}

// Both rectangles run in the same direction, so a point in the inner one is enclosed twice.
// Odd-even filling leaves it empty because two is even, while winding fills it because the count
// is not zero.
QPainterPath Frame(Qt::FillRule rule)
{
    QPainterPath path;
    path.addRect(10, 10, 80, 80);
    path.addRect(30, 30, 40, 40);
    path.setFillRule(rule);
    return path;
}

// Only sets the painter's state. Without a pen, the shape's edge is not widened by an outline.
void Fill(QPainter& painter, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
}

// Probes keep a small distance from the edges, so rounding there does not decide a case. The first
// rectangle spans 10 to 40 across, and its red probe covers columns 12 to 37.
const std::vector<PaintCase> Cases = {
    {"a rectangle is filled with the brush where it stands",
     [](QPainter& p) { Fill(p, Red); p.drawRect(QRectF(10, 10, 30, 20)); },
     {{Probe::Every, QRect(12, 12, 26, 16), Red}, {Probe::Every, QRect(45, 0, 55, 100), Paper},
      {Probe::Every, QRect(0, 35, 100, 65), Paper}}},
    {"the painter's transform moves and scales the drawing",
     [](QPainter& p) { Fill(p, Red); p.translate(50, 50); p.scale(2, 2); p.drawRect(QRectF(0, 0, 10, 10)); },
     {{Probe::Every, QRect(52, 52, 16, 16), Red}, {Probe::Every, QRect(0, 0, 48, 100), Paper},
      {Probe::Every, QRect(72, 0, 28, 100), Paper}}},
    {"a rectangle outlined without a brush stays empty inside",
     [](QPainter& p) { p.setPen(QPen(Ink, 2)); p.setBrush(Qt::NoBrush); p.drawRect(QRectF(20, 20, 60, 60)); },
     {{Probe::Every, QRect(30, 30, 40, 40), Paper}, {Probe::Every, QRect(19, 30, 2, 40), Ink}}},
    {"a path with a hole, odd-even, leaves the hole white",
     [](QPainter& p) { Fill(p, Ink); p.drawPath(Frame(Qt::OddEvenFill)); },
     {{Probe::Every, QRect(12, 12, 15, 15), Ink}, {Probe::Every, QRect(33, 33, 34, 34), Paper}}},
    {"the same path winding fills the inner part too",
     [](QPainter& p) { Fill(p, Ink); p.drawPath(Frame(Qt::WindingFill)); },
     {{Probe::Every, QRect(12, 12, 76, 76), Ink}}},
    {"a polyline is a line, never an area, whatever the brush",
     [](QPainter& p) {
         p.setPen(QPen(Ink, 1));
         // The brush is set to show that it is ignored: the area probed between the two arms must
         // stay white.
         p.setBrush(Red);
         const QPointF corners[] = {{10, 10}, {50, 90}, {90, 10}};
         p.drawPolyline(corners, 3);
     },
     {{Probe::Every, QRect(40, 15, 20, 20), Paper}, {Probe::Some, QRect(45, 80, 10, 12), Ink}}},
    {"a polygon with a pen and a brush is filled and outlined",
     [](QPainter& p) {
         // The pen is centred on the edge, so 4 pixels at x = 10 cover 8 to 12. The ink probe
         // takes columns 9 and 10, and the red one starts well inside at 20.
         p.setPen(QPen(Ink, 4));
         p.setBrush(Red);
         const QPointF corners[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
         p.drawPolygon(corners, 4);
     },
     {{Probe::Every, QRect(20, 20, 60, 60), Red}, {Probe::Every, QRect(9, 20, 2, 60), Ink},
      {Probe::Every, QRect(20, 89, 60, 2), Ink}}},
    {"a pen's width is scaled to the page with the drawing",
     [](QPainter& p) { p.scale(4, 4); p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::FlatCap)); p.drawLine(QLineF(0, 10, 25, 10)); },
     {{Probe::Every, QRect(10, 37, 80, 6), Ink}, {Probe::Every, QRect(10, 46, 80, 10), Paper},
      {Probe::Every, QRect(10, 24, 80, 10), Paper}}},
    {"a cosmetic pen stays one pixel wide under any scale",
     [](QPainter& p) {
         // The line lands at y = 40. An ordinary pen of width 2 would grow to 8 pixels and cover
         // 36 to 44; here row 43 and those below it must already be white.
         p.scale(4, 4);
         QPen pen(Ink, 0);
         pen.setCosmetic(true);
         p.setPen(pen);
         p.drawLine(QLineF(0, 10, 25, 10));
     },
     {{Probe::Some, QRect(10, 39, 80, 3), Ink}, {Probe::Every, QRect(10, 43, 80, 10), Paper},
      {Probe::Every, QRect(10, 28, 80, 10), Paper}}},
    {"a dashed line has gaps",
     [](QPainter& p) { p.setPen(QPen(Ink, 3, Qt::DashLine, Qt::FlatCap)); p.drawLine(QLineF(0, 50, 100, 50)); },
     {{Probe::Some, QRect(0, 50, 100, 1), Ink}, {Probe::Some, QRect(0, 50, 100, 1), Paper}}},
    {"a line pattern is a hatch with white between its lines",
     [](QPainter& p) { p.setPen(Qt::NoPen); p.setBrush(QBrush(Ink, Qt::CrossPattern)); p.drawRect(0, 0, 100, 100); },
     {{Probe::Some, QRect(20, 20, 30, 30), Ink}, {Probe::Some, QRect(20, 20, 30, 30), Paper}}},
    {"a translucent colour is mixed with the paper",
     [](QPainter& p) { Fill(p, QColor(0, 0, 0, 128)); p.drawRect(0, 0, 100, 100); },
     {{Probe::Every, QRect(10, 10, 80, 80), QColor(127, 127, 127)}}},
    {"the clip keeps the drawing out of the rest of the page",
     [](QPainter& p) { p.setClipRect(QRectF(0, 0, 50, 100)); Fill(p, Red); p.drawRect(0, 0, 100, 100); },
     {{Probe::Every, QRect(2, 2, 46, 96), Red}, {Probe::Every, QRect(52, 0, 48, 100), Paper}}},
    {"the clip stays where it was set when the transform changes",
     [](QPainter& p) {
         // The clip is set while the origin is at x = 50, so it covers 50 to 70 of the page.
         // Moving the origin back must not move it, although the rectangle then covers the whole
         // page.
         p.translate(50, 0);
         p.setClipRect(QRectF(0, 0, 20, 100));
         p.translate(-50, 0);
         Fill(p, Red);
         p.drawRect(0, 0, 100, 100);
     },
     {{Probe::Every, QRect(52, 2, 16, 96), Red}, {Probe::Every, QRect(0, 0, 48, 100), Paper},
      {Probe::Every, QRect(72, 0, 28, 100), Paper}}},
    {"the clip ends with the state it was set in",
     [](QPainter& p) {
         p.save();
         p.setClipRect(QRectF(0, 0, 20, 100));
         // Restoring must lift the clip in the engine too, or the rectangle below would stop at x
         // = 20.
         p.restore();
         Fill(p, Red);
         p.drawRect(0, 0, 100, 100);
     },
     {{Probe::Every, QRect(0, 0, 100, 100), Red}}},
    {"the clip applies to text",
     [](QPainter& p) {
         // The clip ends at y = 40, between the two baselines at 35 and 85, so the first text
         // shows and the second must leave no mark.
         p.setClipRect(QRectF(0, 0, 100, 40));
         QFont font = p.font();
         // A size in pixels does not depend on the device's resolution, so the letters fit the
         // probe.
         font.setPixelSize(30);
         p.setFont(font);
         p.setPen(Ink);
         p.drawText(QPointF(5, 35), QStringLiteral("ЖЖЖ"));
         p.drawText(QPointF(5, 85), QStringLiteral("ЖЖЖ"));
     },
     {{Probe::Some, QRect(5, 10, 90, 28), Ink}, {Probe::Every, QRect(0, 45, 100, 55), Paper}}},
    {"an image is stretched over its target",
     [](QPainter& p) {
         QImage image(2, 2, QImage::Format_RGB32);
         image.fill(Red);
         p.drawImage(QRectF(60, 60, 20, 20), image);
     },
     {{Probe::Every, QRect(61, 61, 18, 18), Red}, {Probe::Every, QRect(0, 0, 58, 100), Paper}}},
    {"an image's transparent part leaves the paper white",
     [](QPainter& p) {
         // Each of the two source pixels is stretched over 50 columns. The probes end at 44 and
         // start again at 55, away from the seam, where scaling may mix the colours.
         QImage image(2, 1, QImage::Format_ARGB32);
         image.setPixelColor(0, 0, Red);
         // Qt::transparent is black with zero alpha, so an engine that dropped the alpha would
         // paint the right half black.
         image.setPixelColor(1, 0, Qt::transparent);
         p.drawImage(QRectF(0, 0, 100, 100), image);
     },
     {{Probe::Every, QRect(5, 5, 40, 90), Red}, {Probe::Every, QRect(55, 5, 40, 90), Paper}}},
};

class PrinterDcEngineTest : public testing::TestWithParam<PaintCase> {};

TEST_P(PrinterDcEngineTest, PaintsWhereThePainterSays)
{
    const PaintCase& paintCase = GetParam();
    BitmapDevice device;
    {
        // The inner block ends the painter before any pixel is read, and the device outlives the
        // painter that draws on it.
        QPainter painter(&device);
        paintCase.paint(painter);
    }
    for (const Probe& probe : paintCase.probes) {
        int matching = 0;
        // Keeps the last pixel that did not match, for the failure message.
        QPoint different;
        // QRect's bottom() and right() are the last row and column inside the area, so both loops
        // include them.
        for (int y = probe.area.top(); y <= probe.area.bottom(); ++y)
            for (int x = probe.area.left(); x <= probe.area.right(); ++x) {
                if (Near(device.Pixel({x, y}), probe.colour))
                    ++matching;
                else
                    different = {x, y};
            }
        const int all = probe.area.width() * probe.area.height();
        // Every needs the full count, so a single stray pixel fails. Some needs just one match,
        // which suits dashes, hatches and letters whose exact pixels are not fixed.
        if (probe.kind == Probe::Every)
            EXPECT_EQ(matching, all) << "in " << probe.area.x() << "," << probe.area.y() << " " << probe.area.width()
                                     << "x" << probe.area.height() << ", at " << different.x() << ","
                                     << different.y() << ": " << device.Pixel(different).name().toStdString()
                                     << " for " << probe.colour.name().toStdString();
        else
            EXPECT_GT(matching, 0) << "no " << probe.colour.name().toStdString() << " in " << probe.area.x() << ","
                                   << probe.area.y() << " " << probe.area.width() << "x" << probe.area.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, PrinterDcEngineTest, testing::ValuesIn(Cases), CaseName<PaintCase>);

}  // namespace

int main(int argc, char** argv)
{
    // Text drawing needs Qt's font system, which exists only with an application object, so it is
    // made before the tests run and lives until they end.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
