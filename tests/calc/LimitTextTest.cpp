// Refusal texts that state limits say them as the report prints numbers.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/LimitText.h"
#include "tests/CaseName.h"

namespace {

struct LimitCase {
    const char* name;
    // Each {} takes the next value of limits in order: "от {} до {} мм" with 6 and 40 gives "от 6
    // до 40 мм". Values left over are ignored.
    const char* pattern;
    std::vector<double> limits;
    std::string text;
};

const LimitCase LimitCases[] = {
    {"whole number", "больше {} блоков", {10000}, "больше 10000 блоков"},
    {"two limits in order", "от {} до {} мм", {6, 40}, "от 6 до 40 мм"},
    {"zero and one", "от {} до {} м", {0, 1}, "от 0 до 1 м"},
    {"fraction", "не больше {} м", {0.5}, "не больше 0.5 м"},
    {"fraction not exact in binary", "{}", {11.7}, "11.7"},
    {"large whole number in full", "{}", {1e9}, "1000000000"},
    {"limits beyond the marks unused", "без чисел", {1, 2}, "без чисел"},
    {"limit at the very end", "до {}", {20}, "до 20"},
};

class LimitTexts : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTexts, SayTheLimitAsTheReportPrintsIt) {
    // The whole string is compared, so an exponent for 1e9 or stray binary digits after 11.7 would
    // fail the case.
    EXPECT_EQ(calc::WithLimits(GetParam().pattern, GetParam().limits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, LimitTexts, testing::ValuesIn(LimitCases), CaseName<LimitCase>);

TEST(LimitText, MoreMarksThanLimitsIsAProgrammingSlip) {
    // One limit for two marks: the first {} could take 1, the second has nothing to take.
    const std::vector<double> one{1};
    // Exceptions derived from std::logic_error, such as std::out_of_range, pass too.
    EXPECT_THROW(calc::WithLimits("от {} до {}", one), std::logic_error);
}

}  // namespace
