#pragma once

#include <string>
#include <string_view>

namespace webmodule {

// The page's house: the whole estimate, kept by the page as the object of a
// version 2 estimate file (every group under "groups", the order, the
// heat-protection and the masonry plan's settings), which it edits and
// hands back as text.

// The house's answer, as `blockcalc-report --format json --order --thermal`
// gives it for the file (reporttool::HouseAnswer), or {"error": "reason"}
// when the file cannot be read.
std::string HouseAnswerJson(std::string_view fileText);

// A file of either version read for the page: {"house": the version 2
// object of its estimate, "order", "thermal" and "plan" with every setting}, or
// {"error": "reason"} when the window would refuse the file.
std::string HouseDocumentJson(std::string_view fileText);

// The file the window writes for the page's house (version 1 for one plain
// outline group, byte for byte): {"file": "text"}, or {"error": "reason"}.
std::string HouseFileJson(std::string_view houseText);

// The drawing of the masonry plan for an estimate file's text, with the
// file's plan settings, as `blockcalc-report --drawing` writes it for the
// file: of every group for group -1, else of the group numbered group
// (from 0) alone; {"svg": document}, {"refusal": the first group's reason
// when no group has a plan} or {"error"} (a group the house lacks too).
std::string HouseDrawingJson(std::string_view fileText, int group = -1);

}  // namespace webmodule
