/*
 * Translates Qt pens, brushes and colours into GDI ones for drawing on a page. MakePagePen and
 * MakePageBrush first sort out the invisible cases, then look up the system's counterpart of each
 * Qt style in the tables and pass the colour through PaperColour, since GDI has no translucency
 * here. Each returned tool carries a flag that is true for an object created here and false for a
 * stock object. Where the system refuses to create an object, a black stock one takes its place.
 */
#include "PageDrawingTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <QBrush>
#include <QGradient>
#include <QImage>
#include <QPen>
#include <QTransform>

namespace services {

namespace {

// The line patterns and the system's hatch of each.
constexpr std::array<std::pair<Qt::BrushStyle, int>, 6> Hatches{{
    {Qt::HorPattern, HS_HORIZONTAL},
    {Qt::VerPattern, HS_VERTICAL},
    {Qt::CrossPattern, HS_CROSS},
    {Qt::BDiagPattern, HS_BDIAGONAL},
    {Qt::FDiagPattern, HS_FDIAGONAL},
    {Qt::DiagCrossPattern, HS_DIAGCROSS},
}};

// The share of its area that each dot pattern covers with its colour.
constexpr std::array<std::pair<Qt::BrushStyle, double>, 7> DotCoverage{{
    {Qt::Dense1Pattern, 0.94},
    {Qt::Dense2Pattern, 0.88},
    {Qt::Dense3Pattern, 0.63},
    {Qt::Dense4Pattern, 0.50},
    {Qt::Dense5Pattern, 0.37},
    {Qt::Dense6Pattern, 0.12},
    {Qt::Dense7Pattern, 0.06},
}};

// Custom dashes have no row, as MakePagePen builds them from the pen's own pattern.
constexpr std::array<std::pair<Qt::PenStyle, DWORD>, 5> DashStyles{{
    {Qt::SolidLine, PS_SOLID},
    {Qt::DashLine, PS_DASH},
    {Qt::DotLine, PS_DOT},
    {Qt::DashDotLine, PS_DASHDOT},
    {Qt::DashDotDotLine, PS_DASHDOTDOT},
}};

constexpr std::array<std::pair<Qt::PenCapStyle, DWORD>, 3> Caps{{
    {Qt::FlatCap, PS_ENDCAP_FLAT},
    {Qt::SquareCap, PS_ENDCAP_SQUARE},
    {Qt::RoundCap, PS_ENDCAP_ROUND},
}};

constexpr std::array<std::pair<Qt::PenJoinStyle, DWORD>, 4> Joins{{
    {Qt::MiterJoin, PS_JOIN_MITER},
    {Qt::SvgMiterJoin, PS_JOIN_MITER},
    {Qt::BevelJoin, PS_JOIN_BEVEL},
    {Qt::RoundJoin, PS_JOIN_ROUND},
}};

// Returns the first matching row's value. Value is deduced from both the table and the fallback,
// so the two types must agree exactly; hence the DWORD casts at the calls.
template <typename Key, typename Value, std::size_t Size>
Value Lookup(const std::array<std::pair<Key, Value>, Size>& table, Key key, Value otherwise)
{
    const auto found = std::find_if(table.begin(), table.end(), [key](const auto& row) { return row.first == key; });
    return found == table.end() ? otherwise : found->second;
}

// Stock objects belong to the system and need no deletion, so the flag is false.
GdiTool Stock(int object)
{
    return {GetStockObject(object), false};
}

// The colour mixed with white where it covers only part of the area.
QColor Covering(const QColor& colour, double coverage)
{
    // Black at coverage 0.5 gives 127.5 in each channel, rounded to 128.
    const auto mixed = [coverage](int channel) { return int(std::lround(channel * coverage + 255 * (1 - coverage))); };
    return QColor(mixed(colour.red()), mixed(colour.green()), mixed(colour.blue()));
}

// A plain mean of the stops' colours: their positions carry no weight.
QColor GradientAverage(const QGradient& gradient)
{
    const QGradientStops stops = gradient.stops();
    // Without stops the division by their count below would be by zero.
    if (stops.isEmpty())
        return Qt::black;
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (const QGradientStop& stop : stops) {
        red += stop.second.redF();
        green += stop.second.greenF();
        blue += stop.second.blueF();
        alpha += stop.second.alphaF();
    }
    const double count = double(stops.size());
    return QColor::fromRgbF(float(red / count), float(green / count), float(blue / count), float(alpha / count));
}

// The colour a brush gives an area as a whole.
QColor AverageColour(const QBrush& brush)
{
    if (const QGradient* gradient = brush.gradient())
        return GradientAverage(*gradient);
    // Smooth scaling down to a single pixel does the averaging.
    if (brush.style() == Qt::TexturePattern)
        return brush.textureImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    // Styles without a row, such as solid and line patterns, get 1.0 and keep their colour with
    // its alpha.
    const double coverage = Lookup(DotCoverage, brush.style(), 1.0);
    return coverage < 1 ? Covering(brush.color(), coverage) : brush.color();
}

// How much the transform scales lengths, on average over directions.
double LengthScale(const QTransform& transform)
{
    // The root of the determinant's size: scaling by 2 across and 8 down gives 4, while a pure
    // rotation gives 1.
    return std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
}

DWORD DevicePixels(double length)
{
    // A length of 0.3 would round to 0, so one pixel is the least.
    return DWORD(std::max(1L, std::lround(length)));
}

}  // namespace

COLORREF PaperColour(const QColor& colour)
{
    const QColor onPaper = colour.alpha() == 255 ? colour : Covering(colour, colour.alphaF());
    return RGB(onPaper.red(), onPaper.green(), onPaper.blue());
}

GdiTool MakePagePen(const QPen& pen, const QTransform& toPage)
{
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
        return Stock(NULL_PEN);
    const bool hairline = pen.isCosmetic() || pen.widthF() == 0;
    // A width of 1.5 under a scale of 4 becomes 6 pixels.
    const DWORD width = hairline ? 1 : DevicePixels(pen.widthF() * LengthScale(toPage));
    std::vector<DWORD> dashes;
    DWORD style = Lookup(DashStyles, pen.style(), DWORD(PS_SOLID));
    if (pen.style() == Qt::CustomDashLine) {
        style = PS_USERSTYLE;
        // Qt gives dash lengths in multiples of the pen's width: a pattern of 3 and 1 at 4 pixels
        // becomes 12 and 4.
        for (const qreal length : pen.dashPattern())
            dashes.push_back(DevicePixels(length * width));
    }
    const LOGBRUSH colour{BS_SOLID, PaperColour(pen.color()), 0};
    // Caps and joins apply only to geometric pens, so even a hairline is made as one.
    const DWORD kind = PS_GEOMETRIC | style | Lookup(Caps, pen.capStyle(), DWORD(PS_ENDCAP_SQUARE))
        | Lookup(Joins, pen.joinStyle(), DWORD(PS_JOIN_BEVEL));
    // The system wants a count of zero and a null pointer unless the style is PS_USERSTYLE.
    const HPEN made = ExtCreatePen(kind, width, &colour, DWORD(dashes.size()), dashes.empty() ? nullptr : dashes.data());
    return made ? GdiTool{made, true} : Stock(BLACK_PEN);
}

GdiTool MakePageBrush(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return Stock(NULL_BRUSH);
    // Testing the average rather than the brush's own colour also catches gradients and textures
    // that are wholly transparent.
    const QColor colour = AverageColour(brush);
    if (colour.alpha() == 0)
        return Stock(NULL_BRUSH);
    // HS_HORIZONTAL is 0, so "no hatch" has to be a negative number.
    const int hatch = Lookup(Hatches, brush.style(), -1);
    const HBRUSH made = hatch >= 0 ? CreateHatchBrush(hatch, PaperColour(colour)) : CreateSolidBrush(PaperColour(colour));
    return made ? GdiTool{made, true} : Stock(BLACK_BRUSH);
}

}  // namespace services
