#pragma once

#include <span>

#include "CalcInput.h"
#include "LineForm.h"
#include "ReportLine.h"
#include "ThermalAnswer.h"
#include "ThermalSettings.h"

namespace calc {

// Whether the report's wall is warm enough for the town (docs/thermal.md):
// the degree-days of the heating period, the resistance the norms require
// and its element-wise minimum, the wall's resistance from the report's
// wall thickness and the block's conductivity, the verdict and the wall
// thickness the block would need. Without a conductivity the answer ends
// after the norm with a line saying where to type one. Refused, with the
// reason, for a report ended by a fault, an unknown town (naming the
// nearest of the table), a heating period that is not one, a wall
// thickness of zero or a conductivity outside its setting's range. Never
// raises a fault.
ThermalAnswer CalculateThermal(std::span<const ReportLine> report, const CalcInput& input,
                               const ThermalSettings& settings);

// The form of every line of the answer that has figures, in order.
std::span<const LineForm* const> ThermalLineForms();

// The verdict for a wall at least as warm as the norm.
inline constexpr std::string_view WarmEnough = "стена достаточно теплая";

}  // namespace calc
