#pragma once

#include <span>
#include <string>
#include <string_view>

namespace calc {

// A refusal text that states limits: each "{}" of the pattern in turn
// becomes the next limit as the report would print it ("10000", "0.5"), so
// that the text says the number the check compares with. Limits beyond
// the pattern's marks are not used.
std::string WithLimits(std::string_view pattern, std::span<const double> limits);

}  // namespace calc
