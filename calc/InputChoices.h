#pragma once

#include <array>
#include <cstddef>

#include "MeshIntervals.h"

namespace calc {

// What the window's inputs can hold besides free text: the range of a count
// field and the items of the three fixed lists. The window builds its
// controls from these, and an estimate file holds nothing the window could
// not show.

inline constexpr int CountMin = 0;
inline constexpr int CountMax = 9999;

inline constexpr std::array<const char*, 5> WallThicknessItems = {"0,5", "1", "1,5", "2", "2,5"};
inline constexpr std::array<const char*, 6> SolutionThicknessItems = {"2", "5", "7", "10", "15", "20"};
// The mesh list shows the texts of the engine's mesh intervals, so that an
// item and the row spacing the engine gives it cannot drift apart;
// ComboBox_Masonrymesh is read as the index of its item.
inline constexpr auto MasonrymeshItems = [] {
    std::array<const char*, MeshIntervals.size()> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = MeshIntervals[i].text;
    return texts;
}();

}  // namespace calc
