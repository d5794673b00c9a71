#pragma once

#include <string>

namespace webmodule {

// What the page builds its lists and start values from, as one JSON object,
// so that the page and the window show the same catalogue and presets:
//   "blocks": [{"caption","density","length","width","height","weight","price"}...],
//   "windows": [{"caption","width","height"}...], "doors": the same,
//   "wall_thickness", "mortar_joint", "mesh": the fixed lists' items,
//   "start": {control name: start value} for every input,
//   "count_min", "count_max": the range of a count field.
std::string InputChoicesJson();

}  // namespace webmodule
