#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calc/CalcInput.h"

namespace webmodule {

// An input's values by their control names, as the page shows them.
nlohmann::json InputValues(const calc::CalcInput& input);

// What the page applies its form's rules and start values with, as one
// JSON object, so that the page and the window behave alike (the form's
// elements are in the page's markup, PageMarkup.h):
//   "form": the form's rules (FormJson.h),
//   "start": {control name: start value} for every input,
//   "max_file_bytes": the size of the largest estimate file read,
//   "order_settings": [{"name","absent","flag","lowest","highest",
//   "decimals"}...] as the window's order dialog reads them,
//   "order_start": {setting name: start value, null for none},
//   "thermal_settings": [{"name","label","absent","kind" (text, number or
//   conditions),"lowest","highest","decimals","climate","may_be_absent",
//   "items" (the conditions' [{"value","caption"}])}...] as the window's
//   heat-protection dialog shows them,
//   "thermal_start": the settings' start values as a file keeps them,
//   "group_form": a wall group's own fields (GroupFormJson.h),
//   "purchase_lines": the lines that decide a purchase (PurchaseLinesJson.h).
std::string InputChoicesJson();

}  // namespace webmodule
