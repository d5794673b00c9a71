#pragma once

#include <string>

#include "Estimate.h"
#include "HouseReport.h"
#include "HouseThermalAnswer.h"
#include "WallGroup.h"

namespace calc {

// The line above a group's part of a house's answers:
// "Группа стен «NAME», этаж N".
std::string GroupHeading(const WallGroup& group);

// A house's report as text, as the report tool prints it and the window's
// house shows it: each group's report under its heading, a blank line after
// each part, then the totals, ended by a blank line.
std::string HouseReportText(const Estimate& estimate, const HouseReport& report);

// The house's heat-protection answer as text: each outline group's answer
// under its heading, or the one line of the refusal.
std::string HouseThermalText(const Estimate& estimate, const HouseThermalAnswer& answer);

}  // namespace calc
