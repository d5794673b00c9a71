#pragma once

namespace calc {

// What the area stage hands to the masonry stage. Perimeter and Height are 0
// when the walls are given as a total area. A walls group's walls' length
// stands in Perimeter.
struct AreaSummary {
    double Perimeter = 0;    // m
    double Height = 0;       // m
    double NetWallArea = 0;  // m2
    // Walls given as a total area have no outline: no foundation strip and
    // no mesh along it.
    bool TypedWallArea = false;
};

}  // namespace calc
