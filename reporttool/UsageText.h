#pragma once

#include <span>
#include <string>

#include "calc/LineForm.h"
#include "calc/ThermalSettingFields.h"

namespace reporttool {

// What --help prints: the template reporttool/usage.txt with the tables'
// numbers and lists in place of its placeholders.
std::string UsageText();

// The kind of a heat-protection setting, as the help and the manual name it.
std::string_view ThermalKindName(const calc::ThermalSettingField& field);

// The help's list of the figures of forms: each line once, with every
// figure's name in place of its number, one line under the other.
std::string FigureListText(std::span<const calc::LineForm* const> forms);

// The line an order from the plan adds, a group's then a house's, for the
// help's and the manual's lists.
std::span<const calc::LineForm* const> OrderFromPlanLineForms();

}  // namespace reporttool
