#pragma once

#include <map>
#include <string>
#include <string_view>

namespace reporttool {

// Named texts a template takes: facts of the tables (numbers, lists).
using TemplateValues = std::map<std::string, std::string, std::less<>>;

// text with every {{name}} replaced by values' text of that name. Throws
// std::logic_error for a name values lacks or a placeholder left open, so
// that a template never leaves a placeholder in what a user reads.
std::string FillTemplate(std::string_view text, const TemplateValues& values);

}  // namespace reporttool
