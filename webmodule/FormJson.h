#pragma once

#include <nlohmann/json.hpp>

namespace webmodule {

// The form's description (calc/FormDescription.h) as JSON, for the page to
// build its sections, rows and rules from:
//   "sections": [{"name", "caption", "rows": [{"kind", "field",
//     "caption": {"name", "text"} or null, "unit": the same, "hint",
//     "items", "wide"}...]}...], kind being "number", "count", "list",
//     "size_list", "total_area" or "separator",
//   "own_sizes_item": item 0 of every size list,
//   "size_lists": [{"list", "fields", "items": [{"caption", "texts"}...]}...],
//   "count_rules": [{"count", "section", "enables"}...],
//   "total_area_rules": [{"box", "total", "sizes"}...],
//   "start_rules": the controls whose rules run when the form opens, in order,
//   "count_min", "count_max": the range of a count field.
nlohmann::json FormJson();

}  // namespace webmodule
