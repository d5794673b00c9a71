#pragma once

#include <array>

namespace calc {

// What the window's inputs can hold besides free text: the range of a count
// field and the items of the three fixed lists. The window builds its
// controls from these, and an estimate file holds nothing the window could
// not show.

inline constexpr int CountMin = 0;
inline constexpr int CountMax = 9999;

inline constexpr std::array<const char*, 5> WallThicknessItems = {"0,5", "1", "1,5", "2", "2,5"};
inline constexpr std::array<const char*, 6> SolutionThicknessItems = {"2", "5", "7", "10", "15", "20"};
// ComboBox_Masonrymesh is read as the index of its item.
inline constexpr std::array<const char*, 6> MasonrymeshItems = {
    "Каждый ряд", "Через 1 ряд", "Через 2 ряда", "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"};

}  // namespace calc
