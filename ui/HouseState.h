#pragma once

#include "calc/WallGroup.h"

#include <cstddef>
#include <vector>

// What an edit of the house changes, kept whole before and after it: the
// groups, the one the main window shows, and the one the house window has
// selected.
struct HouseState {
    std::vector<calc::WallGroup> groups;
    std::size_t shownGroup = 0;
    std::size_t selectedGroup = 0;
};
