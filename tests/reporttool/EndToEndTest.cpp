// The built report tool run as a script runs it: arguments, standard input,
// standard output, standard error and the exit status of a real process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ExpectedReports.h"
#include "ToolRun.h"

namespace {

TEST(EndToEnd, StartValuesFromNoArguments) {
    const ToolRun run = RunReportTool({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.OutLines(), DefaultReport);
}

TEST(EndToEnd, FaultKeepsTheLinesBeforeItAndExitsWithOne) {
    const ToolRun run = RunReportTool({"Edit_BrickLong=0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Floating point division by zero.\n");
    EXPECT_EQ(run.OutLines(), DefaultAreaSection);
}

TEST(EndToEnd, UnknownFieldExitsWithTwoAndNoReport) {
    const ToolRun run = RunReportTool({"Bogus=1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"Bogus\""), std::string::npos) << run.err;
}

TEST(EndToEnd, BatchFromStandardInput) {
    const ToolRun run = RunReportTool({"--jsonl"}, "{}\n{\"Edit_BrickLong\":\"0\"}\n");
    EXPECT_EQ(run.status, 0);
    const auto answers = run.OutLines();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[0].find("\"report\""), std::string::npos) << answers[0];
    EXPECT_NE(answers[1].find("\"error\""), std::string::npos) << answers[1];
}

}  // namespace
