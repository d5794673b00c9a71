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
//   "order_start": {setting name: start value, null for none}.
std::string InputChoicesJson();

// An estimate file's text read for the page: {"inputs": {control name:
// value}, "order": {setting name: value}} as the window would show them, or
// {"error": "reason"} when the window would refuse the file.
std::string ReadEstimateFileJson(std::string_view fileText);

// The estimate file of the page's input line with its order settings (as
// blockcalc_answer takes them), with the heat-protection settings of
// openedFile, the file the page opened last, or their start values when it
// is empty:
// {"file": "text"}, or {"error": "reason"}.
std::string WriteEstimateFileJson(std::string_view inputLine, std::string_view openedFile);

}  // namespace webmodule
