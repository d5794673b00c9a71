#pragma once

#include <string_view>

#include "calc/CalcInputFields.h"

namespace reporttool {

// The CalcInput field called name, by its input name (building_length_m) or
// its control name (Edit_b); an InputError for a name no field has.
const calc::CalcInputField& FieldByName(std::string_view name);

}  // namespace reporttool
