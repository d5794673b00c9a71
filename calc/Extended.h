#pragma once

#include <limits>

// The calculation forms every quantity in the x87 80-bit format (64-bit
// significand). Computing in double instead would change the last printed
// digit of some reports, so the build refuses such a target outright.
static_assert(std::numeric_limits<long double>::digits == 64,
              "blockcalc needs long double to be the 80-bit extended format "
              "with a 64-bit significand (x86-64 with GCC or Clang)");

namespace calc {

// A real number in extended precision whose arithmetic raises the three
// floating-point faults (EZeroDivide, EInvalidOp, EOverflow) by checking each
// operation's operands and result. Hardware exception flags are not used:
// the optimiser folds constant expressions without raising them.
class Extended {
public:
    constexpr Extended(long double value = 0.0L) : value_(value) {}

    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

private:
    long double value_;
};

// Rounds an extended value to a double, as when a quantity is stored.
// A finite value beyond the double range raises EOverflow.
Extended Hold(Extended value);

}  // namespace calc
