// What the help and the manual say of each setting, formed from its row.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/CaseName.h"
#include "calc/OrderSettingFields.h"
#include "calc/SettingText.h"
#include "calc/ThermalSettingFields.h"

namespace {

struct NumberCase {
    const char* name;
    double number;
    std::string_view text;
};

// Bounds are written in full, as the window's box shows them: never in an
// exponent form, never with trailing zeros.
const NumberCase NumberCases[] = {
    {"Thousandth", 0.001, "0.001"},
    {"HighestPrice", calc::HighestPrice, "1000000000"},
    {"MostBlocksOnPallet", calc::MostBlocksOnPallet, "10000"},
    {"Fraction", 11.7, "11.7"},
    {"Negative", -60.0, "-60"},
    {"Zero", 0.0, "0"},
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, IsTheShortestFixedText) {
    EXPECT_EQ(calc::NumberText(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberTextTest, testing::ValuesIn(NumberCases), CaseName<NumberCase>);

// A slip in any row's words (a placeholder misspelt, {start} for a setting
// that starts absent) would throw when the help is printed.
TEST(SettingHelp, EveryRowsWordsAreFilled) {
    for (bool manual : {false, true}) {
        for (const calc::OrderSettingField& field : calc::OrderSettingFields)
            EXPECT_EQ(calc::SettingHelp(field, manual).find_first_of("{}"), std::string::npos) << field.name;
        for (const calc::ThermalSettingField& field : calc::ThermalSettingFields)
            EXPECT_EQ(calc::SettingHelp(field, manual).find_first_of("{}"), std::string::npos) << field.name;
    }
}

// The numbers come from the row and the start value from the settings'
// own start, so that changing a limit in its row changes the help.
TEST(SettingHelp, TakesTheRowsNumbers) {
    calc::OrderSettingField rebar = *calc::OrderSettingByName("rebar_diameter_mm");
    rebar.highest = 41;
    EXPECT_EQ(calc::SettingHelp(rebar), "rebar diameter, mm, 6 to 41 (12)");
    EXPECT_EQ(calc::RangeText(rebar), "6 to 41");
    const calc::ThermalSettingField& conditions = *calc::ThermalSettingByName("conditions");
    EXPECT_EQ(calc::SettingHelp(conditions), "operating conditions of the wall, A or B (B)");
}

// The manual's fuller words where a row has them, the help's elsewhere.
TEST(SettingHelp, ManualTakesTheFullerWords) {
    const calc::OrderSettingField& bagPrice = *calc::OrderSettingByName("bag_price_rub");
    EXPECT_EQ(calc::SettingHelp(bagPrice), "price of one bag of dry mix, roubles (0)");
    EXPECT_EQ(calc::SettingHelp(bagPrice, true), "price of one bag, roubles (0)");
    const calc::OrderSettingField& rebar = *calc::OrderSettingByName("rebar_diameter_mm");
    EXPECT_EQ(calc::SettingHelp(rebar, true), calc::SettingHelp(rebar));
}

struct SlipCase {
    const char* name;
    std::string_view help;
};

const SlipCase SlipCases[] = {
    {"UnknownPlaceholder", "a setting, {highst}"},
    {"StartOfAnAbsentSetting", "blocks on one pallet ({start})"},
    {"PlaceholderLeftOpen", "from {lowest to 10"},
};

class SettingHelpSlipTest : public testing::TestWithParam<SlipCase> {};

TEST_P(SettingHelpSlipTest, Throws) {
    calc::OrderSettingField field = *calc::OrderSettingByName("blocks_per_pallet");
    field.help = GetParam().help;
    EXPECT_THROW(calc::SettingHelp(field), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Slips, SettingHelpSlipTest, testing::ValuesIn(SlipCases), CaseName<SlipCase>);

}  // namespace
