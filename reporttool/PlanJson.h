#pragma once

#include "calc/HousePlan.h"
#include "calc/MasonryPlan.h"

#include "JsonWriter.h"

namespace reporttool {

// A group's plan as the value of "plan":
//   {"layers", "block_length_m", "block_height_m", "joint_m",
//    "walls": [{"name", "length_m", "gable", "base_m",
//               "courses": [{"index", "bottom_m", "height_m",
//                            "bed": "levelling" | "joint",
//                            "kind": "blocks" | "cut_in_height" | "ring_beam",
//                            "mesh": bool,
//                            "pieces": [{"x_m", "length_m", "cut"}]}],
//               "openings": [{"kind": "window" | "door", "x_m", "bottom_m",
//                             "width_m", "height_m", "lintel_x_m",
//                             "lintel_length_m", "lintel_course"}]}],
//    "cut_list": [{"length_m", "height_m", "count", "from_blocks", "from_offcuts"}],
//    "figures": {"plan_course_count": ..., ...},
//    "report": [the plan's text lines], "notes": [...]}
// or {"refusal": "..."}. Positions from each run's start and the levelling
// bed's top (a gable's from its base), in metres written exactly from whole
// millimetres.
void WritePlan(JsonWriter& json, const calc::MasonryPlan& plan);

// The house's plan figures as the value of the house's "plan":
// {"figures": {...}} or {"refusal": "..."}.
void WriteHousePlanFigures(JsonWriter& json, const calc::HousePlan& plan);

// Whole millimetres as metres, exactly: 5610 as 5.61, 0 as 0.
std::string MetresText(std::int64_t millimetres);

}  // namespace reporttool
