#pragma once

#include "Estimate.h"
#include "HouseReport.h"
#include "HouseThermalAnswer.h"

namespace calc {

// The heat-protection check of every outline group of the house with the
// estimate's settings, each from that group's report in the house's report
// (CalculateHouse of the estimate), in one answer. Never raises a fault.
HouseThermalAnswer CalculateHouseThermal(const Estimate& estimate, const HouseReport& report);

}  // namespace calc
