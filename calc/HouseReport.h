#pragma once

#include <vector>

#include "ReportPart.h"

namespace calc {

// The report of a house (CalculateHouse): each wall group's report, in the
// estimate's order (the group's name and floor are the estimate's), then the
// house's totals. The window, the page and the report tool format these
// same lines.
struct HouseReport {
    std::vector<ReportPart> groups;
    // Formed only when every group's report is complete; otherwise refused,
    // naming the first group without one.
    ReportPart totals;
};

}  // namespace calc
