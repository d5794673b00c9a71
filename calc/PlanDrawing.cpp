#include "PlanDrawing.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace calc {

namespace {

const std::array<DrawingMarkStyle, 10> MarkStyles = {{
    {DrawingMark::WholeBlock, "#f4f1ea", "#555555", "Целый блок"},
    {DrawingMark::CutPiece, "#f2c98a", "#555555", "Резаный кусок (длина, мм)"},
    {DrawingMark::UBlock, "#c8d8ec", "#555555", "U-блок армопояса"},
    {DrawingMark::LevellingBed, "#9a9a9a", "#555555", "Выравнивающий слой"},
    {DrawingMark::MeshJoint, "", "#c0392b", "Кладочная сетка"},
    {DrawingMark::Opening, "#ffffff", "#1f4e8c", "Проем (схема)"},
    {DrawingMark::Lintel, "#8aa6c8", "#1f4e8c", "Перемычка"},
    {DrawingMark::WallOutline, "", "#222222", ""},
    {DrawingMark::Dimension, "", "#444444", ""},
    {DrawingMark::Label, "", "#222222", ""},
}};

// The layout's sizes, in millimetres of the building (a 1:50 print makes
// 100 mm of them 2 mm on paper).
constexpr double Margin = 300;
constexpr double HeadingHeight = 300;  // the group's heading
constexpr double TitleHeight = 200;    // a wall's name, the plan's, the legend's
constexpr double TitleGap = 150;       // below a title
constexpr double WallGap = 500;        // between elevations, the plan, the legend
constexpr double CutTextHeight = 90;   // a cut piece's length
constexpr double CutTextPadding = 10;
constexpr double DimensionOffset = 250;  // a dimension line off the outline
constexpr double DimensionTick = 60;
constexpr double DimensionTextHeight = 120;
constexpr double DimensionTextGap = 70;  // a length's baseline above its line
constexpr double LegendSwatchWidth = 300;
constexpr double LegendSwatchHeight = 180;
constexpr double LegendRow = 260;
constexpr double TextWidthPerHeight = 0.6;  // a letter's width for its height, about

std::size_t LetterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

double TextWidth(const std::string& text, double height) {
    return static_cast<double>(LetterCount(text)) * height * TextWidthPerHeight;
}

std::string Millimetres(std::int64_t mm) { return std::to_string(mm); }

// Adds a text and widens the canvas to hold it.
void AddText(Drawing& drawing, double x, double y, std::string text, double height,
             DrawingMark mark = DrawingMark::Label) {
    drawing.width = std::max(drawing.width, x + TextWidth(text, height) + Margin);
    drawing.texts.push_back({x, y, std::move(text), height, mark});
}

void AddBox(Drawing& drawing, double x, double y, double width, double height, DrawingMark mark) {
    drawing.width = std::max(drawing.width, x + width + Margin);
    drawing.boxes.push_back({x, y, width, height, mark});
}

// Adds a title line at top and returns the top of what follows it.
double AddTitle(Drawing& drawing, double top, std::string title, double height) {
    AddText(drawing, Margin, top + height, std::move(title), height);
    return top + height + TitleGap;
}

// How high a wall's elevation stands: its courses' top.
std::int64_t ElevationHeight(const PlanWall& wall) {
    std::int64_t top = 0;
    for (const PlanCourse& course : wall.courses) top = std::max(top, course.bottom + course.height);
    for (const PlanOpening& opening : wall.openings) top = std::max(top, opening.bottom + opening.height);
    return top;
}

// The cut piece's length inside it, where the text fits.
void AddCutLength(Drawing& drawing, double x, double y, const PlanPiece& piece, const PlanCourse& course) {
    const std::string text = Millimetres(piece.length);
    const double width = TextWidth(text, CutTextHeight);
    const bool fits = width + 2 * CutTextPadding <= static_cast<double>(piece.length) &&
                      CutTextHeight + 2 * CutTextPadding <= static_cast<double>(course.height);
    if (!fits) return;
    const double textX = x + (static_cast<double>(piece.length) - width) / 2;
    const double textY = y + (static_cast<double>(course.height) + CutTextHeight) / 2;
    drawing.texts.push_back({textX, textY, text, CutTextHeight, DrawingMark::CutPiece});
}

DrawingMark PieceMark(const PlanPiece& piece, const PlanCourse& course) {
    if (course.kind == CourseKind::RingBeam) return DrawingMark::UBlock;
    return piece.cut ? DrawingMark::CutPiece : DrawingMark::WholeBlock;
}

// A course's pieces, its levelling bed under it and its mesh on top; ground
// is the y of the courses' foot (the bed's top).
void AddCourse(Drawing& drawing, const PlanCourse& course, double ground, std::int64_t levellingBed) {
    const double top = ground - static_cast<double>(course.bottom + course.height);
    for (const PlanPiece& piece : course.pieces) {
        const double x = Margin + static_cast<double>(piece.x);
        AddBox(drawing, x, top, static_cast<double>(piece.length), static_cast<double>(course.height),
               PieceMark(piece, course));
        if (piece.cut) AddCutLength(drawing, x, top, piece, course);
    }
    const double runStart = Margin + static_cast<double>(course.runStart);
    const double runEnd = Margin + static_cast<double>(course.runEnd);
    if (course.bed == CourseBed::Levelling && levellingBed > 0)
        AddBox(drawing, runStart, ground, runEnd - runStart, static_cast<double>(levellingBed),
               DrawingMark::LevellingBed);
    if (course.mesh) drawing.lines.push_back({runStart, top, runEnd, top, DrawingMark::MeshJoint});
}

// An opening and its lintel, in the course the lintel lies in.
void AddOpening(Drawing& drawing, const PlanOpening& opening, const PlanWall& wall, double ground) {
    AddBox(drawing, Margin + static_cast<double>(opening.x),
           ground - static_cast<double>(opening.bottom + opening.height), static_cast<double>(opening.width),
           static_cast<double>(opening.height), DrawingMark::Opening);
    const auto course = std::find_if(wall.courses.begin(), wall.courses.end(),
                                     [&](const PlanCourse& c) { return c.index == opening.lintelCourse; });
    if (course == wall.courses.end()) return;
    AddBox(drawing, Margin + static_cast<double>(opening.lintelX),
           ground - static_cast<double>(course->bottom + course->height), static_cast<double>(opening.lintelLength),
           static_cast<double>(course->height), DrawingMark::Lintel);
}

// A wall's elevation under its name; returns the top of what follows it.
double AddElevation(Drawing& drawing, const PlanWall& wall, std::int64_t levellingBed, double top) {
    if (wall.gable) levellingBed = 0;  // a gable stands on the wall's top course
    top = AddTitle(drawing, top, wall.name, TitleHeight);
    const double ground = top + static_cast<double>(ElevationHeight(wall));
    for (const PlanCourse& course : wall.courses) AddCourse(drawing, course, ground, levellingBed);
    for (const PlanOpening& opening : wall.openings) AddOpening(drawing, opening, wall, ground);
    return ground + static_cast<double>(levellingBed) + WallGap;
}

// A dimension line from (x1, y1) to (x2, y2) with ticks across its ends
// and its length in mm beside its middle.
void AddDimension(Drawing& drawing, double x1, double y1, double x2, double y2, std::int64_t length) {
    const bool across = y1 == y2;
    const double tx = across ? 0 : DimensionTick, ty = across ? DimensionTick : 0;
    drawing.lines.push_back({x1, y1, x2, y2, DrawingMark::Dimension});
    drawing.lines.push_back({x1 - tx, y1 - ty, x1 + tx, y1 + ty, DrawingMark::Dimension});
    drawing.lines.push_back({x2 - tx, y2 - ty, x2 + tx, y2 + ty, DrawingMark::Dimension});
    const std::string text = Millimetres(length);
    const double midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
    if (across)
        AddText(drawing, midX - TextWidth(text, DimensionTextHeight) / 2, midY - DimensionTextGap, text,
                DimensionTextHeight, DrawingMark::Dimension);
    else
        AddText(drawing, midX + DimensionTick * 2, midY + DimensionTextHeight / 2, text, DimensionTextHeight,
                DrawingMark::Dimension);
}

// The outline's plan (length along x, width along y) or a walls group's
// strip (width: the thickness), its outer faces as a box, an outline's
// inner faces as one more; returns the top of what follows it.
double AddOutlinePlan(Drawing& drawing, std::int64_t length, std::int64_t width, std::int64_t thickness,
                      bool ring, double top) {
    top = AddTitle(drawing, top, "План (толщина стены " + Millimetres(thickness) + " мм)", TitleHeight);
    const double outerX = Margin, outerY = top + (ring ? DimensionOffset : 0);  // room for the thickness's
    const double b = static_cast<double>(length), a = static_cast<double>(width), t = static_cast<double>(thickness);
    AddBox(drawing, outerX, outerY, b, a, DrawingMark::WallOutline);
    if (ring && b > 2 * t && a > 2 * t) AddBox(drawing, outerX + t, outerY + t, b - 2 * t, a - 2 * t, DrawingMark::WallOutline);
    const double below = outerY + a + DimensionOffset;
    AddDimension(drawing, outerX, below, outerX + b, below, length);
    const double right = outerX + b + DimensionOffset;
    AddDimension(drawing, right, outerY, right, outerY + a, width);
    if (ring) AddDimension(drawing, outerX, outerY - DimensionTick, outerX + t, outerY - DimensionTick, thickness);
    return below + DimensionTextHeight + WallGap;
}

// The plan of the group's walls: an outline's first two walls are its
// length and width.
double AddGroupPlan(Drawing& drawing, const WallGroup& group, const MasonryPlan& plan, double top) {
    std::vector<const PlanWall*> walls;
    for (const PlanWall& wall : plan.walls)
        if (!wall.gable) walls.push_back(&wall);
    if (walls.empty()) return top;
    const bool ring = group.kind == WallGroupKind::Outline && walls.size() >= 2;
    const std::int64_t width = ring ? walls[1]->length : plan.wallThickness;
    return AddOutlinePlan(drawing, walls[0]->length, width, plan.wallThickness, ring, top);
}

// A swatch and the legend's words per style that has them.
double AddLegend(Drawing& drawing, double top) {
    top = AddTitle(drawing, top, std::string(DrawingLegendTitle), TitleHeight);
    for (const DrawingMarkStyle& style : MarkStyles) {
        if (style.legend.empty()) continue;
        if (style.mark == DrawingMark::MeshJoint)
            drawing.lines.push_back({Margin, top + LegendSwatchHeight / 2, Margin + LegendSwatchWidth,
                                     top + LegendSwatchHeight / 2, style.mark});
        else
            AddBox(drawing, Margin, top, LegendSwatchWidth, LegendSwatchHeight, style.mark);
        AddText(drawing, Margin + LegendSwatchWidth + TitleGap, top + LegendSwatchHeight * 0.8,
                std::string(style.legend), LegendSwatchHeight * 0.8);
        top += LegendRow;
    }
    return top;
}

}  // namespace

std::span<const DrawingMarkStyle> DrawingMarkStyles() { return MarkStyles; }

const DrawingMarkStyle& StyleOf(DrawingMark mark) { return MarkStyles[static_cast<std::size_t>(mark)]; }

Drawing DrawMasonryPlan(const WallGroup& group, const MasonryPlan& plan) {
    Drawing drawing;
    drawing.title = group.name;
    double top = AddTitle(drawing, Margin, group.name, HeadingHeight);
    for (const PlanWall& wall : plan.walls) top = AddElevation(drawing, wall, plan.levellingBed, top);
    top = AddGroupPlan(drawing, group, plan, top);
    drawing.height = AddLegend(drawing, top) + Margin;
    return drawing;
}

Drawing StackedDrawing(std::string title, std::span<const Drawing> drawings) {
    Drawing stacked;
    stacked.title = std::move(title);
    for (const Drawing& drawing : drawings) {
        const double top = stacked.height;
        for (DrawingBox box : drawing.boxes) {
            box.y += top;
            stacked.boxes.push_back(box);
        }
        for (DrawingLine line : drawing.lines) {
            line.y1 += top;
            line.y2 += top;
            stacked.lines.push_back(line);
        }
        for (DrawingText text : drawing.texts) {
            text.y += top;
            stacked.texts.push_back(text);
        }
        stacked.width = std::max(stacked.width, drawing.width);
        stacked.height += drawing.height;
    }
    return stacked;
}

}  // namespace calc
