#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace webmodule {

// The id of a counted section's part below its count, which the count
// opens: "Opened_Front" for "GroupBox_Front".
std::string OpenedPartId(std::string_view section);

// The form's rules (calc/FormDescription.h) as JSON, for the page to apply
// to the form's elements, which the site's build writes into the page
// (PageMarkup.h):
//   "size_lists": [{"list", "fields", "items": [{"texts"}...]}...], item k
//     of the list being items[k-1],
//   "count_rules": [{"count", "section", "opened", "enables"}...], opened
//     being the id of the section's part below its count (OpenedPartId),
//   "total_area_rules": [{"box", "total", "sizes"}...],
//   "start_rules": the controls whose rules run when the form opens, in order,
//   "count_min", "count_max": the range of a count field.
nlohmann::json FormJson();

}  // namespace webmodule
