#pragma once

#include <string_view>

#include "calc/CalcInput.h"
#include "calc/OrderSettings.h"

namespace reporttool {

// The CalcInput described by one JSON object whose keys are field names:
// texts as JSON strings, counts and the mesh index as JSON integers in the
// int32 range, check boxes as JSON booleans. A missing key keeps its default.
// Throws an InputError (without a line number) for a blank line, bad JSON, a
// NUL byte, a number beyond the double range, arrays and objects nested more
// than 64 deep, a leading byte-order mark (the reader drops the one at the
// start of the input), anything but an object, an unknown key or a value of
// the wrong type. A line with a "format" or "version" key is an estimate
// file's object, read and refused as the file would be.
// With order settings to fill, a key naming an order setting sets it: a JSON
// number, or a JSON boolean for whole_pallets.
calc::CalcInput ReadJsonLineInput(std::string_view line, calc::OrderSettings* order = nullptr);

}  // namespace reporttool
