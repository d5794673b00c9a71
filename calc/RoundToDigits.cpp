#include <cmath>
#include <cstdint>

#include "MathErrors.h"
#include "NumberText.h"
#include "PowerOfTen.h"

namespace calc {

namespace {

// The truncated quotient must fit a signed 64-bit integer: [-2^63, 2^63 - 1].
const long double SmallestInt64 = -std::ldexp(1.0L, 63);
const long double LargestInt64 = std::ldexp(1.0L, 63) - 1.0L;

// 10^digit; for a negative digit the reciprocal of the exact power, rounded
// once, so that 10^-2 is the extended number nearest to 0.01.
Extended ScaleOf(int digit) {
    if (digit >= 0) return PowerOfTen(digit);
    return Extended(1.0L) / Extended(PowerOfTen(-digit));
}

// A NaN takes part in an ordered comparison: an invalid operation.
bool IsNotNegative(Extended value) {
    if (std::isnan(value.Value())) throw EInvalidOp();
    return value.Value() >= 0;
}

std::int64_t TruncateToInt64(Extended value) {
    long double truncated = std::trunc(value.Value());
    if (!(truncated >= SmallestInt64 && truncated <= LargestInt64)) throw EInvalidOp();
    return static_cast<std::int64_t>(truncated);
}

}  // namespace

Extended RoundToDigits(Extended value, int digit) {
    Extended scale = ScaleOf(digit);
    bool notNegative = IsNotNegative(value);
    Extended quotient = value / scale;
    quotient = notNegative ? quotient + 0.5L : quotient - 0.5L;
    std::int64_t multiple = TruncateToInt64(quotient);
    return Extended(static_cast<long double>(multiple)) * scale;
}

}  // namespace calc
