// A house of several wall groups as the report tool answers it: each
// group's report as the group gives alone, the house's totals, its order
// and each outline group's heat-protection check, in text, json and csv.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/ReportLine.h"
#include "reporttool/EstimateJson.h"
#include "reporttool/HouseAnswer.h"
#include "reporttool/HouseCsv.h"
#include "reporttool/OneGroupReport.h"
#include "reporttool/ReportOutcome.h"
#include "tests/CaseName.h"
#include "tests/HouseExample.h"

namespace {

using nlohmann::json;
using reporttool::HouseAnswer;

// The order of the groups matters to the tests below, which reach them by index: 0 is the ground
// floor, 1 the partitions, 2 the attic. A fault is planted in groups[1] for this reason.
calc::Estimate ExampleHouse() {
    calc::Estimate estimate;
    estimate.groups = {GroundFloor(), Partitions(), Attic()};
    return estimate;
}

// The report tool's answer for the group's inputs alone, as the window
// would show it.
reporttool::ReportOutcome WindowOutcome(const calc::WallGroup& group) {
    // Only the input fields go in. The group's name, floor and kind don't reach this calculation,
    // so its lines carry no heading and the caller adds one.
    return reporttool::CalculateOutcome(group.input);
}

// The last text gets its line feed too, so blocks can be joined directly, and one more "\n"
// between two of them makes a blank line.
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
    // Each heading must start after the one before it, the first at or past the end of the ground
    // floor's text. A heading not found gives npos, the largest size_t, which fails the comparison
    // where it stands on the left. The totals stand only on the right, so they need the check
    // against npos of their own.
    EXPECT_LT(ground.size() - 1, partitions);
    EXPECT_LT(partitions, attic);
    EXPECT_LT(attic, totals);
    EXPECT_NE(totals, std::string::npos);
    // Neither the order nor the check was asked for, so even a refusal of the order, which starts
    // with the same word, would fail here.
    EXPECT_EQ(text.find("Заказ"), std::string::npos);
    EXPECT_FALSE(HouseAnswer(house, false, false).Fault());
}

calc::Estimate ExampleHouseInMoscow() {
    calc::Estimate estimate = ExampleHouse();
    estimate.thermal.town = "Москва";
    estimate.thermal.conductivity = 0.12;
    return estimate;
}

// After the totals the order as the one group's follows its report, then
// a blank line and each outline group's check under its heading, the
// partitions having none.
TEST(HouseAnswer, TextHasTheOrderThenEachOutlineGroupsCheck) {
    const calc::Estimate house = ExampleHouseInMoscow();
    const calc::HouseReport report = calc::CalculateHouse(house);
    const calc::HouseThermalAnswer thermal = calc::CalculateHouseThermal(house, report);
    // These entries are the outline groups alone, so index 1 is the attic here, not the partitions
    // as in the estimate. The assertion stops the test before the indexing below could run past
    // the end.
    ASSERT_EQ(thermal.groups.size(), 2u);
    // The expected text is put together from the plain answer and the calculations themselves, so
    // it follows any change in their wording. A "\n" is added before each check's heading but not
    // before the order, whose blank line must come from the joined texts; the search for "\n\n"
    // further down holds that in place.
    const std::string expected = HouseAnswer(house, false, false).Text() +
                                 TextOf(calc::CalculateHouseOrder(house, report).lines) +
                                 "\nГруппа стен «Первый этаж», этаж 1\n\n" + TextOf(thermal.groups[0].answer.lines) +
                                 "\nГруппа стен «Мансарда», этаж 2\n\n" + TextOf(thermal.groups[1].answer.lines);
    const std::string text = HouseAnswer(house, true, true).Text();
    EXPECT_EQ(text, expected);
    EXPECT_NE(text.find("\n\nЗаказ материалов на дом:\n\nБлок: 0.625х0.3х0.25 м\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nИтого по заказу: "), std::string::npos);
    // With no order in between, the first check follows the last line of the totals after one
    // blank line.
    EXPECT_TRUE(HouseAnswer(house, false, true).Text().ends_with(
        "Нагрузка на фундамент от наружных стен: 0.326 кг/см2\n\nГруппа стен «Первый этаж», этаж 1\n\n" +
        TextOf(thermal.groups[0].answer.lines) + "\nГруппа стен «Мансарда», этаж 2\n\n" +
        TextOf(thermal.groups[1].answer.lines)));
}

TEST(HouseAnswer, JsonHasTheOrderByBlockTypeAndTheCheckByGroup) {
    const json answer = json::parse(HouseAnswer(ExampleHouseInMoscow(), true, true).Json());
    const json& order = answer["order"];
    EXPECT_EQ(order["report"][0], "Заказ материалов на дом:");
    EXPECT_EQ(order["report"].back(), "Итого по заказу: 261600 р");
    ASSERT_EQ(order["block_types"].size(), 2u);
    // 1066 and 344 blocks with 5 % in whole pallets of 38 and 120 (docs/house.md).
    EXPECT_EQ(order["block_types"][0]["house_order_block_count"], 1140);
    // Both counts apply the reserve before rounding up to pallets. 1066 blocks with 5 % are
    // 1119.3, or 29.5 pallets of 38, so 30 pallets and 1140 blocks. 344 are 361.2, just over three
    // pallets of 120, so four and 480; without the reserve three would do.
    EXPECT_EQ(order["block_types"][1]["house_order_block_count"], 480);
    EXPECT_EQ(order["block_types"][1]["house_order_block_width_m"], 0.1);
    EXPECT_EQ(order["figures"]["house_order_bag_count"], 247);
    EXPECT_EQ(order["figures"]["house_order_ring_beam_u_blocks"], 116);
    // Figures of a single block type belong in block_types, where each type has its own. Among the
    // figures of the whole order they would not say which type they mean.
    for (const auto& [name, value] : order["figures"].items())
        EXPECT_FALSE(name.starts_with("house_order_block")) << name;
    EXPECT_FALSE(order.contains("refusal"));

    const json& groups = answer["thermal"]["groups"];
    // The partitions get no entry at all, not even a refusal, so the attic moves up to index 1.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]["name"], "Первый этаж");
    EXPECT_EQ(groups[1]["name"], "Мансарда");
    EXPECT_EQ(groups[1]["floor"], 2);
    EXPECT_EQ(groups[1]["figures"]["thermal_needed_thickness_mm"], 340);
    EXPECT_FALSE(groups[1].contains("refusal"));
    // A refusal can stand at two levels: here for the whole check, or inside one group's entry, as
    // the case below shows.
    EXPECT_FALSE(answer["thermal"].contains("refusal"));

    // Without the conductivity a group's answer stops at the norm and says so.
    calc::Estimate withoutConductivity = ExampleHouseInMoscow();
    withoutConductivity.thermal.conductivity.reset();
    const json unanswered = json::parse(HouseAnswer(withoutConductivity, false, true).Json());
    const json& ground = unanswered["thermal"]["groups"][0];
    EXPECT_TRUE(ground["figures"].contains("thermal_required_r"));
    // On a const json, operator[] with a missing key and back() on an empty array are undefined,
    // so both are ruled out before the next line uses them.
    ASSERT_TRUE(ground.contains("refusal") && !ground["report"].empty()) << ground;
    EXPECT_EQ(ground["refusal"], ground["report"].back());
}

TEST(HouseAnswer, RefusedOrderAndCheckAreTheirRefusalAlone) {
    calc::Estimate faulted = ExampleHouse();
    // A wall thickness of zero makes the partitions' own calculation fail, and one failed group is
    // enough to refuse the order for the whole house.
    faulted.groups[1].input.ComboBox_WallThickness = "0";
    const std::string refusal = "Заказ не составлен: «Перегородки»: отчет прерван ошибкой расчета";
    EXPECT_TRUE(HouseAnswer(faulted, true, false).Text().ends_with("\n\n" + refusal + "\n"));
    const json order = json::parse(HouseAnswer(faulted, true, false).Json())["order"];
    // Comparing the whole object shows that the refusal is its only key, with no report, figures
    // or block types beside it.
    EXPECT_EQ(order, json({{"refusal", refusal}}));

    // A house of partitions alone can still be ordered, so the order is complete while the check
    // is refused. The two are decided separately.
    calc::Estimate walls;
    walls.groups = {Partitions()};
    const std::string noOuterWalls = "Теплозащита не рассчитана: в доме нет группы наружных стен";
    EXPECT_TRUE(HouseAnswer(walls, true, true).Text().ends_with("Итого по заказу: 33600 р\n\n" + noOuterWalls + "\n"));
    const json thermal = json::parse(HouseAnswer(walls, false, true).Json())["thermal"];
    EXPECT_EQ(thermal, json({{"refusal", noOuterWalls}}));
}

// RFC 4180 fields of one record without its line end.
std::vector<std::string> Fields(const std::string& record) {
    // Starting with one empty field makes a record of n unquoted commas give n + 1 fields, so an
    // empty cell at the end is kept.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        // A doubled quote inside a quoted field stands for one quote, so "a""b",c gives a"b and c.
        // This must be tested before the single quote below, which would take the pair for an end
        // and a new start and lose the character.
        if (c == '"' && quoted && i + 1 < record.size() && record[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The table's rows as maps of column to cell.
std::vector<std::map<std::string, std::string>> Table(const std::string& csv) {
    std::vector<std::vector<std::string>> records;
    // A record counts only once its CR LF is found, so a last line without one would be missing
    // from the rows. The split comes before quotes are looked at, so it suits only cells that hold
    // no CR LF.
    for (std::size_t start = 0, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        records.push_back(Fields(csv.substr(start, end - start)));
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        // A record of the wrong length is reported but doesn't end the parsing; the loop below
        // stops at the shorter of record and header, so neither is read past its end.
        EXPECT_EQ(records[r].size(), records[0].size()) << r;
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t c = 0; c < records[r].size() && c < records[0].size(); ++c) row[records[0][c]] = records[r][c];
    }
    return rows;
}

TEST(HouseAnswer, CsvHasARowPerGroupPerBlockTypeAndForTheHouse) {
    const auto rows = Table(reporttool::HouseCsv(HouseAnswer(ExampleHouseInMoscow(), true, true)).Text());
    ASSERT_EQ(rows.size(), 6u);
    const char* parts[] = {"group", "group", "group", "block_type", "block_type", "house"};
    // at() throws for a column that isn't there, so an expected "" further down means a column
    // that is present with an empty cell, not a missing one.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].at("part"), parts[i]) << i;
    EXPECT_EQ(rows[1].at("name"), "Перегородки");
    EXPECT_EQ(rows[1].at("kind"), "walls");
    EXPECT_EQ(rows[2].at("floor"), "2");
    EXPECT_EQ(rows[0].at("block_count"), "576");
    EXPECT_EQ(rows[0].at("thermal_needed_thickness_mm"), "340");
    EXPECT_EQ(rows[1].at("thermal_required_r"), "");  // no outer wall, no check
    EXPECT_EQ(rows[3].at("house_block_count"), "1066");
    EXPECT_EQ(rows[3].at("house_order_block_count"), "1140");
    // The 480 blocks ordered of this type are 4 pallets of 120.
    EXPECT_EQ(rows[4].at("house_order_pallet_count"), "4");
    // All parts share one header, so a row leaves the columns of the other parts empty.
    EXPECT_EQ(rows[4].at("block_count"), "");
    EXPECT_EQ(rows[5].at("house_total_weight_kg"), "38816.235");
    EXPECT_EQ(rows[5].at("house_order_bag_count"), "247");
    // The column is there because the order was asked for, and it is empty because the order was
    // made.
    EXPECT_EQ(rows[5].at("order_refusal"), "");
    EXPECT_EQ(rows[5].at("house_block_count"), "");

    // Without --order and --thermal their columns are not there at all.
    const auto plain = Table(reporttool::HouseCsv(HouseAnswer(ExampleHouse(), false, false)).Text());
    EXPECT_EQ(plain.front().count("order_refusal"), 0u);
    EXPECT_EQ(plain.front().count("thermal_refusal"), 0u);
}

TEST(HouseAnswer, JsonHasEachGroupsFiguresAndTheHousesByBlockType) {
    const json answer = json::parse(HouseAnswer(ExampleHouse(), false, false).Json());
    ASSERT_EQ(answer["groups"].size(), 3u);
    const json& ground = answer["groups"][0];
    EXPECT_EQ(ground["name"], "Первый этаж");
    EXPECT_EQ(ground["kind"], "outline");
    EXPECT_EQ(ground["floor"], 1);
    // The ground floor's entry must match what the tool answers for that group's inputs alone, so
    // a difference between the house's path and the single report's shows here.
    const json alone = json::parse(reporttool::EstimateJson(WindowOutcome(GroundFloor()), true));
    EXPECT_EQ(ground["report"], alone["report"]);
    EXPECT_EQ(ground["figures"], alone["figures"]);
    EXPECT_EQ(answer["groups"][1]["kind"], "walls");
    EXPECT_EQ(answer["groups"][2]["floor"], 2);

    const json& house = answer["house"];
    // The attic's "625,0" block is the ground floor's: two types in all.
    ASSERT_EQ(house["block_types"].size(), 2u);
    EXPECT_EQ(house["block_types"][0]["house_block_length_m"], 0.625);
    EXPECT_EQ(house["block_types"][1]["house_block_width_m"], 0.1);
    EXPECT_TRUE(house["figures"].contains("house_total_weight_kg"));
    EXPECT_TRUE(house["figures"].contains("house_foundation_load_kg_cm2"));
    for (const auto& [name, value] : house["figures"].items()) EXPECT_FALSE(name.starts_with("house_block")) << name;
    EXPECT_FALSE(house.contains("refusal"));
}

TEST(HouseAnswer, AGroupsFaultIsNamedAndTheTotalsRefused) {
    calc::Estimate house = ExampleHouse();
    house.groups[1].input.ComboBox_WallThickness = "0";
    const HouseAnswer answer(house, false, false);
    ASSERT_TRUE(answer.Fault());
    // The message names the group first, since the fault alone would not tell which of the three
    // caused it.
    EXPECT_TRUE(answer.Fault()->starts_with("«Перегородки»: ")) << *answer.Fault();
    const json figures = json::parse(answer.Json());
    // The groups are still listed after a fault: the faulty one carries its error, and only the
    // totals are refused.
    EXPECT_TRUE(figures["groups"][1].contains("error"));
    EXPECT_TRUE(figures["house"].contains("refusal"));
}

struct WindowCase {
    const char* name;
    // Applied to a freshly built estimate, so each case states only how it differs from the start
    // values.
    std::function<void(calc::Estimate&)> change;
    bool window;
};

class WindowEstimate : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowEstimate, OnlyOneOutlineWithTriangleGablesAndItsRingBeamIsOneReport) {
    // A new estimate must already hold one group, since the cases change groups[0] without adding
    // it.
    calc::Estimate estimate;
    GetParam().change(estimate);
    // The function gives the reason against a single report, so an empty result means that the
    // estimate fits one.
    EXPECT_EQ(!reporttool::WhyNotOneGroupReport(estimate), GetParam().window);
}

// Each refused case changes a single property, so a failing case points to the condition that
// broke. A name or floor of its own doesn't stand in the way.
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
