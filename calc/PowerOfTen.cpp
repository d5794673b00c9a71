#include "PowerOfTen.h"

#include <cstdint>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace calc {

namespace {

using boost::multiprecision::cpp_int;

// The largest power the extended format can hold is 10^4932; the powers up
// to 10^27 (whose significand fits 64 bits) are wanted by nearly every run,
// the others only by unusual number texts.
constexpr int LargestExponent = 4932;
constexpr int LargestExactExponent = 27;
constexpr unsigned SignificandBits = 64;

// n rounded to a 64-bit significand, ties to even.
Extended NearestExtended(const cpp_int& n) {
    unsigned bits = boost::multiprecision::msb(n) + 1;
    if (bits <= SignificandBits) return Extended::FromBinary(static_cast<std::uint64_t>(n), 0);

    unsigned dropped = bits - SignificandBits;
    auto kept = static_cast<std::uint64_t>(n >> dropped);
    bool halfBitSet = boost::multiprecision::bit_test(n, dropped - 1);
    bool belowHalfSet = boost::multiprecision::lsb(n) < dropped - 1;
    if (halfBitSet && (belowHalfSet || (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) {  // carried out of the 64 bits: 2^64
            kept = std::uint64_t{1} << 63;
            ++dropped;
        }
    }
    return Extended::FromBinary(kept, static_cast<int>(dropped));
}

// 10^n = 5^n x 2^n: the power of five is rounded, the power of two is exact.
std::vector<Extended> BuildPowers(int largest) {
    std::vector<Extended> powers;
    powers.reserve(static_cast<std::size_t>(largest) + 1);
    cpp_int powerOfFive = 1;
    for (int n = 0; n <= largest; ++n) {
        std::uint64_t significand;
        int exponent;
        NearestExtended(powerOfFive).Decompose(significand, exponent);
        powers.push_back(Extended::FromBinary(significand, exponent + n));
        powerOfFive *= 5;
    }
    return powers;
}

}  // namespace

Extended PowerOfTen(int exponent) {
    static const std::vector<Extended> ExactPowers = BuildPowers(LargestExactExponent);
    if (exponent <= LargestExactExponent) return ExactPowers.at(static_cast<std::size_t>(exponent));
    static const std::vector<Extended> AllPowers = BuildPowers(LargestExponent);
    return AllPowers.at(static_cast<std::size_t>(exponent));
}

}  // namespace calc
