/*
 * Checks how numbers are read from text, rounded to a decimal place and printed with at most
 * fifteen significant digits. Tables of cases pin down the rules one by one, and two random runs
 * then compare the printed text with a second formatter built on snprintf. The rounding tables
 * look at their results through FormatNumber, so a fault in printing shows up there too. The
 * random generators have fixed seeds, which makes a failing value come back on the next run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <limits>
#include <string>

#include "calc/MathErrors.h"
#include "calc/NumberText.h"

using namespace calc;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct ParseCase {
    const char* text;
    double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsLeadingNumber) {
    const ParseCase& c = GetParam();
    double value = ParseNumber(c.text);
    // The comparison is exact, so a result one unit in the last place away fails. Infinities
    // compare equal to themselves and need no separate branch.
    EXPECT_EQ(value, c.value) << "text \"" << c.text << "\"";
    // 0.0 == -0.0 holds, so the line above cannot see a negative zero. "-0" and "-1e-400" are the
    // kind of text that would give one.
    EXPECT_FALSE(std::signbit(value) && value == 0) << "zero must not be negative";
}

// Leading white space is skipped, and either a comma or a point starts the fraction. The first
// character that cannot continue the number ends it: "1.000,5" stops at the comma and gives 1, and
// "2e+" gives 2 because no exponent digits follow. Text with no number at its start gives 0. INF
// counts only in capitals and after a sign.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest, ::testing::Values(
    ParseCase{"", 0}, ParseCase{"   12", 12}, ParseCase{"\t\n\v\f\r 3", 3},
    ParseCase{"12abc", 12}, ParseCase{"abc", 0}, ParseCase{"1,5", 1.5}, ParseCase{"-0,25", -0.25},
    ParseCase{"1,5,3", 1.5}, ParseCase{"1.000,5", 1}, ParseCase{"1 000", 1}, ParseCase{".5", 0.5},
    ParseCase{"5.", 5}, ParseCase{".", 0}, ParseCase{"+", 0}, ParseCase{"-", 0}, ParseCase{"2e3", 2000},
    ParseCase{"2E-3", 0.002}, ParseCase{"2e", 2}, ParseCase{"2e+", 2}, ParseCase{"0x1A", 0},
    ParseCase{"+INF", Inf}, ParseCase{"+INFINITY", Inf}, ParseCase{"-INF", -Inf}, ParseCase{"INF", 0},
    ParseCase{"+inf", 0}, ParseCase{"1e400", Inf}, ParseCase{"-1e400", -Inf}, ParseCase{"1e-400", 0}, ParseCase{"-1e-400", 0}, ParseCase{"-105e-32400000", 0},
    ParseCase{"\xC2\xA0" "5", 0}, ParseCase{"1\xD0\xB5" "5", 1}, ParseCase{"-0", 0},
    ParseCase{"0e5000", 0}, ParseCase{"9e4933", Inf}, ParseCase{"1e-5000", 0},
    ParseCase{"0.1", 0.1}, ParseCase{"1.15", 1.15}, ParseCase{"6.3", 6.3},
    ParseCase{"0.000000000000000000000000000001", 1e-30},
    // Digits past the 19th are dropped, not rounded, but still place the point.
    ParseCase{"12345678901234567891", 12345678901234567890.0},
    ParseCase{"00012.50", 12.5}, ParseCase{"1.7976931348623157e308", 1.7976931348623157e308},
    ParseCase{"1.7976931348623159e308", 1.7976931348623157e308},  // above the largest double, below 2^1024
    // Below the smallest double reads as 0 rather than rounding up to it.
    ParseCase{"5e-324", 4.9406564584124654e-324}, ParseCase{"4.9e-324", 0}, ParseCase{"-4.9e-324", 0},
    ParseCase{"4e-324", 0}, ParseCase{"1e-323", 9.8813129168249309e-324}, ParseCase{"-1e-323", -9.8813129168249309e-324},
    // The largest 19-digit significand at the largest power that cannot leave
    // the double range, and just beyond it.
    ParseCase{"9999999999999999999e289", 1e308}, ParseCase{"-9999999999999999999e289", -1e308},
    ParseCase{"18e307", Inf}, ParseCase{"179769313486231586e291", 1.7976931348623157e308},
    // Ties between two doubles go to the even one.
    ParseCase{"9007199254740993", 9007199254740992.0}, ParseCase{"9007199254740995", 9007199254740996.0},
    ParseCase{"4503599627370496,5", 4503599627370496.0}, ParseCase{"-4503599627370497.5", -4503599627370498.0},
    // Rounded to the extended format first and then to a double, some texts
    // read one unit in the last place away from the double nearest to them.
    ParseCase{"491e-8", 4.9100000000000004e-06}, ParseCase{"0,00000491", 4.9100000000000004e-06},
    ParseCase{"-8033e-9", -8.0329999999999992e-06}, ParseCase{"2088331e22", 2.0883309999999998e+28},
    // Long digit strings, the dropped digits before and after the point.
    ParseCase{"12345678901234567890123e-4", 1.2345678901234568e+18},
    ParseCase{"0,1234567890123456789999", 0.12345678901234568},
    ParseCase{"1234,5678901234567899999e3", 1234567.8901234567},
    ParseCase{"99999999999999999999999e-3", 1e20}));

struct LongTextCase {
    const char* name;
    std::string text;
    double value;
};

// The written exponent alone decides beyond +-4932, whatever the digits
// before it make of the number; within it, the digits count.
TEST(ParseNumber, WrittenExponentAtTheExtendedLimits) {
    // The zeros nearly cancel the exponent: the 1 stands at the 4941st decimal place, so with
    // e4932 the number is 10^-9, and 1 with 4940 zeros and e-4932 is 10^8.
    const std::string manyZeros(4940, '0');
    const LongTextCase cases[] = {
        {"tiny digits, largest exponent", "0." + manyZeros + "1e4932", 1.0000000000000001e-09},
        {"tiny digits, exponent beyond", "0." + manyZeros + "1e4933", Inf},
        {"huge digits, smallest exponent", "1" + manyZeros + "e-4932", 1e8},
        {"huge digits, exponent beyond", "1" + manyZeros + "e-4933", 0},
    };
    // The case's name goes into the message because the text itself is thousands of characters
    // long.
    for (const LongTextCase& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.name;
}

// NaN is unequal even to itself, so isnan has to be asked. As with INF, the word counts only after
// a sign, and whatever follows it is ignored.
TEST(ParseNumber, NanAfterExplicitSign) {
    EXPECT_TRUE(std::isnan(ParseNumber("+NAN")));
    EXPECT_TRUE(std::isnan(ParseNumber("-NANx")));
    EXPECT_EQ(ParseNumber("NAN"), 0);
}

// The largest extended number is about 1.19e4932. 9e4932 and 12e4931 = 1.2e4932 exceed it although
// their written exponents are within the limit, and they throw. 1e4932 still fits the extended
// format and becomes infinite only as a double.
TEST(ParseNumber, BeyondExtendedRangeOverflows) {
    EXPECT_THROW(ParseNumber("9e4932"), EOverflow);
    EXPECT_THROW(ParseNumber("-12e4931"), EOverflow);
    EXPECT_EQ(ParseNumber("1e4932"), Inf);
}

struct RoundCase {
    double value;
    // The power of ten of the last place kept: -2 keeps hundredths, 0 units, and 1 tens, so that
    // 125 becomes 130.
    int digit;
    const char* printed;
};

class RoundToDigitsTest : public ::testing::TestWithParam<RoundCase> {};

// The half is judged on the binary value. 2.675 is stored slightly below the decimal and gives
// 2.67, 2.345 slightly above and gives 2.35, while 0.125 is exact, a true tie, and goes away from
// zero to 0.13.
TEST_P(RoundToDigitsTest, RoundsHalfAwayFromZeroOnStoredValue) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(FormatNumber(RoundToDigits(c.value, c.digit)), c.printed) << c.value << " at " << c.digit;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToDigitsTest, ::testing::Values(
    RoundCase{2.675, -2, "2.67"}, RoundCase{1.115, -2, "1.11"}, RoundCase{2.345, -2, "2.35"},
    RoundCase{0.125, -2, "0.13"}, RoundCase{-0.125, -2, "-0.13"}, RoundCase{1234.5678, -2, "1234.57"},
    RoundCase{0.0005, -3, "0.001"}, RoundCase{2.5, 0, "3"}, RoundCase{-2.5, 0, "-3"},
    RoundCase{-0.4, 0, "0"}, RoundCase{9.2e16, -2, "9.2E16"}, RoundCase{545.45, 0, "545"},
    RoundCase{-60.6, 0, "-61"}, RoundCase{1.9 * 1.15, -2, "2.18"}, RoundCase{125, 1, "130"}));

// FormatNumber prints both zeros as "0", so the table above cannot show the sign; the value itself
// is examined here.
TEST(RoundToDigits, NegativeRoundingToZeroIsPositiveZero) {
    EXPECT_FALSE(std::signbit(RoundToDigits(-0.4, 0).Value()));
}

TEST(RoundToDigits, UnroundableValuesAreInvalid) {
    // The cases straddle the point where the value, scaled so that the last kept place is the
    // unit, passes 2^63, about 9.22e18. 9.3e16 at hundredths scales to 9.3e18 and throws, while
    // 9.2e16 in the table above still rounds.
    for (double value : {9.3e16, -9.3e16, Inf, -Inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(RoundToDigits(value, -2), EInvalidOp) << value;
    }
    EXPECT_THROW(RoundToDigits(9.3e18, 0), EInvalidOp);
    EXPECT_THROW(RoundToDigits(9.3e15, -3), EInvalidOp);
    EXPECT_NO_THROW(RoundToDigits(9.2e18, 0));
}

struct FormatCase {
    long double value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// Plain notation runs from 0.0001 to below 1E15; outside it the exponent is written without a plus
// sign or padding. Fifteen digits also hide binary noise: 0.1 + 0.2 prints as 0.3.
TEST_P(FormatNumberTest, ShortestWithFifteenDigits) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberTest, ::testing::Values(
    FormatCase{100, "100"}, FormatCase{0.5, "0.5"}, FormatCase{-2.5, "-2.5"},
    FormatCase{0.0001, "0.0001"}, FormatCase{0.00001, "1E-5"}, FormatCase{0.000012345, "1.2345E-5"},
    FormatCase{1.5e-7, "1.5E-7"}, FormatCase{123456789012345.0L, "123456789012345"},
    FormatCase{1e15L, "1E15"}, FormatCase{1234567890123456.0L, "1.23456789012346E15"},
    FormatCase{1e20L, "1E20"}, FormatCase{1.0L / 3, "0.333333333333333"},
    FormatCase{2.0L / 3, "0.666666666666667"}, FormatCase{0.1 + 0.2, "0.3"}, FormatCase{12.345, "12.345"},
    FormatCase{99999.99999, "99999.99999"}, FormatCase{0.0L, "0"}, FormatCase{-0.0L, "0"},
    FormatCase{std::numeric_limits<long double>::infinity(), "INF"},
    FormatCase{-std::numeric_limits<long double>::infinity(), "-INF"},
    FormatCase{999999999999999.5L, "1E15"},  // rounding carries into a new leading digit
    FormatCase{0.625, "0.625"}, FormatCase{0.075, "0.075"}, FormatCase{0.001 * 10, "0.01"},
    FormatCase{-1e-300L, "-1E-300"}, FormatCase{1e4000L, "1E4000"}));

TEST(FormatNumber, NanWhateverItsSign) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

}  // namespace

namespace {

// An independent path to the printed text: the C library's exact 18 digits,
// then the 15-digit rounding done on the decimal string.
std::string ReferenceFormat(long double value) {
    char text[64];
    // One digit before the point and 17 after it. The value must be finite, since the loop below
    // stops only at the 'e'. The sign is taken off here and put back when the output is built.
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
    std::string digits;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    // From here on the exponent counts the digits before the decimal point: 1.2e2 gives 3, and
    // 5e-2 gives -1, meaning one zero between the point and the 5.
    int exponent = std::atoi(p + 1) + 1;
    // The sixteenth digit decides the rounding and must be read before the resize cuts it off.
    bool up = digits[15] >= '5';
    digits.resize(15);
    // The carry moves left only through nines; the first other digit absorbs it and ends the loop.
    for (int i = 14; up && i >= 0; --i) {
        up = digits[i] == '9';
        digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
    }
    // A carry still left means all fifteen digits were nines: 999999999999999.5 becomes a single 1
    // with the exponent raised from 15 to 16, printed as 1E15.
    if (up) {
        digits = "1";
        ++exponent;
    }
    // For zero nothing is found, npos + 1 wraps to 0 and the string becomes empty; the padding
    // below then supplies the one "0".
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string out = value < 0 ? "-" : "";
    // 0.0001 has exponent -3 and 123456789012345 has 15, the two ends of plain notation.
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) return out + "0." + std::string(-exponent, '0') + digits;
        // The test guarantees that the subtraction, done in unsigned arithmetic, does not wrap.
        // 100 is the digit 1 with exponent 3, so two zeros follow.
        if (static_cast<int>(digits.size()) <= exponent) return out + digits + std::string(exponent - digits.size(), '0');
        return out + digits.substr(0, exponent) + "." + digits.substr(exponent);
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + "E" + std::to_string(exponent - 1);
}

TEST(FormatNumber, AgreesWithTheLibraryAcrossTheRange) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<int> exponents(-40, 40);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        long double value = std::ldexp(static_cast<long double>(unit(random)), exponents(random));
        if (i % 3 == 1) value = static_cast<double>(value);             // a held quantity
        // 2^40 is about 1.1e12, so a few draws could pass the bound; below it the value in
        // thousandths stays under 1e15, well inside what RoundToDigits accepts.
        if (i % 3 == 2 && std::fabs(value) < 1e12L) value = RoundToDigits(value, -3).Value();  // a printed value
        ASSERT_EQ(FormatNumber(value), ReferenceFormat(value)) << static_cast<double>(value);
    }
}

}  // namespace

namespace {

// Far beyond the report's magnitudes digits come from unbounded integers;
// compared with the C library where it prints the extended format exactly.
TEST(FormatNumber, AgreesWithTheLibraryOverTheWholeExtendedRange) {
#if LDBL_MANT_DIG != 64
    GTEST_SKIP() << "the reference prints long double, which is not the extended format here";
#endif
    std::mt19937_64 random(4932);
    for (int i = 0; i < 20000; ++i) {
        // Setting the top bit gives a significand between 2^63 and 2^64, which uses all 64 bits of
        // the format and converts without rounding.
        auto significand = static_cast<long double>(random() | (std::uint64_t{1} << 63));
        // The remainder is cast to int first because the subtraction would wrap in unsigned
        // arithmetic. Taking off 63 allows for the significand's size: the leading bit lands
        // between 2^-16350 and 2^16349, inside the normal range.
        int exponent = static_cast<int>(random() % 32700) - 16350 - 63;
        long double value = std::ldexp(i % 2 ? -significand : significand, exponent);
        ASSERT_EQ(FormatNumber(value), ReferenceFormat(value)) << static_cast<double>(value);
    }
}

}  // namespace
