#pragma once

#include <span>

#include "AreaSummary.h"
#include "CalcInput.h"
#include "CalcReport.h"
#include "LineForm.h"

namespace calc {

// The whole calculation: the area section, then the masonry section.
// A floating-point fault (an EMathError) propagates to the caller, with the
// arithmetic mode set again for the next calculation; the lines appended
// before it stay in the report.
void CalculateReport(const CalcInput& input, CalcReport& report);

// First stage: perimeter, wall, gable, window and door areas.
AreaSummary CalculateAreas(const CalcInput& input, CalcReport& report);

// Second stage: blocks, mortar, weights, rows, mesh and foundation load.
void CalculateMasonry(const CalcInput& input, const AreaSummary& areas, CalcReport& report);

// The forms of the numeric lines each stage can append, in report order.
std::span<const LineForm* const> AreaLineForms();
std::span<const LineForm* const> MasonryLineForms();

}  // namespace calc
