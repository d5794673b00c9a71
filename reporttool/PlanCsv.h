#pragma once

#include <span>
#include <string>

#include "calc/Estimate.h"
#include "calc/HousePlan.h"
#include "calc/MasonryPlan.h"

namespace reporttool {

// The plans of an estimate's groups as a CSV table of their own (the
// estimates' CSV form), its header first:
//   part,group,figure,value,length_mm,height_mm,count,from_blocks,from_offcuts,refusal
// For each group, a "figure" row per figure of its plan (the value as its
// line prints it), a "cut" row per size of its cut list, or one "refusal"
// row; with the house's plan, its "house" figure rows or its refusal.
std::string PlanCsv(const calc::Estimate& estimate, std::span<const calc::MasonryPlan> plans,
                    const calc::HousePlan* house);

}  // namespace reporttool
