// A house of several wall groups as the report tool answers it: each
// group's report as the group gives alone, the house's totals, and the
// refusals of what a house has not yet.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/ReportLine.h"
#include "reporttool/EstimateJson.h"
#include "reporttool/HouseAnswer.h"
#include "reporttool/OneGroupReport.h"
#include "reporttool/ReportOutcome.h"
#include "tests/CaseName.h"
#include "tests/HouseExample.h"

namespace {

using nlohmann::json;
using reporttool::HouseAnswer;

// Each call builds a new estimate, so a test can change its copy without touching another's. The
// assignment replaces the group a new estimate starts with, and the order fixes the indexes the
// tests use: 0 ground floor, 1 partitions, 2 attic.
calc::Estimate ExampleHouse() {
    calc::Estimate estimate;
    estimate.groups = {GroundFloor(), Partitions(), Attic()};
    return estimate;
}

// The report tool's answer for the group's inputs alone, as the window
// would show it.
reporttool::ReportOutcome WindowOutcome(const calc::WallGroup& group) {
    // Only the inputs are passed on. The group's kind, gable shape and ring beam are left out, so
    // the result is comparable only for a group that keeps the window's own choices there, as the
    // ground floor does.
    return reporttool::CalculateOutcome(group.input);
}

// Ends every line with a line feed, the last one too, so the result can be matched as a prefix of
// the house's text.
std::string TextOf(const std::vector<calc::ReportLine>& lines) {
    std::string text;
    for (const std::string& line : calc::LineTexts(lines)) text += line + '\n';
    return text;
}

TEST(HouseAnswer, TextHasEachGroupUnderItsNameThenTheTotals) {
    const calc::Estimate house = ExampleHouse();
    const std::string text = HouseAnswer(house, false, false).Text();
    const std::string ground = "Группа стен «Первый этаж», этаж 1\n\n" + TextOf(WindowOutcome(GroundFloor()).lines);
    EXPECT_TRUE(text.starts_with(ground)) << text;
    const std::size_t partitions = text.find("Группа стен «Перегородки», этаж 1\n\nДлина стен: 20 м\n");
    const std::size_t attic = text.find("Группа стен «Мансарда», этаж 2\n\n");
    const std::size_t totals = text.find("Итого по дому:");
    // The prefix check puts the ground floor's text at 0 to size - 1, so the next heading must
    // start at size or later.
    EXPECT_LT(ground.size() - 1, partitions);
    EXPECT_LT(partitions, attic);
    EXPECT_LT(attic, totals);
    // A heading that is not found gives npos, the largest value, which fails as the left side of
    // the next comparison. The totals are never on the left, so they need this check of their own.
    EXPECT_NE(totals, std::string::npos);
    EXPECT_EQ(text.find("Заказ"), std::string::npos);
    EXPECT_FALSE(HouseAnswer(house, false, false).Fault());
}

// Both refusals stand after the rest of the text, the order's first, each set off by a blank line;
// in JSON each has its own key.
TEST(HouseAnswer, OrderAndCheckAreRefusedForAHouse) {
    const std::string text = HouseAnswer(ExampleHouse(), true, true).Text();
    EXPECT_TRUE(text.ends_with("\n\nЗаказ не составлен: заказ для дома из нескольких групп стен пока не составляется\n\n"
                               "Теплозащита не рассчитана: проверка дома из нескольких групп стен пока не выполняется\n"))
        << text;
    const json answer = json::parse(HouseAnswer(ExampleHouse(), true, true).Json());
    EXPECT_TRUE(answer["order"]["refusal"].get<std::string>().starts_with("Заказ не составлен: "));
    EXPECT_TRUE(answer["thermal"]["refusal"].get<std::string>().starts_with("Теплозащита не рассчитана: "));
}

TEST(HouseAnswer, JsonHasEachGroupsFiguresAndTheHousesByBlockType) {
    const json answer = json::parse(HouseAnswer(ExampleHouse(), false, false).Json());
    ASSERT_EQ(answer["groups"].size(), 3u);
    const json& ground = answer["groups"][0];
    EXPECT_EQ(ground["name"], "Первый этаж");
    EXPECT_EQ(ground["kind"], "outline");
    EXPECT_EQ(ground["floor"], 1);
    // The same group answered alone is the yardstick, so the test holds no figures that would need
    // updating with the calculation.
    const json alone = json::parse(reporttool::EstimateJson(WindowOutcome(GroundFloor()), true));
    EXPECT_EQ(ground["report"], alone["report"]);
    EXPECT_EQ(ground["figures"], alone["figures"]);
    EXPECT_EQ(answer["groups"][1]["kind"], "walls");
    EXPECT_EQ(answer["groups"][2]["floor"], 2);

    const json& house = answer["house"];
    // The attic's "625,0" block is the ground floor's: two types in all.
    ASSERT_EQ(house["block_types"].size(), 2u);
    // The ground floor's type comes first and the partitions' second, the order in which the
    // groups bring them in.
    EXPECT_EQ(house["block_types"][0]["house_block_length_m"], 0.625);
    EXPECT_EQ(house["block_types"][1]["house_block_width_m"], 0.1);
    EXPECT_TRUE(house["figures"].contains("house_total_weight_kg"));
    EXPECT_TRUE(house["figures"].contains("house_foundation_load_kg_cm2"));
    // Figures that belong to one block type appear under block_types only; a house-wide value
    // would mix blocks of different sizes.
    for (const auto& [name, value] : house["figures"].items()) EXPECT_FALSE(name.starts_with("house_block")) << name;
    EXPECT_FALSE(house.contains("refusal"));
}

TEST(HouseAnswer, AGroupsFaultIsNamedAndTheTotalsRefused) {
    calc::Estimate house = ExampleHouse();
    // A zero wall thickness makes this one group fail, while the groups around it stay good.
    house.groups[1].input.ComboBox_WallThickness = "0";
    const HouseAnswer answer(house, false, false);
    // Stops the test here when there is no fault, since the next line dereferences it.
    ASSERT_TRUE(answer.Fault());
    EXPECT_TRUE(answer.Fault()->starts_with("«Перегородки»: ")) << *answer.Fault();
    const json figures = json::parse(answer.Json());
    EXPECT_TRUE(figures["groups"][1].contains("error"));
    EXPECT_TRUE(figures["house"].contains("refusal"));
}

struct WindowCase {
    const char* name;
    // Applied to an estimate with the start values, so a case states only what differs from them.
    std::function<void(calc::Estimate&)> change;
    bool window;
};

class WindowEstimate : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowEstimate, OnlyOneOutlineWithTriangleGablesAndItsRingBeamIsOneReport) {
    calc::Estimate estimate;
    GetParam().change(estimate);
    // WhyNotOneGroupReport gives a reason when the estimate needs the house answer and nothing
    // when one report will do, hence the negation.
    EXPECT_EQ(!reporttool::WhyNotOneGroupReport(estimate), GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowEstimate,
    testing::Values(WindowCase{"start values", [](calc::Estimate&) {}, true},
                    WindowCase{"renamed, on another floor", [](calc::Estimate& e) {
                                   e.groups[0].name = "Дом";
                                   e.groups[0].floor = 3;
                               }, true},
                    WindowCase{"walls", [](calc::Estimate& e) { e.groups[0].kind = calc::WallGroupKind::Walls; }, false},
                    WindowCase{"trapezoid gables",
                               [](calc::Estimate& e) { e.groups[0].gableShape = calc::GableShape::Trapezoid; }, false},
                    WindowCase{"no ring beam", [](calc::Estimate& e) { e.groups[0].ringBeam = false; }, false},
                    WindowCase{"two groups", [](calc::Estimate& e) { e.groups.push_back(Partitions()); }, false}),
    CaseName<WindowCase>);

}  // namespace
