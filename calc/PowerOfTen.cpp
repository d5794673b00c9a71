#include "PowerOfTen.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

// 10^27 is the largest power of ten whose significand fits 64 bits.
constexpr int LargestExactPower = 27;

constexpr std::array<long double, LargestExactPower + 1> ExactPowers = [] {
    std::array<long double, LargestExactPower + 1> powers{};
    long double power = 1.0L;
    for (long double& p : powers) {
        p = power;
        power *= 10.0L;
    }
    return powers;
}();

}  // namespace

long double PowerOfTen(int exponent) {
    if (exponent <= LargestExactPower) return ExactPowers[exponent];
    return std::pow(10.0L, static_cast<long double>(exponent));
}

}  // namespace calc
