#include <cstdint>

#include "MathErrors.h"
#include "NumberText.h"
#include "PowerOfTen.h"

namespace calc {

namespace {

// 10^digit; for a negative digit the reciprocal of the exact power, rounded
// once, so that 10^-2 is the extended number nearest to 0.01.
Extended ScaleOf(int digit) {
    if (digit >= 0) return PowerOfTen(digit);
    return Extended(1.0) / PowerOfTen(-digit);
}

// A NaN takes part in an ordered comparison: an invalid operation.
bool IsNotNegative(Extended value) { return value >= Extended(0.0); }

}  // namespace

Extended RoundToDigits(Extended value, int digit) {
    Extended scale = ScaleOf(digit);
    bool notNegative = IsNotNegative(value);
    Extended quotient = value / scale;
    quotient = notNegative ? quotient + Extended(0.5) : quotient - Extended(0.5);
    // The truncated quotient must fit a signed 64-bit integer: EInvalidOp otherwise.
    std::int64_t multiple = quotient.TruncateToInt64();
    return Extended::FromInteger(multiple) * scale;
}

}  // namespace calc
