// The report tool's batch mode: one JSON object per input line, one JSON
// answer per output line. Run in this process on string streams, but for the
// pipe test, which talks to the built tool.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/ExpectedReports.h"
#include "RunInProcess.h"
#include "ToolSession.h"

namespace {

using nlohmann::json;

// What one input line must be answered with. An input error must start with
// "line N: " for its own line number and contain inputErrorPart.
struct LineCase {
    const char* input;
    json reply;                     // the exact answer, for reports
    const char* inputErrorPart;     // set for lines that are input errors
    std::vector<std::string> reportLinesInOrder;  // when reply is not exact
};

json Reply(const std::vector<std::string>& report) { return {{"report", report}}; }

json FaultReply(const std::vector<std::string>& report, const std::string& error) {
    return {{"report", report}, {"error", error}};
}

// One input holding every kind of line; a fault is followed by a good line
// to show the next calculation starts afresh.
const std::vector<LineCase> MixedLines = {
    {R"({})", Reply(DefaultReport), nullptr, {}},
    {R"({"Edit_BrickLong":"0"})", FaultReply(DefaultAreaSection, "Floating point division by zero."), nullptr, {}},
    {R"({})", Reply(DefaultReport), nullptr, {}},
    {R"({"Edit_a":"0","Edit_b":"0"})", FaultReply(EmptyOutlineAreaSection, "Invalid floating point operation."),
     nullptr, {}},
    {R"({"Edit_b": 7)", nullptr, "not valid JSON", {}},
    {R"(Edit_b=7)", nullptr, "not valid JSON", {}},
    // The parser's message quotes the byte it rejected; the answer must still
    // be valid UTF-8 JSON.
    {"{\"Edit_b\":\"\xff\"}", nullptr, "not valid JSON", {}},
    {R"({"Edit_x":"1"})", nullptr, "Edit_x", {}},
    {R"({"CSpinEdit_FrontCount":"2"})", nullptr, "CSpinEdit_FrontCount", {}},
    {R"({"CheckBox_S":1})", nullptr, "CheckBox_S", {}},
    {R"({"Edit_b":7})", nullptr, "Edit_b", {}},
    {R"({"Edit_b":null})", nullptr, "Edit_b", {}},
    {R"({"CSpinEdit_DoorCount":2147483648})", nullptr, "CSpinEdit_DoorCount", {}},
    {R"({"CSpinEdit_DoorCount":-2147483649})", nullptr, "CSpinEdit_DoorCount", {}},
    {R"({"CSpinEdit_DoorCount":18446744073709551615})", nullptr, "CSpinEdit_DoorCount", {}},
    {R"({"ComboBox_Masonrymesh":1.0})", nullptr, "ComboBox_Masonrymesh", {}},
    {R"({"ComboBox_Masonrymesh":true})", nullptr, "ComboBox_Masonrymesh", {}},
    {R"({"ComboBox_Masonrymesh":6})", nullptr, "\"ComboBox_Masonrymesh\" is 6, outside -1 to 5", {}},
    {R"({"mesh_interval_index":-2})", nullptr, "\"mesh_interval_index\" is -2, outside -1 to 5", {}},
    // The number reader would stop at the NUL and read 7.
    {R"({"Edit_b":"7\u0000x"})", nullptr, "\"Edit_b\" is \"7\\u0000x\", a text with a control character", {}},
    {R"({"Edit_b":"7\u0085"})", nullptr, "\"Edit_b\" is \"7\\u0085\", a text with a control character", {}},
    // The parser takes these for 0 and for a double short of digits.
    {R"({"CSpinEdit_DoorCount":1e-400})", nullptr, "number out of range: 1e-400", {}},
    {R"({"Edit_b":"7","x":[-2.5e-310]})", nullptr, "number out of range: -2.5e-310", {}},
    {"", nullptr, "empty line", {}},
    {" \t ", nullptr, "empty line", {}},
    {R"([{}])", nullptr, "not a JSON object", {}},
    {R"("Edit_b")", nullptr, "not a JSON object", {}},
    {R"({"CSpinEdit_DoorCount":-2147483648,"Edit_DoorHeight":"2"})", Reply(DefaultReport), nullptr, {}},
    {R"({"CSpinEdit_DoorCount":2147483647})", nullptr, nullptr, {"Двери: 2147483647 шт"}},
    {R"({"CheckBox_S":true,"Edit_S":"100"})", nullptr, nullptr,
     {"Периметр ограждающих конструкций: 0 м", "Общая площадь стен: 100 м2"}},
    {R"({"ComboBox_WallThickness":"2,5","CheckBox_S":false})", nullptr, nullptr,
     {"Общее количество блоков: 2727 шт", "Толщина стены: 415 мм"}},
    {R"({"ComboBox_Masonrymesh":0})", nullptr, nullptr, {"Количество кладочной сетки: 346.15 м"}},
    {R"({"Edit_b":"7,5"})", nullptr, nullptr, {"Периметр ограждающих конструкций: 31 м"}},
    {"{\"Edit_b\":\"7\"}\r", Reply(DefaultReport), nullptr, {}},
    {R"({"building_length_m":"7","gable_count":0})", Reply(DefaultReport), nullptr, {}},
    {R"({"gable_count":"2"})", nullptr, "\"gable_count\" is \"2\", not a whole number from -2147483648 to 2147483647", {}},
    // An input given twice would silently take one of its values.
    {R"({"Edit_b":"1","Edit_b":"7"})", nullptr, "\"Edit_b\" is given twice", {}},
    {R"({"Edit_b":"1","building_length_m":"7"})", nullptr,
     "\"Edit_b\" and \"building_length_m\" name the same input", {}},
    {R"({"building_length_m":"1","Edit_a":"8","Edit_b":"7"})", nullptr,
     "\"Edit_b\" and \"building_length_m\" name the same input", {}},
    {R"({"Edit_b":"1","Edit_b":"7")", nullptr, "not valid JSON", {}},
};

std::string JoinLines(const std::vector<LineCase>& cases, bool finalLineFeed) {
    std::string text;
    for (const LineCase& c : cases) text += std::string(c.input) + "\n";
    if (!finalLineFeed) text.pop_back();
    return text;
}

void ExpectAnswer(const LineCase& c, std::size_t lineNumber, const std::string& answerText) {
    SCOPED_TRACE("line " + std::to_string(lineNumber) + ": " + c.input);
    const json answer = json::parse(answerText);
    if (c.inputErrorPart) {
        ASSERT_TRUE(answer.contains("input_error")) << answerText;
        EXPECT_EQ(answer.size(), 1u);
        const std::string message = answer["input_error"];
        EXPECT_EQ(message.rfind("line " + std::to_string(lineNumber) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.inputErrorPart), std::string::npos) << message;
    } else if (!c.reply.is_null()) {
        EXPECT_EQ(answer, c.reply);
    } else {
        ASSERT_TRUE(answer.contains("report")) << answerText;
        EXPECT_EQ(answer.size(), 1u) << answerText;
        EXPECT_TRUE(ContainsInOrder(answer["report"].get<std::vector<std::string>>(), c.reportLinesInOrder))
            << answerText;
    }
}

class MixedBatch : public testing::TestWithParam<bool> {};

TEST_P(MixedBatch, AnswersEveryLineInOrderAndExitsWithTwo) {
    const bool finalLineFeed = GetParam();
    const ToolRun run = RunInProcess({"--jsonl"}, JoinLines(MixedLines, finalLineFeed));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "");
    const auto answers = run.OutLines();
    ASSERT_EQ(answers.size(), MixedLines.size()) << run.out;
    for (std::size_t i = 0; i < answers.size(); ++i) ExpectAnswer(MixedLines[i], i + 1, answers[i]);
}

INSTANTIATE_TEST_SUITE_P(LastLine, MixedBatch, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EndsInLineFeed" : "WithoutLineFeed"; });

TEST(JsonLinesOutput, WritesCyrillicAsUtf8AndErrorAfterReport) {
    const ToolRun run = RunInProcess({"--jsonl"}, "{\"Edit_BrickLong\":\"0\"}\n");
    EXPECT_NE(run.out.find("\"Периметр ограждающих конструкций: 30 м\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\\u"), std::string::npos) << run.out;
    EXPECT_LT(run.out.find("\"report\""), run.out.find("\"error\"")) << run.out;
}

struct StatusCase {
    const char* name;
    std::string input;
    int status;
    std::size_t answers;
};

const StatusCase StatusCases[] = {
    {"NoInput", "", 0, 0},
    {"GoodLines", "{}\n{\"Edit_b\":\"10\"}\n", 0, 2},
    {"FaultIsNoInputError", "{}\n{\"Edit_BrickHeight\":\"0\"}\n", 0, 2},
    {"OneBlankLine", "\n", 2, 1},
    {"InputErrorFirst", "{\n{}\n{}\n", 2, 3},
};

class JsonLinesStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(JsonLinesStatus, ExitsWithTwoOnlyForInputErrors) {
    const StatusCase& c = GetParam();
    const ToolRun run = RunInProcess({"--jsonl"}, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.OutLines().size(), c.answers);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonLinesStatus, testing::ValuesIn(StatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every 7th line is not JSON and every 11th names an unknown field; the rest
// vary the building's length, which the first report line shows.
TEST(JsonLinesLargeBatch, AnswersAllTenThousandLinesInOrder) {
    constexpr int LineCount = 10000;
    const auto isBadJson = [](int i) { return i % 7 == 3; };
    const auto isUnknownKey = [](int i) { return i % 11 == 5; };
    const auto length = [](int i) { return i % 50 + 1; };
    std::string input;
    for (int i = 0; i < LineCount; ++i) {
        if (isBadJson(i))
            input += "{\"Edit_b\":\n";
        else if (isUnknownKey(i))
            input += "{\"Edit_B\":\"1\"}\n";
        else
            input += "{\"Edit_b\":\"" + std::to_string(length(i)) + "\"}\n";
    }
    const ToolRun run = RunInProcess({"--jsonl"}, input);
    EXPECT_EQ(run.status, 2);
    const auto answers = run.OutLines();
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(LineCount));
    for (int i = 0; i < LineCount; ++i) {
        const json answer = json::parse(answers[i]);
        if (isBadJson(i) || isUnknownKey(i)) {
            const std::string expectedStart = "line " + std::to_string(i + 1) + ": ";
            ASSERT_EQ(answer.value("input_error", "").rfind(expectedStart, 0), 0u) << answers[i];
        } else {
            const std::string perimeter = std::to_string((length(i) + 8) * 2);
            ASSERT_TRUE(ContainsInOrder(answer.at("report").get<std::vector<std::string>>(),
                                        {"Периметр ограждающих конструкций: " + perimeter + " м"}))
                << "line " << i + 1;
        }
    }
}

// A partner program sends a line and waits for its answer before sending the
// next, so each answer must leave the tool before the next line arrives.
TEST(JsonLinesPipe, AnswersEachLineBeforeTheNextArrives) {
    ToolSession tool({"--jsonl"});
    const std::vector<std::string> lines = {"{}", "{\"Edit_x\":\"1\"}", "{\"Edit_BrickLong\":\"0\"}"};
    const std::vector<std::string> answerKeys = {"report", "input_error", "error"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tool.SendLine(lines[i]);
        EXPECT_TRUE(json::parse(tool.ReceiveLine()).contains(answerKeys[i])) << lines[i];
    }
    EXPECT_EQ(tool.Finish(), 2);
}

}  // namespace
