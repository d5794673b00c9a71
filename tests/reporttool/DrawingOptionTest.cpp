// The report tool with --drawing FILE.svg: the engine's drawing of the plan
// written to the file, the answers on standard output unchanged; a house's
// groups one under the other; the option's errors and an unwritable file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/CalculateHouse.h"
#include "calc/CalculateHousePlan.h"
#include "calc/FormMasonryPlan.h"
#include "calc/HouseDrawing.h"
#include "calc/PlanDrawing.h"
#include "estimate/EstimateFile.h"
#include "tests/HouseExample.h"
#include "tests/reporttool/PlanToolExamples.h"
#include "RunInProcess.h"
#include "TestFolder.h"

namespace {

using namespace plan_tool_examples;

std::filesystem::path Folder() {
    const std::filesystem::path folder = TestFolder("blockcalc-drawing-test");
    return folder;
}

std::string Fresh(const std::string& name) {
    const std::filesystem::path path = Folder() / name;
    std::filesystem::remove(path);
    return path.string();
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The drawing is the engine's of the arguments' plan; standard output is
// the answer without --drawing, with --plan or without it.
TEST(DrawingOption, WritesThePlansDrawingBesideTheAnswer) {
    calc::OrderSettings order;
    order.ringBeam = false;
    const calc::WallGroup group = SmallHouseGroup();
    const std::string expected = calc::DrawingSvg(calc::DrawMasonryPlan(group, calc::FormMasonryPlan(group, {}, order)));
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--plan"}}) {
        const std::string file = Fresh("small.svg");
        const ToolRun run = RunInProcess(With(With(options, {"--drawing", file}), SmallHouse));
        ASSERT_EQ(run.status, 0) << run.err;
        // The drawing, as the plan, reads the order's ring beam; without
        // either the report takes no order setting.
        const std::vector<std::string> report =
            options.empty() ? std::vector<std::string>(SmallHouse.begin(), SmallHouse.end() - 1) : With(options, SmallHouse);
        EXPECT_EQ(run.out, RunInProcess(report).out);
        EXPECT_EQ(Read(file), expected);
    }
}

// A house file: each group's drawing one under the other, with the plan
// settings given beside the file.
TEST(DrawingOption, HouseFileDrawsEachGroup) {
    calc::Estimate house;
    house.groups = {GroundFloor(), Partitions(), Attic()};
    const std::string estimateFile = (Folder() / "house.blockcalc").string();
    std::ofstream(estimateFile, std::ios::binary) << estimate::EstimateFile::Write(house);
    const std::string file = Fresh("house.svg");
    const ToolRun run = RunInProcess({"--drawing", file, "min_piece_m=0.12", estimateFile});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, RunInProcess({estimateFile}).out);
    calc::PlanSettings settings;
    settings.minPiece = 0.12;
    const calc::HousePlan plan = calc::CalculateHousePlan(house, calc::CalculateHouse(house), settings);
    std::vector<calc::Drawing> drawings;
    for (std::size_t i = 0; i < house.groups.size(); ++i)
        drawings.push_back(calc::DrawMasonryPlan(house.groups[i], plan.groups[i]));
    EXPECT_EQ(Read(file), calc::DrawingSvg(calc::StackedDrawing(std::string(calc::HouseDrawingTitle), drawings)));
}

// What the option cannot do is refused before anything is written; a file
// that cannot be written ends the run as standard output does.
TEST(DrawingOption, RefusesWhatItCannotDraw) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const std::string nowhere = (Folder() / "no-such-folder" / "plan.svg").string();
    const std::string refused = Fresh("refused.svg");
    const std::vector<Case> cases = {
        {{"--drawing"}, 2, "blockcalc-report: --drawing takes the name of the SVG file to write\n"},
        {{"--drawing", "a.svg", "--drawing", "b.svg"}, 2, "blockcalc-report: --drawing is given once\n"},
        {{"--drawing", "a.svg", "--jsonl"}, 2, "blockcalc-report: --drawing takes no --jsonl\n"},
        {{"--drawing", refused, "walls_by_total_area=true"}, 2,
         "blockcalc-report: --drawing: nothing to draw: Раскладка не составлена: "},
        {{"--drawing", nowhere}, 3, "blockcalc-report: cannot write " + nowhere + ": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunInProcess(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.back();
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(refused));
}
