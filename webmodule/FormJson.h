#pragma once

#include <nlohmann/json.hpp>

namespace webmodule {

// The form's rules (calc/FormDescription.h) as JSON, for the page to apply
// to the form's elements, which the site's build writes into the page
// (PageMarkup.h):
//   "size_lists": [{"list", "fields", "items": [{"texts"}...]}...], item k
//     of the list being items[k-1],
//   "count_rules": [{"count", "section", "enables"}...],
//   "total_area_rules": [{"box", "total", "sizes"}...],
//   "start_rules": the controls whose rules run when the form opens, in order,
//   "count_min", "count_max": the range of a count field.
nlohmann::json FormJson();

}  // namespace webmodule
