/*
 * Decides whether an estimate can be answered with a single group's report, and words the refusal
 * when it cannot. The number of groups is checked before the group itself, and both refusals end
 * in the same explanation of what is printed.
 */
#include "OneGroupReport.h"

#include <nlohmann/json.hpp>

namespace reporttool {

namespace {

constexpr const char* WhatIsPrinted = "one answer is one group's report: an outline with triangular gables and its ring beam";

bool WindowShows(const calc::WallGroup& group) {
    return group.kind == calc::WallGroupKind::Outline && group.gableShape == calc::GableShape::Triangle && group.ringBeam;
}

// The group as the window would have to show it.
std::string GroupText(const calc::WallGroup& group) {
    const char* kind = group.kind == calc::WallGroupKind::Outline ? "an outline" : "straight walls";
    const char* gables = group.gableShape == calc::GableShape::Triangle    ? "triangular"
                         : group.gableShape == calc::GableShape::Trapezoid ? "trapezoid"
                                                                           : "mansard";
    // The name is quoted and escaped as a JSON string, so a line break in it cannot split the
    // message; bytes that are not UTF-8 are replaced, where the default handler would throw.
    return "wall group " + nlohmann::json(group.name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           " is " + kind + " with " + gables + " gables and " + (group.ringBeam ? "its" : "no") + " ring beam";
}

}  // namespace

std::optional<std::string> WhyNotOneGroupReport(const calc::Estimate& estimate) {
    if (estimate.groups.size() != 1)
        return "a house of " + std::to_string(estimate.groups.size()) + " wall groups: " + WhatIsPrinted;
    if (!WindowShows(estimate.groups.front())) return GroupText(estimate.groups.front()) + ": " + WhatIsPrinted;
    return std::nullopt;
}

}  // namespace reporttool
