#include "Extended.h"

#include <cmath>

#include "MathErrors.h"

namespace calc {

namespace {

// A quiet NaN operand passes through silently; a NaN made from numbers is an
// operation without a defined result.
void CheckInvalid(long double a, long double b, long double result) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) throw EInvalidOp();
}

// An infinity made from finite operands is a result beyond the extended range.
void CheckOverflow(long double a, long double b, long double result) {
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) throw EOverflow();
}

long double Checked(long double a, long double b, long double result) {
    CheckInvalid(a, b, result);
    CheckOverflow(a, b, result);
    return result;
}

// Values from here up round to infinity when stored as a double: the
// midpoint between the largest double and 2^1024 rounds to the even 2^1024.
const long double DoubleOverflowThreshold = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);

}  // namespace

Extended operator+(Extended a, Extended b) {
    return Checked(a.value_, b.value_, a.value_ + b.value_);
}

Extended operator-(Extended a, Extended b) {
    return Checked(a.value_, b.value_, a.value_ - b.value_);
}

Extended operator*(Extended a, Extended b) {
    return Checked(a.value_, b.value_, a.value_ * b.value_);
}

Extended operator/(Extended a, Extended b) {
    // Only a finite non-zero dividend is a division by zero; 0 / 0 is
    // invalid and an infinity divided by zero stays an infinity.
    if (b.value_ == 0 && std::isfinite(a.value_) && a.value_ != 0) throw EZeroDivide();
    return Checked(a.value_, b.value_, a.value_ / b.value_);
}

Extended Hold(Extended value) {
    long double v = value.Value();
    if (std::isfinite(v) && std::fabs(v) >= DoubleOverflowThreshold) throw EOverflow();
    return static_cast<long double>(static_cast<double>(v));
}

}  // namespace calc
