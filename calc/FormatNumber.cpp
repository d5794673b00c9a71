#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

#include "NumberText.h"

namespace calc {

namespace {

// Digits are formed from the exact binary value with integers: a 128-bit
// one for the usual magnitudes, an unbounded one for the rest. The 128-bit
// integer is the compiler's own where it has one and Boost's elsewhere; both
// are exact, so the digits are the same. The C library's long double
// printing is not used, as some platforms have none.
#ifdef __SIZEOF_INT128__
using uint128 = unsigned __int128;
#else
using uint128 = boost::multiprecision::uint128_t;
#endif
using boost::multiprecision::cpp_int;

constexpr int LeadingDigits = 18;   // exact decimal digits taken from the value
constexpr int PrintedDigits = 15;   // digits left after rounding for print
constexpr int SmallestPlainExponent = -3;
constexpr int LargestPlainExponent = 15;
constexpr std::uint64_t SmallestLeading = 100000000000000000ULL;  // 10^17
constexpr std::uint64_t SmallestPrinted = 100000000000000ULL;     // 10^14

constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// 10^n for 0 <= n <= 38, the powers below 2^128.
uint128 Pow10(int n) {
    constexpr int LargestInTable = PowersOfTen.size() - 1;
    if (n <= LargestInTable) return PowersOfTen[static_cast<std::size_t>(n)];
    return static_cast<uint128>(PowersOfTen[LargestInTable]) * PowersOfTen[static_cast<std::size_t>(n - LargestInTable)];
}

// |value| ~ 0.d1 d2 ... x 10^exponent, the digits held as an integer.
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// Rounds the integer n / 2^shift (or n / divisor) to nearest, ties to even.
uint128 RoundHalfEven(uint128 quotient, uint128 remainder, uint128 half) {
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    return quotient;
}

// The 18 leading digits when the value is an integer below 2^127.
bool LeadingDigitsOfInteger(std::uint64_t significand, int binaryExponent, Decimal& out) {
    uint128 n = static_cast<uint128>(significand) << binaryExponent;
    int digitCount = 1;
    while (digitCount < 39 && n >= Pow10(digitCount)) ++digitCount;
    out.exponent = digitCount;
    if (digitCount <= LeadingDigits) {
        out.digits = static_cast<std::uint64_t>(n * Pow10(LeadingDigits - digitCount));
        return true;
    }
    uint128 divisor = Pow10(digitCount - LeadingDigits);
    uint128 q = RoundHalfEven(n / divisor, n % divisor, divisor / 2);
    out.digits = static_cast<std::uint64_t>(q);
    return true;
}

// The 18 leading digits of significand x 2^-shift for values from 0.01 up:
// significand x 10^k fits 128 bits for k up to 19, so the scaling is exact.
bool LeadingDigitsOfFraction(std::uint64_t significand, int shift, int estimatedExponent, Decimal& out) {
    for (int exponent = estimatedExponent;;) {
        int scale = LeadingDigits - exponent;
        if (scale < 0 || scale > 19 || shift >= 128) return false;
        uint128 scaled = static_cast<uint128>(significand) * Pow10(scale);
        uint128 truncated = scaled >> shift;
        if (truncated >= Pow10(LeadingDigits)) {
            ++exponent;
            continue;
        }
        if (truncated < SmallestLeading) {
            --exponent;
            continue;
        }
        uint128 mask = (static_cast<uint128>(1) << shift) - 1;
        uint128 half = static_cast<uint128>(1) << (shift - 1);
        out.digits = static_cast<std::uint64_t>(RoundHalfEven(truncated, scaled & mask, half));
        out.exponent = exponent;
        return true;
    }
}

cpp_int PowerOfTenInteger(int n) { return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(n)); }

// Any other magnitude: significand x 2^exponent2 scaled by 10^(18 - E) as an
// exact fraction, rounded to nearest, ties to even.
Decimal LeadingDigitsOfAnyMagnitude(std::uint64_t significand, int exponent2, int estimatedExponent) {
    cpp_int numerator = significand;
    cpp_int denominator = 1;
    if (exponent2 >= 0) numerator <<= exponent2;
    else denominator <<= -exponent2;

    for (int exponent = estimatedExponent;; --exponent) {
        int scale = LeadingDigits - exponent;
        cpp_int scaledNumerator = scale >= 0 ? numerator * PowerOfTenInteger(scale) : numerator;
        cpp_int scaledDenominator = scale >= 0 ? denominator : denominator * PowerOfTenInteger(-scale);
        cpp_int quotient, remainder;
        boost::multiprecision::divide_qr(scaledNumerator, scaledDenominator, quotient, remainder);
        if (quotient < SmallestLeading) continue;  // the estimate was one too high
        cpp_int twiceRemainder = remainder << 1;
        if (twiceRemainder > scaledDenominator || (twiceRemainder == scaledDenominator && bit_test(quotient, 0))) {
            ++quotient;
        }
        return Decimal{static_cast<std::uint64_t>(quotient), exponent};
    }
}

// The 18 leading significant digits of |value|, rounded to nearest; a carry
// into a 19th digit drops the last digit and raises the exponent.
Decimal LeadingDigitsOf(Extended magnitude) {
    std::uint64_t significand;
    int exponent2;  // magnitude = significand x 2^exponent2
    magnitude.Decompose(significand, exponent2);
    int binaryExponent = exponent2 + 64;
    // From 2^binaryExponent, which lies above the value: at most one too
    // high, and the search then only needs a finer scale, never a coarser one.
    int estimate = static_cast<int>(std::floor(binaryExponent * 0.30102999566398120)) + 1;

    Decimal out;
    bool exact = false;
    if (exponent2 >= 0 && exponent2 <= 63) {
        exact = LeadingDigitsOfInteger(significand, exponent2, out);
    } else if (exponent2 < 0) {
        exact = LeadingDigitsOfFraction(significand, -exponent2, estimate, out);
    }
    if (!exact) out = LeadingDigitsOfAnyMagnitude(significand, exponent2, estimate);
    if (out.digits == static_cast<std::uint64_t>(Pow10(LeadingDigits))) {
        out.digits = SmallestLeading;
        ++out.exponent;
    }
    return out;
}

// Rounds half up at the 16th digit; a carry out of the first digit leaves
// the single digit 1.
Decimal RoundToPrintedDigits(Decimal number) {
    constexpr std::uint64_t DroppedScale = 1000;  // 10^(18 - 15)
    std::uint64_t sixteenth = number.digits / (DroppedScale / 10) % 10;
    number.digits /= DroppedScale;
    if (sixteenth >= 5) ++number.digits;
    if (number.digits == SmallestPrinted * 10) {
        number.digits = SmallestPrinted;
        ++number.exponent;
    }
    return number;
}

// The printed digits, without trailing zeros.
std::string_view DigitText(std::uint64_t digits, std::array<char, PrintedDigits>& buffer) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), digits);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    return text.substr(0, text.find_last_not_of('0') + 1);
}

void AppendPlainNotation(std::string& text, std::string_view d, int e) {
    if (e <= 0) {
        text.append("0.").append(static_cast<std::size_t>(-e), '0').append(d);
    } else if (static_cast<int>(d.size()) <= e) {
        text.append(d).append(e - d.size(), '0');
    } else {
        text.append(d.substr(0, e)).append(1, '.').append(d.substr(e));
    }
}

void AppendScientificNotation(std::string& text, std::string_view d, int e) {
    text.append(1, d[0]);
    if (d.size() > 1) text.append(1, '.').append(d.substr(1));
    std::array<char, 8> exponent;
    const auto written = std::to_chars(exponent.data(), exponent.data() + exponent.size(), e - 1);
    text.append(1, 'E').append(exponent.data(), written.ptr);
}

}  // namespace

std::string FormatNumber(Extended value) {
    if (value.IsZero()) return "0";
    if (value.IsNaN()) return "NAN";
    bool negative = value.IsBelowZero();
    if (value.IsInfinite()) return negative ? "-INF" : "INF";

    Decimal number = RoundToPrintedDigits(LeadingDigitsOf(value.Magnitude()));
    std::array<char, PrintedDigits> buffer;
    const std::string_view digits = DigitText(number.digits, buffer);
    std::string text;
    if (negative) text.append(1, '-');
    if (number.exponent >= SmallestPlainExponent && number.exponent <= LargestPlainExponent) {
        AppendPlainNotation(text, digits, number.exponent);
    } else {
        AppendScientificNotation(text, digits, number.exponent);
    }
    return text;
}

}  // namespace calc
