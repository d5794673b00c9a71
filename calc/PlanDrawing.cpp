#include "PlanDrawing.h"

#include <array>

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

}  // namespace

std::span<const DrawingMarkStyle> DrawingMarkStyles() { return MarkStyles; }

const DrawingMarkStyle& StyleOf(DrawingMark mark) { return MarkStyles[static_cast<std::size_t>(mark)]; }

// Drawn once the plan's shapes are laid out (not yet).
Drawing DrawMasonryPlan(const WallGroup& group, const MasonryPlan&) {
    Drawing drawing;
    drawing.title = group.name;
    return drawing;
}

std::string DrawingSvg(const Drawing&) { return {}; }

}  // namespace calc
