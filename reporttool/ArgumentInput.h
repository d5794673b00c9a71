#pragma once

#include <span>
#include <string_view>

#include "calc/CalcInput.h"
#include "calc/OrderSettings.h"
#include "calc/ThermalSettings.h"

namespace reporttool {

// The CalcInput described by FIELD=VALUE arguments, each setting one field by
// its name; fields not named keep their defaults and a later argument wins
// over an earlier one. Texts are taken as given, counts and the mesh index
// as whole numbers in the int32 range, check boxes as 0, 1, true or false.
// Throws an InputError naming the first argument it cannot use.
// With order settings to fill, an argument naming an order setting sets it:
// a number in full (a point as decimal separator) or a boolean. With
// heat-protection settings to fill, an argument naming one sets it: the
// town as given, a number in full, the conditions A or B.
calc::CalcInput ReadArgumentInput(std::span<const std::string_view> arguments,
                                  calc::OrderSettings* order = nullptr, calc::ThermalSettings* thermal = nullptr);

}  // namespace reporttool
