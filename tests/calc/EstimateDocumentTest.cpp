// The estimate the window works on: what marks it changed and what marks it
// unchanged, and what opening, saving and starting anew keep of it.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/EstimateDocument.h"
#include "tests/CaseName.h"

namespace {

using calc::EstimateDocument;

// The reserve has to differ from the default one, or OtherOrder would set what a new estimate
// already holds and the case that expects a change would fail.
calc::OrderSettings LargerReserve() {
    calc::OrderSettings order;
    order.reservePercent = 10.0;
    return order;
}

calc::ThermalSettings InKazan() {
    calc::ThermalSettings thermal;
    thermal.town = "Казань";
    return thermal;
}

// Only the length is filled in; it serves as a label by which a test recognises the report or
// input later.
calc::CompleteReport ReportOf(std::string length) {
    calc::CompleteReport report;
    report.input.Edit_b = std::move(length);
    return report;
}

using Step = std::function<void(EstimateDocument&)>;

// The steps run in order on a new estimate, and changed is the state expected after the last of
// them.
struct ChangeCase {
    std::string name;
    std::vector<Step> steps;
    bool changed;
};

const Step TypeInput = [](EstimateDocument& estimate) { estimate.MarkChanged(); };
// The braces make default settings, equal to those a new estimate holds, so the case passes only
// if the setter compares values and doesn't mark on every call.
const Step SameOrder = [](EstimateDocument& estimate) { estimate.SetOrder({}); };
const Step OtherOrder = [](EstimateDocument& estimate) { estimate.SetOrder(LargerReserve()); };
const Step SameThermal = [](EstimateDocument& estimate) { estimate.SetThermal({}); };
const Step OtherThermal = [](EstimateDocument& estimate) { estimate.SetThermal(InKazan()); };
// Typing marks the change by itself, through MarkChanged, so keeping the input and then the report
// formed from it is expected not to raise the mark.
const Step Calculate = [](EstimateDocument& estimate) {
    estimate.KeepInput(ReportOf("9").input);
    estimate.KeepReport(ReportOf("9"));
};
const Step Save = [](EstimateDocument& estimate) { estimate.MarkSaved("house.blockcalc"); };
const Step OpenFile = [](EstimateDocument& estimate) { estimate.Open({}, "house.blockcalc"); };
const Step StartNew = [](EstimateDocument& estimate) { estimate.StartNew(); };

// A house of an outline group and a walls group, opened.
calc::WallGroup WallsGroup() {
    calc::WallGroup walls;
    walls.name = "Перегородки";
    walls.kind = calc::WallGroupKind::Walls;
    return walls;
}
// A default Estimate already holds one outline group, so this makes two: the outline at index 0,
// which is then shown, and the walls at index 1.
const Step OpenHouse = [](EstimateDocument& estimate) {
    calc::Estimate house;
    house.groups.push_back(WallsGroup());
    estimate.Open(house, "house.blockcalc");
};
// Hands back a copy of the groups with the same shown index, so the front group's last report is
// the only thing that can differ.
const Step SameGroups = [](EstimateDocument& estimate) {
    std::vector<calc::WallGroup> groups = estimate.Contents().groups;
    groups.front().lastReport = ReportOf("7");  // a report formed again changes nothing
    estimate.SetGroups(groups, estimate.ShownGroupIndex());
};
// The group renamed is the last one, not the one shown, so the comparison has to cover the whole
// list and not just the shown group.
const Step GroupRenamed = [](EstimateDocument& estimate) {
    std::vector<calc::WallGroup> groups = estimate.Contents().groups;
    groups.back().name = "Стены";
    estimate.SetGroups(groups, estimate.ShownGroupIndex());
};
// Swaps 0 and 1, so it needs the two groups of OpenHouse before it. With a single group it would
// ask for index 1, which SetGroups answers with std::out_of_range.
const Step OtherGroupShown = [](EstimateDocument& estimate) {
    estimate.SetGroups(estimate.Contents().groups, 1 - estimate.ShownGroupIndex());
};

class EstimateChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(EstimateChanges, FollowTheSteps) {
    EstimateDocument estimate;
    for (const Step& step : GetParam().steps) step(estimate);
    EXPECT_EQ(estimate.Changed(), GetParam().changed);
}

// Saving, opening and starting anew must each clear the mark left by earlier steps. "saved then
// typed" runs the other way round, so that a save can't hold the mark down for later edits.
INSTANTIATE_TEST_SUITE_P(
    Steps, EstimateChanges,
    testing::Values(ChangeCase{"nothing done", {}, false},
                    ChangeCase{"an input typed", {TypeInput}, true},
                    ChangeCase{"the same order settings read back", {SameOrder}, false},
                    ChangeCase{"another order setting", {OtherOrder}, true},
                    ChangeCase{"the same heat-protection settings read back", {SameThermal}, false},
                    ChangeCase{"another heat-protection setting", {OtherThermal}, true},
                    ChangeCase{"a calculation", {Calculate}, false},
                    ChangeCase{"typed then saved", {TypeInput, OtherOrder, Save}, false},
                    ChangeCase{"saved then typed", {Save, TypeInput}, true},
                    ChangeCase{"typed then opened", {TypeInput, OtherThermal, OpenFile}, false},
                    ChangeCase{"typed then started anew", {OpenFile, TypeInput, StartNew}, false},
                    ChangeCase{"the same groups kept", {OpenHouse, SameGroups}, false},
                    ChangeCase{"a group renamed", {OpenHouse, GroupRenamed}, true},
                    ChangeCase{"another group shown", {OpenHouse, OtherGroupShown}, true},
                    ChangeCase{"groups edited then saved", {OpenHouse, GroupRenamed, Save}, false}),
    CaseName<ChangeCase>);

// The estimate first gets a report, an input and a larger reserve, so that there is something to
// replace. The file sets only Edit_a and the heat-protection settings; Edit_b and the order must
// therefore read as defaults, which shows that the old contents are not merged with the file's.
TEST(EstimateDocument, OpeningReplacesEverythingAndDropsTheLastReport) {
    EstimateDocument estimate;
    Calculate(estimate);
    estimate.SetOrder(LargerReserve());
    calc::Estimate file;
    file.groups.front().input.Edit_a = "11";
    file.thermal = InKazan();
    estimate.Open(file, "дом.blockcalc");
    EXPECT_EQ(estimate.File(), std::filesystem::path("дом.blockcalc"));
    EXPECT_EQ(estimate.ShownGroup().input.Edit_a, "11");
    EXPECT_EQ(estimate.ShownGroup().input.Edit_b, calc::CalcInput{}.Edit_b);
    EXPECT_FALSE(estimate.ShownGroup().lastReport.has_value());
    EXPECT_EQ(estimate.Contents().order, calc::OrderSettings{});
    EXPECT_EQ(estimate.Contents().thermal, InKazan());
}

// A file, an input, both kinds of settings and a report are all put in before StartNew, so that
// each check below has something to lose.
TEST(EstimateDocument, StartingAnewForgetsTheFileAndTheSettings) {
    EstimateDocument estimate;
    estimate.Open(calc::EstimateOf(ReportOf("12").input, LargerReserve(), InKazan()), "house.blockcalc");
    Calculate(estimate);
    estimate.StartNew();
    EXPECT_TRUE(estimate.File().empty());
    EXPECT_EQ(estimate.ShownGroup().input.Edit_b, calc::CalcInput{}.Edit_b);
    EXPECT_FALSE(estimate.ShownGroup().lastReport.has_value());
    EXPECT_EQ(estimate.Contents().order, calc::OrderSettings{});
    EXPECT_EQ(estimate.Contents().thermal, calc::ThermalSettings{});
}

// The main window shows outline groups: a file's first one, or its first
// group when it has none.
TEST(EstimateDocument, OpeningShowsTheFirstOutlineGroup) {
    // The first house has its outline group second, so index 1 is expected. The second house has a
    // single walls group: the index must fall back to 0, as the 1 left from the first house would
    // lie past the end of the list.
    EstimateDocument estimate;
    calc::Estimate house;
    house.groups = {WallsGroup(), calc::WallGroup{}};
    estimate.Open(house, "house.blockcalc");
    EXPECT_EQ(estimate.ShownGroupIndex(), 1u);
    house.groups = {WallsGroup()};
    estimate.Open(house, "walls.blockcalc");
    EXPECT_EQ(estimate.ShownGroupIndex(), 0u);
}

TEST(EstimateDocument, GroupsAreNeverLeftWithoutTheShownOne) {
    EstimateDocument estimate;
    // The shown index must be less than the number of groups: 0 of none and 1 of one both throw.
    // The checks after them require a refused call to leave the old group and the unchanged mark
    // in place, so the index has to be tested before anything is stored.
    EXPECT_THROW(estimate.SetGroups({}, 0), std::out_of_range);
    EXPECT_THROW(estimate.SetGroups({calc::WallGroup{}}, 1), std::out_of_range);
    EXPECT_EQ(estimate.Contents().groups.size(), 1u);
    EXPECT_FALSE(estimate.Changed());
}

// Saving names the file and keeps what the estimate holds, its last report
// among it: the order can still be formed after a save.
TEST(EstimateDocument, SavingKeepsTheContents) {
    EstimateDocument estimate;
    Calculate(estimate);
    estimate.SetOrder(LargerReserve());
    estimate.MarkSaved("house.blockcalc");
    EXPECT_EQ(estimate.File(), std::filesystem::path("house.blockcalc"));
    // ASSERT ends the test here if the report is gone, since the next line reads through the
    // optional.
    ASSERT_TRUE(estimate.ShownGroup().lastReport.has_value());
    EXPECT_EQ(estimate.ShownGroup().lastReport->input.Edit_b, "9");
    EXPECT_EQ(estimate.Contents().order, LargerReserve());
}

}  // namespace
