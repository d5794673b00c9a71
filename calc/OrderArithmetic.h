#pragma once

#include <cstdint>

#include "Extended.h"

namespace calc {

// The arithmetic every quantity of an answer formed from a report is formed
// with, so that blocks and U-blocks, pallets, rebar and the heat-protection
// check's thickness round alike.

// A figure formed on the way that left the range below (CheckInRange): the
// answer it was for is refused with its words for the side it left by.
struct FigureOutOfRange {
    bool belowZero;
};

// Every figure of the order lies in [0, 10^12]: whole pieces and roubles
// with kopecks both print exactly there (at most 15 significant digits),
// and the millionths the rounding steps count in stay far inside the
// 64-bit range, so that no step can wrap. Throws FigureOutOfRange outside it.
void CheckInRange(Extended value);

// The value in whole millionths, rounded half away from zero, so that a
// value whole in decimals (545 x 105 / 100, 1.8 / 0.01171875) is not pushed
// past a whole number by binary fractions. Checks the range first.
std::int64_t InMillionths(Extended value);

// Rounded to millionths, then up (or down) to a whole number.
Extended WholeUp(Extended value);
Extended WholeDown(Extended value);
// Rounded to millionths, then up to the printed digit (Hundredths,
// Thousandths): what is bought covers what is needed.
Extended UpToDigit(Extended value, int digit);
// Rounded to kopecks, halves away from zero, as the report's price.
Extended Roubles(Extended amount);

}  // namespace calc
