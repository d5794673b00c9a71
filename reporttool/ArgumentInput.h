#pragma once

#include <span>
#include <string_view>

#include "calc/CalcInput.h"
#include "calc/OrderSettings.h"
#include "calc/ThermalSettings.h"

namespace reporttool {

// The CalcInput described by FIELD=VALUE arguments, each setting one field by
// its name, read by estimate::InputValueReader with estimate::ArgumentRules: fields
// not named keep their defaults and a later argument wins over an earlier
// one. Throws an InputError naming the first argument it cannot use.
// With order settings to fill, an argument naming an order setting sets it.
// With heat-protection settings to fill, an argument naming one sets it: the
// town as given, a number in full, the conditions A or B.
calc::CalcInput ReadArgumentInput(std::span<const std::string_view> arguments,
                                  calc::OrderSettings* order = nullptr, calc::ThermalSettings* thermal = nullptr);

}  // namespace reporttool
