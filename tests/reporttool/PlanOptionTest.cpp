// The report tool with --plan: the engine's plan after the report in text,
// under "plan" in json, a table of its own in csv; its settings as
// arguments; a house file's plan per group and summed. The plans are worked
// by hand in the engine's tests; here they must arrive whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/CalculateHouse.h"
#include "calc/FormMasonryPlan.h"
#include "calc/CalculateHousePlan.h"
#include "calc/PlanText.h"
#include "estimate/EstimateFile.h"
#include "reporttool/PlanJson.h"
#include "tests/HouseExample.h"
#include "tests/reporttool/PlanToolExamples.h"
#include "RunInProcess.h"
#include "TestFolder.h"

namespace {

using namespace plan_tool_examples;

using nlohmann::json;

calc::OrderSettings NoRingBeam() {
    calc::OrderSettings order;
    order.ringBeam = false;
    return order;
}

std::string WriteFile(const calc::Estimate& estimate, const std::string& name) {
    const std::filesystem::path folder = TestFolder("blockcalc-plan-test");
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << estimate::EstimateFile::Write(estimate);
    return path.string();
}

}  // namespace

// The report stays as it is; the plan the engine forms follows after one
// blank line, beside the report's block count.
TEST(PlanText, FollowsTheReportUnchanged) {
    // ring_beam is an order setting: without --order or --plan no input.
    const ToolRun report = RunInProcess(std::vector<std::string>(SmallHouse.begin(), SmallHouse.end() - 1));
    const ToolRun run = RunInProcess(With({"--plan"}, SmallHouse));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.out.starts_with(report.out));
    const calc::MasonryPlan plan = calc::FormMasonryPlan(SmallHouseGroup(), {}, NoRingBeam(), calc::Extended(97.0));
    // The report ends in a blank line: the plan's heading follows it.
    ASSERT_TRUE(report.out.ends_with("\n\n"));
    EXPECT_EQ(run.out.substr(report.out.size()), calc::PlanText(plan));
    EXPECT_NE(run.out.find("Блоков по раскладке: 90 шт\n"), std::string::npos);
}

// Without --plan a plan setting is an unknown input; with it a bad value is
// an input error naming it, and a setting changes the plan.
TEST(PlanSettings, AreArgumentsOnlyWithPlan) {
    const ToolRun unknown = RunInProcess({"bond_offset_m=0.15"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("bond_offset_m"), std::string::npos);

    const ToolRun outside = RunInProcess({"--plan", "bond_offset_m=0.05"});
    EXPECT_EQ(outside.status, 2);
    EXPECT_EQ(outside.err, "blockcalc-report: \"bond_offset_m\" is \"0.05\", outside 0.1 to 1\n");
    const ToolRun notFlag = RunInProcess({"--plan", "fill_height_left=yes"});
    EXPECT_EQ(notFlag.status, 2);

    const ToolRun filled = RunInProcess(With({"--plan", "fill_height_left=true", "corner_height_m=2.8"},
                                             {"building_length_m=6", "building_width_m=4", "ring_beam=false"}));
    ASSERT_EQ(filled.status, 0) << filled.err;
    EXPECT_NE(filled.out.find("Рядов кладки по раскладке: "), std::string::npos);
    const ToolRun reported = RunInProcess({"--plan", "corner_height_m=2.8", "building_length_m=6",
                                           "building_width_m=4", "ring_beam=false"});
    EXPECT_NE(filled.out, reported.out);
}

// The shape a drawing walks: walls, courses with their bed, pieces in
// metres from the run's start, openings, the figures.
TEST(PlanJson, HoldsTheWallsCoursesAndPieces) {
    const ToolRun run = RunInProcess(With(With({"--plan", "--format", "json"}, SmallHouse),
                                          {"window_count=1", "window_height_m=0.5", "window_width_m=1",
                                           "corner_height_m=2.8"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const json answer = json::parse(run.out);
    ASSERT_TRUE(answer.contains("report"));
    const json& plan = answer.at("plan");
    ASSERT_EQ(plan.at("walls").size(), 4u);
    const json& wall = plan.at("walls").at(0);
    EXPECT_EQ(wall.at("name"), "Стена 1");
    EXPECT_EQ(wall.at("length_m"), 6);
    const json& first = wall.at("courses").at(0);
    EXPECT_EQ(first.at("index"), 1);
    EXPECT_EQ(first.at("bottom_m"), 0);
    EXPECT_EQ(first.at("height_m"), 0.25);
    EXPECT_EQ(first.at("bed"), "levelling");
    EXPECT_EQ(first.at("mesh"), true);
    EXPECT_EQ(wall.at("courses").at(1).at("bed"), "joint");
    EXPECT_EQ(first.at("pieces").at(0), json::parse(R"({"x_m":0,"length_m":0.52,"cut":true})"));
    EXPECT_EQ(first.at("pieces").at(1), json::parse(R"({"x_m":0.53,"length_m":0.625,"cut":false})"));
    const json& window = wall.at("openings").at(0);
    EXPECT_EQ(window.at("kind"), "window");
    EXPECT_EQ(window.at("bottom_m"), 0.9);
    EXPECT_EQ(window.at("width_m"), 1);
    EXPECT_EQ(window.at("x_m"), 0.3 + 2.2);  // (6 - 2 x 0.3 - 1) / 2 from the corner's clear start
    EXPECT_TRUE(plan.at("figures").contains("plan_blocks_used"));
    EXPECT_TRUE(plan.at("figures").contains("plan_block_difference"));
}

TEST(PlanJson, MetresAreWrittenExactlyFromMillimetres) {
    EXPECT_EQ(reporttool::MetresText(0), "0");
    EXPECT_EQ(reporttool::MetresText(5610), "5.61");
    EXPECT_EQ(reporttool::MetresText(7), "0.007");
    EXPECT_EQ(reporttool::MetresText(12000), "12");
    EXPECT_EQ(reporttool::MetresText(-250), "-0.25");
}

// A refused plan is its reason, with the exit status of the report.
TEST(PlanJson, RefusedPlanIsItsReason) {
    const ToolRun run = RunInProcess({"--plan", "--format", "json", "walls_by_total_area=true"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out).at("plan"),
              json::parse(R"({"refusal":"Раскладка не составлена: стены заданы общей площадью, а не размерами"})"));
}

// csv: the plan's table, a row per figure and per size of the cut list.
TEST(PlanCsv, IsTheFiguresAndTheCutList) {
    const ToolRun run = RunInProcess(With({"--plan", "--format", "csv"}, SmallHouse));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.OutLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "part,group,figure,value,length_mm,height_mm,count,from_blocks,from_offcuts,refusal\r");
    EXPECT_NE(run.out.find("figure,Наружные стены,plan_blocks_used,90,,,,,,\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("cut,Наружные стены,,,225,250,4,0,4,\r\n"), std::string::npos);
}

TEST(PlanOption, RefusesWhatItCannotAnswer) {
    EXPECT_EQ(RunInProcess({"--plan", "--jsonl"}).err, "blockcalc-report: --plan takes no --jsonl\n");
    EXPECT_EQ(RunInProcess({"--plan", "--order", "--format", "csv"}).err,
              "blockcalc-report: --plan with --format csv takes no --order or --thermal\n");
}

// A house file: each group's plan under its heading (json: in its object),
// the house's figures summed; plan settings stand beside the file.
TEST(PlanHouse, EachGroupsPlanAndTheSum) {
    calc::Estimate house;
    house.groups = {GroundFloor(), Partitions(), Attic()};
    const std::string file = WriteFile(house, "house.blockcalc");
    const ToolRun run = RunInProcess({"--plan", "--format", "json", "min_piece_m=0.12", file});
    ASSERT_EQ(run.status, 0) << run.err;
    const json answer = json::parse(run.out);
    calc::PlanSettings settings;
    settings.minPiece = 0.12;
    const calc::HousePlan plan = calc::CalculateHousePlan(house, calc::CalculateHouse(house), settings);
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    ASSERT_EQ(answer.at("groups").size(), 3u);
    std::int64_t used = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const json& figures = answer.at("groups").at(i).at("plan").at("figures");
        EXPECT_EQ(figures.at("plan_blocks_used"), plan.groups[i].counts.blocksUsed);
        used += plan.groups[i].counts.blocksUsed;
    }
    EXPECT_EQ(answer.at("house").at("plan").at("figures").at("house_plan_blocks_used"), used);
    // The attic's mansard gables are walls of the plan too.
    EXPECT_EQ(answer.at("groups").at(2).at("plan").at("walls").size(), 6u);

    const ToolRun text = RunInProcess({"--plan", file});
    const ToolRun without = RunInProcess({file});
    ASSERT_TRUE(text.out.starts_with(without.out));
    EXPECT_EQ(text.out.substr(without.out.size()), calc::HousePlanText(house, calc::CalculateHousePlan(
                                                                                  house, calc::CalculateHouse(house), {})));
}

namespace {

std::string SmallHouseFile(const calc::PlanSettings& plan, const std::string& name) {
    calc::Estimate estimate = calc::EstimateOf(SmallHouseGroup().input, NoRingBeam());
    estimate.plan = plan;
    return WriteFile(estimate, name);
}

calc::PlanSettings LaidOtherwise() {
    calc::PlanSettings plan;
    plan.levellingBed = 30;
    plan.bondOffset = 0.15;
    return plan;
}

}  // namespace

// A file's plan is laid by the file's own settings; an argument given over
// them changes that setting alone.
TEST(PlanSettingsFromFile, AreTheFilesWithTheArgumentsOverThem) {
    const std::string file = SmallHouseFile(LaidOtherwise(), "laid-otherwise.blockcalc");
    const auto planText = [](const calc::PlanSettings& settings) {
        return calc::PlanText(calc::FormMasonryPlan(SmallHouseGroup(), settings, NoRingBeam(), calc::Extended(97.0)));
    };
    calc::PlanSettings overridden = LaidOtherwise();
    overridden.bondOffset = 0.1;
    struct Case {
        std::vector<std::string> arguments;
        calc::PlanSettings expected;
    };
    for (const Case& c : {Case{{"--plan", file}, LaidOtherwise()},
                          Case{{"--plan", "bond_offset_m=0.1", file}, overridden}}) {
        const ToolRun run = RunInProcess(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out.ends_with(planText(c.expected))) << run.out;
    }
}

// The order from the plan: the file's setting, the option over a file
// without it, and the setting turned off by an argument over the file's.
TEST(PlanSettingsFromFile, OrderFromThePlan) {
    calc::PlanSettings fromPlan;
    fromPlan.orderFromPlan = true;
    const std::string withSetting = SmallHouseFile(fromPlan, "order-from-plan.blockcalc");
    const std::string without = SmallHouseFile({}, "order-with-reserve.blockcalc");
    const std::string levelling = "Мешков пескобетона для выравнивающего слоя: 9 шт\n";
    struct Case {
        std::vector<std::string> arguments;
        bool fromPlan;
    };
    for (const Case& c : {Case{{"--order", withSetting}, true}, Case{{"--order-from-plan", without}, true},
                          Case{{"--order", "order_from_plan=0", withSetting}, false},
                          Case{{"--order", without}, false}}) {
        const ToolRun run = RunInProcess(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find(levelling) != std::string::npos, c.fromPlan) << run.out;
        // The plan's 90 blocks in whole pallets of 38, or 97 with 5 % in them.
        EXPECT_NE(run.out.find("Блоков к покупке: 114 шт\n"), std::string::npos) << run.out;
    }
    const ToolRun json = RunInProcess({"--order-from-plan", "--format", "json", without});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json::parse(json.out)["order"]["order_levelling_mix_bags"], 9);
}

// A --jsonl line holding an estimate file's object brings its plan settings
// to the order, as the file does.
TEST(PlanSettingsFromFile, JsonLineObjectBringsThemToTheOrder) {
    calc::Estimate estimate = calc::EstimateOf(SmallHouseGroup().input, NoRingBeam());
    estimate.plan.orderFromPlan = true;
    const std::string line = json::parse(estimate::EstimateFile::Write(estimate)).dump() + "\n";
    const ToolRun run = RunInProcess({"--jsonl", "--order", "--format", "json"}, line);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["order"]["order_levelling_mix_bags"], 9) << run.out;
}
