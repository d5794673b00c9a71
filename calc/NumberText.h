#pragma once

#include <string>
#include <string_view>

#include "Extended.h"

namespace calc {

// Reads the longest leading number of a field's text; a comma serves as the
// decimal point like a full stop. Text holding no number reads as 0. Raises
// EOverflow only for a number beyond the extended range ("9e4932").
double ParseNumber(std::string_view text);

// The multiple of 10^digit nearest to value, halves away from zero. Raises
// EInvalidOp for a NaN, an infinity, or a scaled value outside int64.
Extended RoundToDigits(Extended value, int digit);

// Shortest decimal text of value with at most 15 significant digits, always
// with a point and no digit grouping ("0.333333333333333", "1E15", "INF").
std::string FormatNumber(Extended value);

}  // namespace calc
