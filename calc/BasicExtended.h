#pragma once

#include <cstdint>

namespace calc {

// A real number in the 80-bit extended format (64-bit significand, 15-bit
// exponent, rounding to nearest even) whose arithmetic raises the three
// floating-point faults (EZeroDivide, EInvalidOp, EOverflow) by checking each
// operation's operands and result. Hardware exception flags are not used:
// the optimiser folds constant expressions without raising them.
//
// Real is the type that carries the format: long double where it is the x87
// format, otherwise a software model with exactly the same results. Both are
// built from the same checks here, so a fault and its kind never depend on
// the platform.
template <class Real>
class BasicExtended {
public:
    // Doubles and the engine's constants convert exactly.
    BasicExtended(double value = 0.0);
    BasicExtended(long double value);

    // n, exactly: every 64-bit integer fits the significand.
    static BasicExtended FromInteger(std::int64_t n);
    // significand x 2^exponent, exactly (within the format's range).
    static BasicExtended FromBinary(std::uint64_t significand, int exponent);

    // The nearest long double, for diagnostics and tests; exact wherever
    // long double has at least the extended format's precision.
    long double Value() const;

    bool IsNaN() const;
    bool IsInfinite() const;
    bool IsZero() const;
    // Below zero; -0 is not, and a NaN is not (use IsNaN first).
    bool IsBelowZero() const;
    BasicExtended Magnitude() const;
    // |value| = significand x 2^exponent with the significand's top bit set;
    // only for finite non-zero values.
    void Decompose(std::uint64_t& significand, int& exponent) const;

    // The value rounded to the nearest double (ties to even), no fault.
    double ToDouble() const;
    // Truncated toward zero; EInvalidOp when a NaN, an infinity or outside
    // [-2^63, 2^63 - 1].
    std::int64_t TruncateToInt64() const;

    // Ordered comparisons in which a NaN takes part raise EInvalidOp.
    friend bool operator<(BasicExtended a, BasicExtended b) { return a.Compare(b) < 0; }
    friend bool operator>(BasicExtended a, BasicExtended b) { return a.Compare(b) > 0; }
    friend bool operator>=(BasicExtended a, BasicExtended b) { return a.Compare(b) >= 0; }

    friend BasicExtended operator+(BasicExtended a, BasicExtended b) { return a.Add(b); }
    friend BasicExtended operator-(BasicExtended a, BasicExtended b) { return a.Subtract(b); }
    friend BasicExtended operator*(BasicExtended a, BasicExtended b) { return a.Multiply(b); }
    friend BasicExtended operator/(BasicExtended a, BasicExtended b) { return a.Divide(b); }

    // Rounds to a double, as when a quantity is stored. A finite value
    // beyond the double range raises EOverflow.
    friend BasicExtended Hold(BasicExtended value) { return value.Held(); }

private:
    explicit BasicExtended(const Real& value, int) : value_(value) {}

    int Compare(BasicExtended other) const;
    BasicExtended Add(BasicExtended other) const;
    BasicExtended Subtract(BasicExtended other) const;
    BasicExtended Multiply(BasicExtended other) const;
    BasicExtended Divide(BasicExtended other) const;
    BasicExtended Held() const;

    Real value_;
};

}  // namespace calc
