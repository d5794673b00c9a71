#pragma once

// The operations of BasicExtended, written once for both representations.
// Included by the files that instantiate the class for a representation.

#include <cmath>
#include <cstdint>

#include "BasicExtended.h"
#include "MathErrors.h"

namespace calc {

namespace extended_detail {

// The standard functions for long double, Boost's for its type (found by
// argument-dependent lookup).
template <class Real>
bool IsNaNValue(const Real& x) { using std::isnan; return isnan(x); }

template <class Real>
bool IsInfValue(const Real& x) { using std::isinf; return isinf(x); }

template <class Real>
bool SignBit(const Real& x) { using std::signbit; return signbit(x); }

template <class Real>
Real Abs(const Real& x) { using std::fabs; return fabs(x); }

template <class Real>
Real Truncate(const Real& x) { using std::trunc; return trunc(x); }

template <class Real>
Real ScaleByPowerOfTwo(const Real& x, int exponent) { using std::ldexp; return ldexp(x, exponent); }

template <class Real>
Real SplitPowerOfTwo(const Real& x, int* exponent) { using std::frexp; return frexp(x, exponent); }

template <class Real>
bool IsFinite(const Real& x) { return !IsNaNValue(x) && !IsInfValue(x); }

template <class Real>
bool IsZeroValue(const Real& x) { return x == 0; }

template <class Real>
Real PowerOfTwo(int exponent) { return ScaleByPowerOfTwo(Real(1), exponent); }

// Values from here up round to infinity when stored as a double: the
// midpoint between the largest double and 2^1024 rounds to the even 2^1024.
template <class Real>
Real DoubleOverflowThreshold() { return PowerOfTwo<Real>(1024) - PowerOfTwo<Real>(970); }

// An infinity made from finite operands is a result beyond the extended range.
template <class Real>
Real CheckOverflow(const Real& a, const Real& b, const Real& result) {
    if (IsInfValue(result) && IsFinite(a) && IsFinite(b)) throw EOverflow();
    return result;
}

// The operations without a defined result; a quiet NaN operand passes
// through silently.
template <class Real>
bool OppositeInfinities(const Real& a, const Real& b) {
    return IsInfValue(a) && IsInfValue(b) && SignBit(a) != SignBit(b);
}

template <class Real>
bool ZeroTimesInfinity(const Real& a, const Real& b) {
    return (IsZeroValue(a) && IsInfValue(b)) || (IsInfValue(a) && IsZeroValue(b));
}

}  // namespace extended_detail

using namespace extended_detail;

template <class Real>
BasicExtended<Real>::BasicExtended(double value) : value_(value) {}

template <class Real>
BasicExtended<Real>::BasicExtended(long double value) : value_(value) {}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::FromInteger(std::int64_t n) {
    return BasicExtended(Real(n), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::FromBinary(std::uint64_t significand, int exponent) {
    return BasicExtended(ScaleByPowerOfTwo(Real(significand), exponent), 0);
}

template <class Real>
long double BasicExtended<Real>::Value() const { return static_cast<long double>(value_); }

template <class Real>
bool BasicExtended<Real>::IsNaN() const { return IsNaNValue(value_); }

template <class Real>
bool BasicExtended<Real>::IsInfinite() const { return IsInfValue(value_); }

template <class Real>
bool BasicExtended<Real>::IsZero() const { return IsZeroValue(value_); }

template <class Real>
bool BasicExtended<Real>::IsBelowZero() const { return value_ < 0; }

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Magnitude() const {
    return BasicExtended(Abs(value_), 0);
}

template <class Real>
void BasicExtended<Real>::Decompose(std::uint64_t& significand, int& exponent) const {
    int binaryExponent = 0;
    Real fraction = SplitPowerOfTwo(Abs(value_), &binaryExponent);
    significand = static_cast<std::uint64_t>(ScaleByPowerOfTwo(fraction, 64));
    exponent = binaryExponent - 64;
}

template <class Real>
double BasicExtended<Real>::ToDouble() const { return static_cast<double>(value_); }

template <class Real>
std::int64_t BasicExtended<Real>::TruncateToInt64() const {
    if (IsNaNValue(value_) || IsInfValue(value_)) throw EInvalidOp();
    Real truncated = Truncate(value_);
    if (truncated < -PowerOfTwo<Real>(63) || truncated >= PowerOfTwo<Real>(63)) throw EInvalidOp();
    return static_cast<std::int64_t>(truncated);
}

template <class Real>
int BasicExtended<Real>::Compare(BasicExtended other) const {
    if (IsNaN() || other.IsNaN()) throw EInvalidOp();
    if (value_ < other.value_) return -1;
    return value_ > other.value_ ? 1 : 0;
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Add(BasicExtended other) const {
    if (OppositeInfinities(value_, other.value_)) throw EInvalidOp();
    return BasicExtended(CheckOverflow(value_, other.value_, Real(value_ + other.value_)), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Subtract(BasicExtended other) const {
    if (IsInfValue(value_) && IsInfValue(other.value_) && !OppositeInfinities(value_, other.value_)) throw EInvalidOp();
    return BasicExtended(CheckOverflow(value_, other.value_, Real(value_ - other.value_)), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Multiply(BasicExtended other) const {
    if (ZeroTimesInfinity(value_, other.value_)) throw EInvalidOp();
    return BasicExtended(CheckOverflow(value_, other.value_, Real(value_ * other.value_)), 0);
}

// Only a finite non-zero dividend is a division by zero; 0 / 0 is invalid
// and an infinity divided by zero stays an infinity.
template <class Real>
BasicExtended<Real> BasicExtended<Real>::Divide(BasicExtended other) const {
    const Real& a = value_;
    const Real& b = other.value_;
    if (IsNaNValue(a) || IsNaNValue(b)) return BasicExtended(a + b, 0);
    if (IsZeroValue(b)) {
        if (IsZeroValue(a)) throw EInvalidOp();
        if (!IsInfValue(a)) throw EZeroDivide();
        Real infinity = SignBit(a) != SignBit(b) ? -Abs(a) : Abs(a);
        return BasicExtended(infinity, 0);
    }
    if (IsInfValue(a) && IsInfValue(b)) throw EInvalidOp();
    return BasicExtended(CheckOverflow(a, b, Real(a / b)), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Held() const {
    if (IsFinite(value_) && Abs(value_) >= DoubleOverflowThreshold<Real>()) throw EOverflow();
    return BasicExtended(ToDouble());
}

}  // namespace calc
