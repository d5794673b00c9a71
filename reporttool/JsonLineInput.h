#pragma once

#include <string_view>

#include "calc/CalcInput.h"
#include "calc/OrderSettings.h"
#include "calc/PlanSettings.h"
#include "calc/ThermalSettings.h"

namespace reporttool {

// The CalcInput described by one JSON object whose keys are field names,
// read by estimate::ReadJsonObject and estimate::InputValueReader with
// estimate::JsonLineRules: texts as JSON strings, counts and the mesh index as
// JSON integers, check boxes as JSON booleans; a missing key keeps its
// default, an input named twice is refused. Throws an InputError (without a
// line number) for a blank line, a leading byte-order mark (the reader drops
// the one at the start of the input) and whatever those refuse. A line with a
// "format" or "version" key is an estimate file's object, read and refused as
// the file would be, a house of several wall groups too (WhyNotOneGroupReport).
// With order settings to fill, a key naming an order setting sets it: a JSON
// number (null for one that may be absent), or a JSON boolean for a flag.
// With heat-protection settings to fill, a key naming one of those sets it:
// a JSON string for the town and the conditions, a JSON number (or null)
// for the rest. An estimate file's object brings its own settings, its
// plan settings too (for the order from the plan) where plan is given.
calc::CalcInput ReadJsonLineInput(std::string_view line, calc::OrderSettings* order = nullptr,
                                  calc::ThermalSettings* thermal = nullptr, calc::PlanSettings* plan = nullptr);

}  // namespace reporttool
