#pragma once

#include <string>
#include <string_view>

namespace reporttool {

// The report tool's manual page: pageTemplate, a man page in roff whose
// {{placeholders}} stand for the tables' numbers and lists, filled from the
// tables the help is formed from. The settings and figures lists take the
// names {{order_settings}}, {{thermal_settings}}, {{figures}},
// {{order_figures}} and {{thermal_figures}}.
std::string ManualPage(std::string_view pageTemplate);

}  // namespace reporttool
