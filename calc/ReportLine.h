#pragma once

#include <string>
#include <string_view>

#include "Extended.h"

namespace calc {

// A numeric report line: label, number and unit joined with nothing between;
// the label and unit carry their own spaces.
std::string RoundedLine(std::string_view label, Extended value, int digit, std::string_view unit);
std::string UnroundedLine(std::string_view label, Extended value, std::string_view unit);

// Rounding of a line, as the power of ten of its last printed digit.
constexpr int WholeNumber = 0;
constexpr int Hundredths = -2;
constexpr int Thousandths = -3;

}  // namespace calc
