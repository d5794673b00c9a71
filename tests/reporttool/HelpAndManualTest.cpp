// The help and the manual page: templates filled from the tables.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/OrderSettingFields.h"
#include "calc/SettingText.h"
#include "reporttool/ManualPage.h"
#include "reporttool/TextTemplate.h"
#include "reporttool/UsageText.h"
#include "tests/CaseName.h"

namespace {

struct FillCase {
    const char* name;
    std::string_view text;
    std::string_view filled;
};

const reporttool::TemplateValues Values = {{"count", "5"}, {"range x", "0 to 1"}, {"empty", ""}};

// JSON in the help's examples has single braces, which stay as they are.
const FillCase FillCases[] = {
    {"NoPlaceholder", "a line\n", "a line\n"},
    {"OnePlaceholder", "at most {{count}} blocks", "at most 5 blocks"},
    {"NameWithASpace", "x {{range x}}, {{count}}{{count}}", "x 0 to 1, 55"},
    {"EmptyValue", "[{{empty}}]", "[]"},
    {"JsonKeptAsItIs", "{\"report\":[...],\"figures\":{\"a\":{{count}}}}", "{\"report\":[...],\"figures\":{\"a\":5}}"},
};

class FillTemplateTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTemplateTest, ReplacesEveryPlaceholder) {
    EXPECT_EQ(reporttool::FillTemplate(GetParam().text, Values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Templates, FillTemplateTest, testing::ValuesIn(FillCases), CaseName<FillCase>);

// A template never leaves a placeholder in what a user reads.
TEST(FillTemplate, RefusesAPlaceholderItCannotFill) {
    EXPECT_THROW(reporttool::FillTemplate("at most {{cuont}}", Values), std::logic_error);
    EXPECT_THROW(reporttool::FillTemplate("at most {{count", Values), std::logic_error);
}

TEST(UsageText, HoldsNoPlaceholderAndEverySettingsWords) {
    const std::string usage = reporttool::UsageText();
    EXPECT_EQ(usage.find("{{"), std::string::npos);
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        EXPECT_NE(usage.find("  " + std::string(field.name) + ", "), std::string::npos) << field.name;
    const calc::OrderSettingField& rebar = *calc::OrderSettingByName("rebar_diameter_mm");
    EXPECT_NE(usage.find("  rebar_diameter_mm, number:\n      " + calc::SettingHelp(rebar) + "\n"), std::string::npos);
}

struct ManualCase {
    const char* name;
    std::string_view pageTemplate;
    std::string_view holds;
};

// The manual's entries as roff: a minus written \-, the settings' entries
// ending in ";" but the last, each number of a line of several numbers an
// entry of its own with that number in italics.
const ManualCase ManualCases[] = {
    {"FactWithAMinus", "from {{whole_lowest}}", "from \\-2147483648"},
    {"FirstSetting", "{{order_settings}}", ".TP\n.B reserve_percent\nreserve added to the blocks and the dry mix, % (5);\n"},
    {"LastSettingEndsTheList", "{{order_settings}}", ".B rebar_price_rub_t\nprice of rebar, roubles per tonne (0)."},
    {"HyphenInASetting", "{{order_settings}}", "thickness of the U\\-block's sides and bottom, m, above 0 and up to 0.5"},
    {"MiddleNumberOfALine", "{{figures}}", ".TP\n.B block_width_m\nРазмер блока: Nх\\fIN\\fPхN м"},
    {"HyphenInAFigureLine", "{{order_figures}}", ".B order_lintel_u_blocks\nU\\-блоков на перемычки: \\fIN\\fP шт"},
    {"SettingRange", "rebar_diameter_mm {{range rebar_diameter_mm}}", "rebar_diameter_mm 6 to 40"},
};

class ManualPageTest : public testing::TestWithParam<ManualCase> {};

TEST_P(ManualPageTest, FormsTheEntry) {
    const std::string page = reporttool::ManualPage(GetParam().pageTemplate);
    EXPECT_NE(page.find(GetParam().holds), std::string::npos) << page;
}

INSTANTIATE_TEST_SUITE_P(Entries, ManualPageTest, testing::ValuesIn(ManualCases), CaseName<ManualCase>);

}  // namespace
