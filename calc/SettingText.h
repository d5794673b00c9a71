#pragma once

#include <string>
#include <string_view>

#include "OrderSettingFields.h"
#include "PlanSettingFields.h"
#include "ThermalSettingFields.h"

namespace calc {

// A number of a setting's row as the help, the manual and refusals write
// it: the shortest fixed text that reads back as it (0.001, 1000000000, 11.7).
std::string NumberText(double number);

// "LOWEST to HIGHEST" of a setting's range.
std::string RangeText(const OrderSettingField& field);
std::string RangeText(const ThermalSettingField& field);
std::string RangeText(const PlanSettingField& field);

// What a setting is, for the help, with its row's numbers in place of
// {lowest}, {highest} and {start}; with manual, the manual's fuller words
// where the row has them (and the number of towns in place of {towns}).
// Throws std::logic_error for a placeholder the row cannot fill, a slip of
// the table.
std::string SettingHelp(const OrderSettingField& field, bool manual = false);
std::string SettingHelp(const ThermalSettingField& field, bool manual = false);
std::string SettingHelp(const PlanSettingField& field, bool manual = false);

}  // namespace calc
