#pragma once

#include <span>

#include "AreaSummary.h"
#include "CalcInput.h"
#include "CalcReport.h"
#include "Extended.h"
#include "LineForm.h"
#include "MasonryQuantities.h"
#include "WallGroup.h"

namespace calc {

// The whole calculation: the area section, then the masonry section.
// A floating-point fault (an EMathError) propagates to the caller, with the
// arithmetic mode set again for the next calculation; the lines appended
// before it stay in the report.
void CalculateReport(const CalcInput& input, CalcReport& report);

// First stage: perimeter, wall, gable, window and door areas.
AreaSummary CalculateAreas(const CalcInput& input, CalcReport& report);

// The first stage for a wall group: an outline group's is CalculateAreas of
// its inputs but for the gables' shape; a walls group's starts from its
// walls' length and height in place of the outline (docs/house.md).
AreaSummary CalculateGroupAreas(const WallGroup& group, CalcReport& report);

// Second stage: blocks, mortar, weights, rows, mesh and foundation load.
// Returns every quantity it formed, as held.
MasonryQuantities CalculateMasonry(const CalcInput& input, const AreaSummary& areas, CalcReport& report);

// The area in cm2 of the foundation strip under walls T mm thick running
// length m: the divisor of the load on the foundation, of a group and of
// the house.
Extended FoundationStripArea(Extended wallThicknessMm, Extended length);

// The forms of the numeric lines each stage can append, in report order.
std::span<const LineForm* const> AreaLineForms();
std::span<const LineForm* const> MasonryLineForms();

}  // namespace calc
