// The report tool on estimate files: a file's answer is the answer for the
// same values given as FIELD=VALUE arguments, in every format; refused files
// are input errors naming the file; several files get one answer each; and
// a JSON line may hold a file's object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc/CalcInputFields.h"
#include "calc/EstimateFile.h"

#include "tests/ExpectedReports.h"
#include "RunInProcess.h"

namespace {

using calc::CalcInput;

// A named change to the start values; the name also makes the file name and the trace text.
struct Estimate {
    const char* name;
    std::function<void(CalcInput&)> change;
};

// Later tests pick Estimates[3] and Estimates[4] by index, so a case inserted before them changes
// what those tests check.
const Estimate Estimates[] = {
    {"StartValues", [](CalcInput&) {}},
    {"TextsNotNumbers",
     [](CalcInput& input) {
         // A decimal comma, letters and an empty text pass through both routes as typed, so the
         // tool has to read them alike from a file and from an argument.
         input.Edit_b = "7,5";
         input.Edit_a = "abc";
         input.Edit_BrickPrice = "";
     }},
    {"TotalArea",
     [](CalcInput& input) {
         input.CheckBox_S = true;
         input.Edit_S = "100,5";
     }},
    {"EverySection",
     [](CalcInput& input) {
         // Fields of each kind that ArgumentsOf tells apart are set here: texts, a check box and
         // whole numbers.
         input.CSpinEdit_FrontCount = 2;
         input.Edit_FrontWidth = "8";
         input.Edit_FrontLong = "2.5";
         input.CSpinEdit_WindowCount = 9999;
         input.CheckBox_WindowS = true;
         input.Edit_WindowS = "14";
         input.CSpinEdit_DoorCount = 1;
         input.Edit_DoorHeight = "2";
         input.Edit_DoorWidth = "0.9";
         input.ComboBox_WallThickness = "1,5";
         input.ComboBox_Masonrymesh = 0;
     }},
    {"FaultInMasonry", [](CalcInput& input) { input.Edit_BrickLong = "0"; }},
};

// Every call starts from a fresh CalcInput, so one case's changes do not reach the next.
CalcInput InputOf(const Estimate& estimate) {
    CalcInput input;
    estimate.change(input);
    return input;
}

// The same values as FIELD=VALUE arguments, every field named.
std::vector<std::string> ArgumentsOf(const CalcInput& input) {
    std::vector<std::string> arguments;
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit(
            [&](auto member) {
                std::string value;
                // input is const, so input.*member is a const reference and the types compared
                // must be const references too. Otherwise a text would fall through to
                // std::to_string, which does not take one, and a bool would come out as "1" or "0"
                // instead of "true" or "false".
                if constexpr (std::is_same_v<decltype(input.*member), const std::string&>)
                    value = input.*member;
                else if constexpr (std::is_same_v<decltype(input.*member), const bool&>)
                    value = input.*member ? "true" : "false";
                else
                    value = std::to_string(input.*member);
                arguments.push_back(std::string(field.controlName) + "=" + value);
            },
            field.member);
    return arguments;
}

// Gives each test a folder of its own, named after the running test, so that equal file names such
// as "start.blockcalc" in two tests do not collide. The folder and all it holds go when the test
// ends.
class EstimateFileMode : public testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                   ("estimate-files-" + std::string(testing::UnitTest::GetInstance()
                                                                        ->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends as given. The temporary stream is closed at the end of
        // this statement, so the text is on disk before the tool opens the path.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    // The file comes from the program's own writer, so these tests check that writer and the
    // tool's reading together.
    std::string WriteEstimate(const std::string& name, const CalcInput& input) {
        return Write(name, calc::EstimateFile::Write(input));
    }
};

TEST_F(EstimateFileMode, AnswersAsForTheSameArguments) {
    for (const Estimate& estimate : Estimates) {
        const CalcInput input = InputOf(estimate);
        const std::string path = WriteEstimate(std::string(estimate.name) + ".blockcalc", input);
        for (const char* format : {"text", "json", "csv"}) {
            SCOPED_TRACE(std::string(estimate.name) + " " + format);
            std::vector<std::string> arguments = ArgumentsOf(input);
            // The format is given here as one argument and below as two, so both spellings are
            // covered.
            arguments.push_back(std::string("--format=") + format);
            const ToolRun byArguments = RunInProcess(arguments);
            const ToolRun byFile = RunInProcess({"--format", format, path});
            EXPECT_EQ(byFile.out, byArguments.out);
            EXPECT_EQ(byFile.status, byArguments.status);
            // The fault's message names the file.
            EXPECT_EQ(byFile.err, byArguments.err.empty() ? "" : path + ": " + byArguments.err);
        }
    }
}

TEST_F(EstimateFileMode, RefusedFileIsAnInputErrorNamingIt) {
    std::string unknownKey = calc::EstimateFile::Write(CalcInput{});
    // Position 1 is just behind the opening brace, so the text stays valid JSON with one key too
    // many. Edit_b is accepted as an argument's name, but a file names its inputs otherwise.
    unknownKey.replace(1, 0, "\"Edit_b\": \"7\",");
    struct Refused {
        std::string path;
        std::string reason;
    };
    // Building this table also writes the last two files; the first path is never created and the
    // second is the test's folder itself.
    const Refused refused[] = {
        {(folder / "absent.blockcalc").string(), "cannot be read: No such file or directory"},
        {folder.string(), "cannot be read: Is a directory"},
        {Write("report.txt", "Периметр ограждающих конструкций: 30 м\n"), "not valid UTF-8 JSON"},
        {Write("control-names.blockcalc", unknownKey), "unknown input \"Edit_b\""},
    };
    for (const Refused& file : refused) {
        SCOPED_TRACE(file.path);
        const ToolRun text = RunInProcess({file.path});
        EXPECT_EQ(text.status, 2);
        // In text format the refusal goes to the error stream alone; in JSON format the output
        // carries it as well, and the error stream stays the same.
        EXPECT_EQ(text.out, "");
        EXPECT_TRUE(text.err.starts_with("blockcalc-report: " + file.path + ": " + file.reason)) << text.err;
        const ToolRun json = RunInProcess({"--format", "json", file.path});
        EXPECT_EQ(json.status, 2);
        EXPECT_TRUE(json.out.starts_with("{\"input_error\":\"" + file.path + ": ")) << json.out;
        EXPECT_EQ(json.err, text.err);
    }
}

TEST_F(EstimateFileMode, SeveralFilesGetOneAnswerEach) {
    const std::string start = WriteEstimate("start.blockcalc", CalcInput{});
    // Estimates[4] has a zero block length: its area section is still printed before the division
    // by zero ends the report.
    const std::string fault = WriteEstimate("fault.blockcalc", InputOf(Estimates[4]));
    const std::string absent = (folder / "absent.blockcalc").string();

    // The refused file keeps its heading with nothing under it. DefaultReport ends in an empty
    // line of its own, so two stand before the second heading: 1 + 27 + 2 + 5 + 2 = 37 lines in
    // all.
    std::vector<std::string> expected = {"==> " + start + " <=="};
    expected.insert(expected.end(), DefaultReport.begin(), DefaultReport.end());
    expected.insert(expected.end(), {"", "==> " + fault + " <=="});
    expected.insert(expected.end(), DefaultAreaSection.begin(), DefaultAreaSection.end());
    expected.insert(expected.end(), {"", "==> " + absent + " <=="});
    const ToolRun text = RunInProcess({start, fault, absent});
    EXPECT_EQ(text.OutLines(), expected);
    EXPECT_EQ(text.status, 2);  // a refused file outweighs a fault
    // Messages follow the order of the files. A fault's starts with the path, a refusal's with the
    // tool's name.
    EXPECT_EQ(text.err, fault + ": Floating point division by zero.\nblockcalc-report: " + absent +
                            ": cannot be read: No such file or directory\n");

    // Without a refused file the fault decides the status, though the other file succeeded.
    const ToolRun faultOnly = RunInProcess({start, fault});
    EXPECT_EQ(faultOnly.status, 1);
    const ToolRun csv = RunInProcess({"--format=csv", start, absent, fault});
    // One heading row and three files make 4 rows, and row 2 belongs to the absent file, given
    // second here. ASSERT stops the test before a missing row is indexed.
    ASSERT_EQ(csv.OutLines().size(), 4u);
    EXPECT_NE(csv.OutLines()[2].find(absent + ": cannot be read"), std::string::npos);
    EXPECT_EQ(csv.status, 2);
}

TEST_F(EstimateFileMode, FilesAndArgumentsDoNotMix) {
    const std::string start = WriteEstimate("start.blockcalc", CalcInput{});
    // Both orders are tried, so the refusal cannot depend on which kind of argument comes first.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{start, "Edit_b=3"}, std::vector<std::string>{"Edit_b=3", start}}) {
        const ToolRun run = RunInProcess(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot be mixed"), std::string::npos) << run.err;
    }
}

// A JSON line holding a file's object is answered as the file is; with its
// marker keys it is read as a file, all inputs by input name.
TEST_F(EstimateFileMode, JsonLineMayHoldAFilesObject) {
    std::string line = calc::EstimateFile::Write(InputOf(Estimates[3]));
    // A JSON line must be a single line. Removing the line ends cannot alter a value, since JSON
    // strings hold a line end only in escaped form.
    std::erase(line, '\n');
    const ToolRun byFile = RunInProcess({"--format=json", WriteEstimate("sections.blockcalc", InputOf(Estimates[3]))});
    const ToolRun byLine = RunInProcess({"--jsonl", "--format=json"}, line + "\n");
    EXPECT_EQ(byLine.out, byFile.out);
    EXPECT_EQ(byLine.status, 0);

    // The first line has both marker keys but no inputs, so the first missing input is named. The
    // second has only "version", which is enough to have it read as a file, and the missing
    // "format" is reported before the control name. It is answered although the line before it was
    // refused.
    const ToolRun refused = RunInProcess({"--jsonl"}, "{\"format\": \"blockcalc-estimate\", \"version\": 1}\n"
                                                      "{\"version\": 1, \"Edit_b\": \"7\"}\n");
    EXPECT_EQ(refused.OutLines(), (std::vector<std::string>{
                                      R"({"input_error":"line 1: input \"building_length_m\" is missing"})",
                                      R"({"input_error":"line 2: no \"format\": \"blockcalc-estimate\", not an estimate file"})"}));
    EXPECT_EQ(refused.status, 2);
}

}  // namespace
