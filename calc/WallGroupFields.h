#pragma once

#include <array>
#include <string>
#include <string_view>

#include "WallGroup.h"

namespace calc {

// What a wall group holds beside the window's inputs, as files name it and
// a form shows it: every reader and writer of a group takes its keys, and
// every form (the house's window, the page) its captions, from here.

// A size of the group itself, kept as typed like the inputs' texts.
struct WallGroupText {
    std::string_view key;
    std::string WallGroup::*member;
    std::string_view caption;
    std::string_view unit;
};

// A walls group's total length and height, which stand for the building's
// outline (OutlineInputNames).
inline const std::array<WallGroupText, 2> WallsTexts = {{
    {"wall_length_m", &WallGroup::wallLength, "Общая длина стен", "м"},
    {"wall_height_m", &WallGroup::wallHeight, "Высота стен", "м"},
}};

// A trapezoid's top width (a mansard gable's break width) and a mansard
// gable's break height.
inline const std::array<WallGroupText, 2> GableTexts = {{
    {"gable_top_width_m", &WallGroup::gableTopWidth, "Ширина верха (излома) фронтона", "м"},
    {"gable_break_height_m", &WallGroup::gableBreakHeight, "Высота излома фронтона", "м"},
}};

// The inputs of a building's outline, which a walls group does not hold.
inline constexpr std::array<std::string_view, 5> OutlineInputNames = {
    "building_length_m", "building_width_m", "corner_height_m", "wall_total_area_m2", "walls_by_total_area"};

struct GableShapeName {
    GableShape shape;
    std::string_view name;
    std::string_view caption;
};

inline constexpr std::array<GableShapeName, 3> GableShapeNames = {{
    {GableShape::Triangle, "triangle", "Треугольник"},
    {GableShape::Trapezoid, "trapezoid", "Трапеция (полувальма)"},
    {GableShape::Mansard, "mansard", "Ломаный (мансардный)"},
}};

struct WallGroupKindCaption {
    WallGroupKind kind;
    std::string_view caption;
};

inline constexpr std::array<WallGroupKindCaption, 2> WallGroupKindCaptions = {{
    {WallGroupKind::Outline, "Контур строения"},
    {WallGroupKind::Walls, "Стены (длина и высота)"},
}};

// The captions of the group's own fields.
inline constexpr std::string_view GroupNameCaption = "Название группы";
inline constexpr std::string_view GroupFloorCaption = "Этаж";
inline constexpr std::string_view GroupKindCaption = "Вид группы";
inline constexpr std::string_view GableShapeCaption = "Форма фронтонов";
inline constexpr std::string_view RingBeamCaption = "Армопояс по периметру";

// What a form says of a name the group may not have: {} stands for the
// most characters a name has, or for the name another group has.
inline constexpr std::string_view GroupNameLengthFault = "Название группы должно быть от 1 до {} символов.";
inline constexpr std::string_view GroupNameTakenFault = "Группа «{}» уже есть: названия групп не повторяются.";

}  // namespace calc
