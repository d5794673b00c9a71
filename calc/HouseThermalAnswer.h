#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ThermalAnswer.h"

namespace calc {

// The heat-protection check of a house: the answer for each outline group
// (the outer walls), in the estimate's order, or the reason the house has
// none (no outline group).
struct HouseThermalAnswer {
    struct Group {
        std::size_t group;  // index into the estimate's groups
        ThermalAnswer answer;
    };
    std::vector<Group> groups;
    std::string refusal;  // empty when the answer was formed

    bool Refused() const { return !refusal.empty(); }
};

}  // namespace calc
