/*
 * Whole and digit rounding go through integer millionths, range-checked first, so binary noise
 * under half a millionth cannot add a unit.
 */
#include "OrderArithmetic.h"

#include "NumberText.h"
#include "ReportLine.h"

namespace calc {

namespace {

const Extended LargestFigure = 1e12;
constexpr std::int64_t Millionths = 1000000;

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

}  // namespace

void CheckInRange(Extended value) {
    if (value.IsBelowZero()) throw FigureOutOfRange{.belowZero = true};
    if (value > LargestFigure) throw FigureOutOfRange{.belowZero = false};
}

std::int64_t InMillionths(Extended value) {
    CheckInRange(value);
    return RoundToDigits(value * Extended(static_cast<double>(Millionths)), WholeNumber).TruncateToInt64();
}

// Adding one less than the divisor makes the truncating division round up: 2.0000004 gives 2,
// 2.000001 gives 3.
Extended WholeUp(Extended value) { return Extended::FromInteger((InMillionths(value) + Millionths - 1) / Millionths); }
Extended WholeDown(Extended value) { return Extended::FromInteger(InMillionths(value) / Millionths); }

Extended UpToDigit(Extended value, int digit) {
    const std::int64_t step = PowerOfTen(6 + digit);  // millionths in one unit of the digit
    const std::int64_t units = (InMillionths(value) + step - 1) / step;
    const Extended scale = Extended::FromInteger(PowerOfTen(-digit));
    return RoundToDigits(Extended::FromInteger(units) / scale, digit);
}

Extended Roubles(Extended amount) { return RoundToDigits(amount, Hundredths); }

}  // namespace calc
