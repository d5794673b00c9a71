#pragma once

// The operations of BasicExtended, written once for both representations.
// Defined in a header so that each operation, a few instructions on the x87
// path, is inlined where the calculation uses it rather than called with its
// operands passed through memory.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "BasicExtended.h"
#include "MathErrors.h"

namespace calc {

// A fault is raised from a function of its own, kept out of line, so that
// the checks of each operation stay a few instructions and the operation is
// inlined where it is used at every optimisation level, not only at -O3.
template <class Fault>
[[noreturn, gnu::noinline, gnu::cold]] void Raise() {
    throw Fault();
}

// Functions on the representation itself.
namespace real {

// The standard functions for long double, Boost's for its type (found by
// argument-dependent lookup).
template <class Real>
bool IsNaN(const Real& x) { using std::isnan; return isnan(x); }

template <class Real>
bool IsInf(const Real& x) { using std::isinf; return isinf(x); }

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
bool IsFinite(const Real& x) { return !IsNaN(x) && !IsInf(x); }

template <class Real>
bool IsZero(const Real& x) { return x == 0; }

template <class Real>
Real PowerOfTwo(int exponent) { return ScaleByPowerOfTwo(Real(1), exponent); }

// Values from here up round to infinity when stored as a double: the
// midpoint between the largest double and 2^1024 rounds to the even 2^1024.
template <class Real>
const Real& DoubleOverflowThreshold() {
    static const Real threshold = PowerOfTwo<Real>(1024) - PowerOfTwo<Real>(970);
    return threshold;
}

// The bounds of the signed 64-bit integers: [-2^63, 2^63).
template <class Real>
const Real& Int64Bound() {
    static const Real bound = PowerOfTwo<Real>(63);
    return bound;
}

// An infinity made from finite operands is a result beyond the extended range.
template <class Real>
Real CheckOverflow(const Real& a, const Real& b, const Real& result) {
    if (IsInf(result) && IsFinite(a) && IsFinite(b)) Raise<EOverflow>();
    return result;
}

// The operations without a defined result; a quiet NaN operand passes
// through silently.
template <class Real>
bool OppositeInfinities(const Real& a, const Real& b) {
    return IsInf(a) && IsInf(b) && SignBit(a) != SignBit(b);
}

template <class Real>
bool ZeroTimesInfinity(const Real& a, const Real& b) {
    return (IsZero(a) && IsInf(b)) || (IsInf(a) && IsZero(b));
}

// std::bit_cast, which the C++ library of the browser's build (emscripten's
// libc++ 13) does not have.
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The x87 type converts to and from double in one instruction. A software
// model's general conversions step through frexp and ldexp; both directions
// are exact or correctly rounded through the significand's integer instead.
template <class Real>
inline constexpr bool IsHardwareType = std::is_same_v<Real, long double>;

// A finite non-zero double is its 53-bit integer significand times 2^(e - 1075)
// for its biased exponent e; a subnormal is its fraction times 2^-1074.
template <class Real>
Real FromDouble(double value) {
    if constexpr (IsHardwareType<Real>) {
        return value;
    } else {
        if (value == 0) return std::signbit(value) ? Real(-Real(0)) : Real(0);
        if (!std::isfinite(value)) return Real(value);
        constexpr int FractionBits = 52;
        constexpr int SmallestExponent = -1074;
        const auto bits = BitCast<std::uint64_t>(value);
        const auto biasedExponent = static_cast<int>(bits >> FractionBits & 0x7FF);
        std::uint64_t significand = bits & ((std::uint64_t{1} << FractionBits) - 1);
        int exponent = SmallestExponent;
        if (biasedExponent != 0) {
            significand |= std::uint64_t{1} << FractionBits;
            exponent += biasedExponent - 1;
        }
        const Real magnitude = ScaleByPowerOfTwo(Real(significand), exponent);
        return std::signbit(value) ? Real(-magnitude) : magnitude;
    }
}

// The engine's long double constants are whole numbers and doubles.
template <class Real>
Real FromLongDouble(long double value) {
    if constexpr (IsHardwareType<Real>) {
        return value;
    } else {
        const double nearest = static_cast<double>(value);
        return nearest == value ? FromDouble<Real>(nearest) : Real(value);
    }
}

// |x| = significand x 2^exponent with the significand's top bit set; x finite
// and non-zero.
template <class Real>
void SplitBinary(const Real& x, std::uint64_t& significand, int& exponent) {
    if constexpr (IsHardwareType<Real> && std::numeric_limits<long double>::digits == 64 &&
                  std::endian::native == std::endian::little) {
        // The x87 format keeps its significand whole, integer bit included,
        // in its first eight bytes; the sign and the exponent (bias 16383,
        // 0 for the denormals, which have the exponent of 1) in the next two.
        constexpr int Bias = 16383;
        std::uint64_t bits;
        std::uint16_t signAndExponent;
        std::memcpy(&bits, &x, sizeof bits);
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof bits, sizeof signAndExponent);
        const int biasedExponent = signAndExponent & 0x7FFF;
        const int shift = biasedExponent == 0 ? std::countl_zero(bits) : 0;
        significand = bits << shift;
        exponent = std::max(biasedExponent, 1) - Bias - 63 - shift;
    } else {
        int binaryExponent = 0;
        Real fraction = SplitPowerOfTwo(Abs(x), &binaryExponent);
        significand = static_cast<std::uint64_t>(ScaleByPowerOfTwo(fraction, 64));
        exponent = binaryExponent - 64;
    }
}

// significand x 2^exponent rounded to the nearest double, ties to even: to
// 53 bits, or to a multiple of 2^-1074 below the normal range; a carry past
// the largest double gives an infinity.
inline double RoundToDouble(std::uint64_t significand, int exponent) {
    constexpr int SignificandBits = 53;
    constexpr int SmallestExponent = -1074;
    int dropped = 64 - SignificandBits;
    if (exponent + dropped < SmallestExponent) dropped = SmallestExponent - exponent;
    if (dropped > 64) return 0.0;  // below half the smallest subnormal
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    std::uint64_t kept = dropped == 64 ? 0 : significand >> dropped;
    const std::uint64_t rest = dropped == 64 ? significand : significand & (2 * half - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    // kept x 2^-1074 for a subnormal; otherwise the exponent field below the
    // integer bit, which kept then adds in. A carry into 2^53 (or, for a
    // subnormal, 2^52) moves to the next exponent by itself.
    const int fieldBelow = exponent + dropped - SmallestExponent;
    if (fieldBelow >= 0x7FF) return std::numeric_limits<double>::infinity();
    const std::uint64_t bits = (static_cast<std::uint64_t>(fieldBelow) << (SignificandBits - 1)) + kept;
    return bits >= 0x7FF0000000000000ULL ? std::numeric_limits<double>::infinity() : BitCast<double>(bits);
}

template <class Real>
double ToDouble(const Real& x) {
    if constexpr (IsHardwareType<Real>) {
        return static_cast<double>(x);
    } else {
        if (IsZero(x) || !IsFinite(x)) return static_cast<double>(x);
        std::uint64_t significand;
        int exponent;
        SplitBinary(x, significand, exponent);
        const double magnitude = RoundToDouble(significand, exponent);
        return SignBit(x) ? -magnitude : magnitude;
    }
}

}  // namespace real

template <class Real>
BasicExtended<Real>::BasicExtended(double value) : value_(real::FromDouble<Real>(value)) {}

template <class Real>
BasicExtended<Real>::BasicExtended(long double value) : value_(real::FromLongDouble<Real>(value)) {}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::FromInteger(std::int64_t n) {
    return BasicExtended(Real(n), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::FromBinary(std::uint64_t significand, int exponent) {
    return BasicExtended(real::ScaleByPowerOfTwo(Real(significand), exponent), 0);
}

template <class Real>
long double BasicExtended<Real>::Value() const { return static_cast<long double>(value_); }

template <class Real>
bool BasicExtended<Real>::IsNaN() const { return real::IsNaN(value_); }

template <class Real>
bool BasicExtended<Real>::IsInfinite() const { return real::IsInf(value_); }

template <class Real>
bool BasicExtended<Real>::IsZero() const { return real::IsZero(value_); }

template <class Real>
bool BasicExtended<Real>::IsBelowZero() const { return value_ < 0; }

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Magnitude() const {
    return BasicExtended(real::Abs(value_), 0);
}

template <class Real>
void BasicExtended<Real>::Decompose(std::uint64_t& significand, int& exponent) const {
    real::SplitBinary(value_, significand, exponent);
}

template <class Real>
double BasicExtended<Real>::ToDouble() const { return real::ToDouble(value_); }

template <class Real>
std::int64_t BasicExtended<Real>::TruncateToInt64() const {
    if (real::IsNaN(value_) || real::IsInf(value_)) Raise<EInvalidOp>();
    Real truncated = real::Truncate(value_);
    if (truncated < -real::Int64Bound<Real>() || truncated >= real::Int64Bound<Real>()) Raise<EInvalidOp>();
    return static_cast<std::int64_t>(truncated);
}

template <class Real>
int BasicExtended<Real>::Compare(BasicExtended other) const {
    if (IsNaN() || other.IsNaN()) Raise<EInvalidOp>();
    if (value_ < other.value_) return -1;
    return value_ > other.value_ ? 1 : 0;
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Add(BasicExtended other) const {
    if (real::OppositeInfinities(value_, other.value_)) Raise<EInvalidOp>();
    return BasicExtended(real::CheckOverflow(value_, other.value_, Real(value_ + other.value_)), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Subtract(BasicExtended other) const {
    if (real::IsInf(value_) && real::IsInf(other.value_) && !real::OppositeInfinities(value_, other.value_)) Raise<EInvalidOp>();
    return BasicExtended(real::CheckOverflow(value_, other.value_, Real(value_ - other.value_)), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Multiply(BasicExtended other) const {
    if (real::ZeroTimesInfinity(value_, other.value_)) Raise<EInvalidOp>();
    return BasicExtended(real::CheckOverflow(value_, other.value_, Real(value_ * other.value_)), 0);
}

// Only a finite non-zero dividend is a division by zero; 0 / 0 is invalid
// and an infinity divided by zero stays an infinity. The longest of the
// operations: marked inline so that -O2 inlines it as it does the others.
template <class Real>
inline BasicExtended<Real> BasicExtended<Real>::Divide(BasicExtended other) const {
    const Real& a = value_;
    const Real& b = other.value_;
    if (real::IsNaN(a) || real::IsNaN(b)) return BasicExtended(a + b, 0);
    if (real::IsZero(b)) {
        if (real::IsZero(a)) Raise<EInvalidOp>();
        if (!real::IsInf(a)) Raise<EZeroDivide>();
        Real infinity = real::SignBit(a) != real::SignBit(b) ? -real::Abs(a) : real::Abs(a);
        return BasicExtended(infinity, 0);
    }
    if (real::IsInf(a) && real::IsInf(b)) Raise<EInvalidOp>();
    return BasicExtended(real::CheckOverflow(a, b, Real(a / b)), 0);
}

template <class Real>
BasicExtended<Real> BasicExtended<Real>::Held() const {
    if (real::IsFinite(value_) && real::Abs(value_) >= real::DoubleOverflowThreshold<Real>()) Raise<EOverflow>();
    return BasicExtended(ToDouble());
}

}  // namespace calc
