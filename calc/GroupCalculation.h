#pragma once

#include <optional>
#include <string>

#include "AreaSummary.h"
#include "CalcReport.h"
#include "MasonryQuantities.h"
#include "WallGroup.h"

namespace calc {

// What a wall group's calculation gives besides its lines: the quantities
// its report printed them from, or why its report was refused.
struct GroupCalculation {
    std::optional<std::string> refusal{};  // the whole text, start and reason
    AreaSummary areas{};
    MasonryQuantities masonry{};
};

// One wall group's report (docs/house.md). An outline group's is
// CalculateReport of its inputs but for its gables' shape: with triangle
// gables the same lines and the same faults at the same lines. A walls
// group's walls' total length stands for the perimeter and its height for
// the corner height; the building's sizes and the total-area box are not
// read. A fault propagates as from CalculateReport, the lines before it
// staying in the report. Refused, with nothing appended, when the gables are
// counted by their sizes (a count above 0, no typed total) and the sizes
// contradict the shape.
GroupCalculation CalculateGroupReport(const WallGroup& group, CalcReport& report);

}  // namespace calc
