#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "CalcInput.h"
#include "CompleteReport.h"

namespace calc {

// What a group's walls are: the outline of a building (the window's inputs:
// length, width and corner height, or a total wall area) or straight walls
// given by their total length and height (inner load-bearing walls,
// partitions).
enum class WallGroupKind { Outline, Walls };

// A kind's name in files and answers.
constexpr std::string_view KindName(WallGroupKind kind) {
    return kind == WallGroupKind::Outline ? "outline" : "walls";
}

// The shape of the group's gables: a triangle (half the base times the
// height), a trapezoid (a half-hip gable: base, top width, height) or a
// broken mansard gable (a trapezoid from the base up to the break width at
// the break height, a triangle above it).
enum class GableShape { Triangle, Trapezoid, Mansard };

// The name an estimate's only group has when nothing named it (an estimate
// started anew, a file written before houses of several groups).
inline constexpr std::string_view FirstGroupName = "Наружные стены";

// One group of walls of a house: its name (unique in the estimate), the
// floor it stands on, its kind, the inputs as typed, and the last report of
// them that no fault ended (absent before the first calculation, after a
// fault and for an estimate just opened or started until it is calculated).
// A file keeps everything but the report.
struct WallGroup {
    std::string name{FirstGroupName};
    std::int32_t floor = 1;
    WallGroupKind kind = WallGroupKind::Outline;
    // The window's inputs. A walls group reads all but the building's length,
    // width, corner height and total area, which wallLength and wallHeight
    // replace.
    CalcInput input;
    std::string wallLength = "0";   // m, a walls group's total length
    std::string wallHeight = "3";   // m, a walls group's height
    GableShape gableShape = GableShape::Triangle;
    std::string gableTopWidth = "0";     // m, a trapezoid's top, a mansard gable's break width
    std::string gableBreakHeight = "0";  // m, a mansard gable's break height
    bool ringBeam = true;  // an outline group's ring beam along its perimeter
    std::optional<CompleteReport> lastReport{};
};

// Whether two groups hold the same of what a file keeps: a report formed
// again changes no group.
inline bool SameKeptValues(const WallGroup& a, const WallGroup& b) {
    const auto kept = [](const WallGroup& g) {
        return std::tie(g.name, g.floor, g.kind, g.input, g.wallLength, g.wallHeight, g.gableShape, g.gableTopWidth,
                        g.gableBreakHeight, g.ringBeam);
    };
    return kept(a) == kept(b);
}

}  // namespace calc
