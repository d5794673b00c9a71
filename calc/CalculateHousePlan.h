#pragma once

#include "Estimate.h"
#include "HousePlan.h"
#include "HouseReport.h"
#include "PlanSettings.h"

namespace calc {

// Every group's plan (FormMasonryPlan with the estimate's order settings),
// beside the block count of its report when the report is complete, then
// the house's figures. Never raises a fault.
HousePlan CalculateHousePlan(const Estimate& estimate, const HouseReport& report, const PlanSettings& settings);

}  // namespace calc
