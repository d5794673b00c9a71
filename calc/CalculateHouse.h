#pragma once

#include "Estimate.h"
#include "HouseReport.h"

namespace calc {

// Every group's report (CalculateGroupReport), each ended by its own fault
// or refusal without stopping the others, then the house's totals from the
// groups' quantities (CalculateHouseTotals). Never raises a fault.
HouseReport CalculateHouse(const Estimate& estimate);

}  // namespace calc
