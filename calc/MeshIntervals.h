#pragma once

#include <array>
#include <cstdint>

namespace calc {

// An item of the window's masonry mesh list: its text and the row spacing it
// stands for (mesh runs along the whole perimeter in every spacing-th row).
struct MeshInterval {
    const char* text;
    int rowSpacing;
};

// The mesh list, in list order; CalcInput::ComboBox_Masonrymesh is an index
// into it.
inline constexpr std::array<MeshInterval, 6> MeshIntervals = {{
    {"Каждый ряд", 1},
    {"Через 1 ряд", 2},
    {"Через 2 ряда", 3},
    {"Через 3 ряда", 4},
    {"Через 4 ряда", 5},
    {"Через 5 рядов", 6},
}};

// The row spacing of the item at index. An index that names no item (the
// list's -1 when nothing is selected) has none: 0.
constexpr int RowSpacingAt(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= MeshIntervals.size()) return 0;
    return MeshIntervals[static_cast<std::size_t>(index)].rowSpacing;
}

}  // namespace calc
