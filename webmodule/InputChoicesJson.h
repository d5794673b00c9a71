#pragma once

#include <string>
#include <string_view>

namespace webmodule {

// What the page builds its form and start values from, as one JSON object,
// so that the page and the window show the same form:
//   "form": the form's description (FormJson.h): sections, rows, lists and
//   rules,
//   "start": {control name: start value} for every input,
//   "max_file_bytes": the size of the largest estimate file read,
//   "order_settings": [{"name","label","absent","flag","lowest","highest",
//   "decimals","lintels"}...] as the window's order dialog shows them,
//   "order_start": {setting name: start value, null for none},
//   "lintels_title": the title of the lintels' and ring beam's group,
//   "thermal_settings": [{"name","label","absent","kind" (text, number or
//   conditions),"lowest","highest","decimals","climate","may_be_absent",
//   "items" (the conditions' [{"value","caption"}])}...] as the window's
//   heat-protection dialog shows them,
//   "thermal_start": the settings' start values as a file keeps them,
//   "group_form": a wall group's own fields (GroupFormJson.h),
//   "purchase_lines": the lines that decide a purchase (PurchaseLinesJson.h).
std::string InputChoicesJson();

}  // namespace webmodule
