#pragma once

#include <string>
#include <string_view>

namespace webmodule {

// What the page builds its lists and start values from, as one JSON object,
// so that the page and the window show the same catalogue and presets:
//   "blocks": [{"caption","density","length","width","height","weight","price"}...],
//   "windows": [{"caption","width","height"}...], "doors": the same,
//   "wall_thickness", "mortar_joint", "mesh": the fixed lists' items,
//   "start": {control name: start value} for every input,
//   "count_min", "count_max": the range of a count field.
std::string InputChoicesJson();

// An estimate file's text read for the page: {"inputs": {control name:
// value}} as the window would show it, or {"error": "reason"} when the
// window would refuse the file.
std::string ReadEstimateFileJson(std::string_view fileText);

// The estimate file of the page's input line (as blockcalc_answer takes it),
// with the order and heat-protection settings of openedFile, the file the
// page opened last, or their start values when it is empty:
// {"file": "text"}, or {"error": "reason"}.
std::string WriteEstimateFileJson(std::string_view inputLine, std::string_view openedFile);

}  // namespace webmodule
