#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MasonryPlan.h"
#include "WallGroup.h"

namespace calc {

// The drawing of a wall group's masonry plan, as shapes on one canvas, so
// that the window paints, and the page and the report tool write as SVG,
// the very same picture, drawn from the plan and nothing else: each wall's
// elevation unrolled course by course (whole blocks, cut pieces marked
// with their length, openings, lintels, mesh joints, the levelling bed,
// the ring beam's U-blocks, the gables' courses) one under the other, then
// the outline's plan with the wall thickness and its dimensions, then the
// legend. Coordinates are millimetres of the building, x to the right and y
// downwards from the canvas's top left corner; a scale is applied only
// where it is printed.

// What a shape shows; its style (fill, stroke, legend words) is a row of
// DrawingMarkStyles.
enum class DrawingMark {
    WholeBlock,
    CutPiece,
    UBlock,
    LevellingBed,
    MeshJoint,
    Opening,
    Lintel,
    WallOutline,
    Dimension,
    Label,
};

struct DrawingBox {
    double x = 0, y = 0, width = 0, height = 0;
    DrawingMark mark = DrawingMark::WholeBlock;
};

struct DrawingLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    DrawingMark mark = DrawingMark::Dimension;
};

// A text whose baseline starts at (x, y), its letters height mm tall.
struct DrawingText {
    double x = 0, y = 0;
    std::string text;
    double height = 0;
    DrawingMark mark = DrawingMark::Label;
};

struct Drawing {
    std::string title;  // the group's heading
    double width = 0;   // mm, the canvas's extent
    double height = 0;
    std::vector<DrawingBox> boxes;
    std::vector<DrawingLine> lines;
    std::vector<DrawingText> texts;
};

// How a mark is drawn: colours as "#rrggbb" (an empty fill: none) and the
// legend's words (empty: not in the legend).
struct DrawingMarkStyle {
    DrawingMark mark;
    std::string_view fill;
    std::string_view stroke;
    std::string_view legend;
};

std::span<const DrawingMarkStyle> DrawingMarkStyles();

// The legend's title; the legend lies under it, below everything else.
inline constexpr std::string_view DrawingLegendTitle = "Условные обозначения";
const DrawingMarkStyle& StyleOf(DrawingMark mark);

// The drawing of a complete plan of the group (plan.Complete()).
Drawing DrawMasonryPlan(const WallGroup& group, const MasonryPlan& plan);

// Drawings one under the other on one canvas (a house's groups), under
// the title given.
Drawing StackedDrawing(std::string title, std::span<const Drawing> drawings);

// The scale the SVG's width and height are given at: 1:50, so that the
// document's millimetres are paper's.
inline constexpr double DrawingSvgScale = 50;

// The drawing as a standalone SVG document (UTF-8, millimetres of the
// building as its user units, the texts as text), its width and height in
// paper millimetres at DrawingSvgScale.
std::string DrawingSvg(const Drawing& drawing);

}  // namespace calc
