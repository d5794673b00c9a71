#pragma once

#include <nlohmann/json.hpp>

#include "calc/PlanSettings.h"

namespace estimate {

// The masonry plan's settings of an estimate file, an object under "plan"
// with each setting under its name (see PlanSettingFields):
//   "plan": {"levelling_bed_mm": 20.0, "bond_offset_m": 0.1, "min_piece_m": 0.1,
//            "sill_height_m": 0.9, "levelling_bag_mass_kg": 25.0,
//            "levelling_mix_kg_m3": 1800.0, "fill_height_left": false, "order_from_plan": false}
// Numbers within their rows' ranges, flags booleans. A setting missing from
// the object keeps its start value; an unknown key, a value of another kind
// or a number outside its range is refused (an InputRefusal). A file without
// the object has the start values.
calc::PlanSettings ReadPlanSettings(const nlohmann::json& estimate);

// The object as a file keeps it, every setting in the table's order.
nlohmann::ordered_json PlanObject(const calc::PlanSettings& settings);

// Whether a file needs the object: not for the start values, so that the
// files of a builder who never sets the plan stay as they were.
inline bool KeepsPlanObject(const calc::PlanSettings& settings) { return settings != calc::PlanSettings{}; }

inline constexpr const char* PlanKey = "plan";

}  // namespace estimate
