// The report tool's batch mode run in-process on string streams: lines that
// once crashed the tool, ended the JSON text early or held unbounded memory
// must each get one input error, and the lines around them their answers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "tests/ExpectedReports.h"
#include "RunInProcess.h"
#include "reporttool/LineReader.h"
#include "reporttool/ExitStatus.h"
#include "reporttool/ReportTool.h"
#include "reporttool/UsageText.h"

namespace {

using nlohmann::json;

struct BatchRun {
    int status = -1;
    std::vector<json> answers;
    std::string err;
};

BatchRun RunBatch(const std::string& input) {
    const ToolRun run = RunInProcess({"--jsonl"}, input);
    BatchRun batch{run.status, {}, run.err};
    for (const std::string& line : run.OutLines()) batch.answers.push_back(json::parse(line));
    return batch;
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// {"Edit_b":{"a":{"a":... left open: the depth is found before the end.
std::string NestedObjects(int depth) {
    std::string text = "{\"Edit_b\":";
    for (int i = 1; i < depth; ++i) text += "{\"a\":";
    return text;
}

// A line of exactly length bytes holding the empty object, padded with spaces.
std::string ObjectOfLength(std::size_t length) { return "{}" + std::string(length - 2, ' '); }

struct HostileLine {
    const char* name;
    std::string line;
    const char* inputErrorPart;  // nullptr: the line must get the start values' report
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const HostileLine& c, std::ostream* os) { *os << c.name; }

const std::string ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t Limit = reporttool::LineReader::MaxLineBytes;

const HostileLine HostileLines[] = {
    {"NumberAboveDoubleInArray", R"({"x":[1e400]})", "number out of range: 1e400"},
    {"NegativeNumberAboveDouble", R"({"Edit_b":-1e309})", "number out of range"},
    {"JustAboveLargestDouble", R"({"CSpinEdit_DoorCount":1.8e308})", "number out of range"},
    {"FourHundredDigitInteger", "{\"CSpinEdit_DoorCount\":" + std::string(400, '9') + "}",
     "number out of range: 9999999999999999999999999999999999999999..."},
    {"NulAfterObject", std::string("{\"Edit_b\":\"12\"}\0 garbage {{{", 29), "NUL byte at column 16"},
    {"NulInsideText", std::string("{\"Edit_b\":\"1\0\"}", 15), "NUL byte at column 13"},
    {"BytesAfterObject", R"({"Edit_b":"12"} garbage)", "not valid JSON"},
    {"SecondObject", R"({}{})", "not valid JSON"},
    {"ByteOrderMarkInsideInput", ByteOrderMark + "{}", "byte-order mark"},
    {"NestedAtLimit", Nested(64), "not a JSON object"},
    {"NestedBeyondLimit", Nested(65), "nested deeper than 64"},
    {"NestedFarBeyondLimit", Nested(100000), "nested deeper than 64"},
    {"ObjectsNestedBeyondLimit", NestedObjects(70), "nested deeper than 64"},
    {"LineAtLengthLimit", ObjectOfLength(Limit), nullptr},
    {"LineBeyondLengthLimit", ObjectOfLength(Limit + 1), "longer than 1048576 bytes"},
    {"LineFarBeyondLengthLimit", std::string(8 * Limit, '['), "longer than 1048576 bytes"},
};

class HostileLineTest : public testing::TestWithParam<HostileLine> {};

// The hostile line stands between two good lines, so a line swallowed or an
// early end shows as a missing or misplaced answer.
TEST_P(HostileLineTest, GetsOneAnswerAndTheRunGoesOn) {
    const HostileLine& c = GetParam();
    const BatchRun run = RunBatch("{\"Edit_b\":\"1\"}\n" + c.line + "\n{}\n");
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[0].at("report").at(0), "Периметр ограждающих конструкций: 18 м");
    EXPECT_EQ(run.answers[2], json({{"report", DefaultReport}}));
    if (c.inputErrorPart) {
        const std::string message = run.answers[1].value("input_error", "");
        EXPECT_EQ(message.rfind("line 2: ", 0), 0u) << run.answers[1].dump();
        EXPECT_NE(message.find(c.inputErrorPart), std::string::npos) << message;
        EXPECT_EQ(run.status, reporttool::ExitStatus::InputError);
    } else {
        EXPECT_EQ(run.answers[1], json({{"report", DefaultReport}}));
        EXPECT_EQ(run.status, reporttool::ExitStatus::Success);
    }
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Lines, HostileLineTest, testing::ValuesIn(HostileLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ByteOrderMark, IsSkippedAtTheStartOfTheInput) {
    const BatchRun run = RunBatch(ByteOrderMark + "{}\n" + ByteOrderMark + "{}\n");
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_EQ(run.answers[0], json({{"report", DefaultReport}}));
    EXPECT_NE(run.answers[1].value("input_error", "").find("line 2: byte-order mark"), std::string::npos);
}

// The help states the length limit the reader applies.
TEST(LineLimit, IsTheOneTheHelpStates) {
    const std::string usage = reporttool::UsageText();
    EXPECT_NE(usage.find("longer than " + std::to_string(Limit) + " bytes"), std::string::npos);
}

}  // namespace
