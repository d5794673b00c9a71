// The report tool with FIELD=VALUE arguments, run in this process on string
// streams.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/ExpectedReports.h"
#include "RunInProcess.h"

namespace {

// One run of the tool and what it must answer. The status is 0 for a full report and 1 when a
// fault breaks it off, in which case the lines printed before the fault are still expected.
struct ReportCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    // The whole of standard output when set; otherwise lines it must hold in order.
    std::optional<std::vector<std::string>> exactLines;
    std::vector<std::string> linesInOrder;
    std::vector<std::string> absentLines;
    std::string err;
};

// The start values give a perimeter of 2 × (8 + 7) = 30 m and, at 3 m high, 90 m2 of wall, from
// which the rows can be checked. A side of 7,5 gives 31 m and 93 m2. Three windows with a typed
// total of 5 m2 leave 90 − 5 = 85, whatever their count. Two gables of 6 × 2 / 2 = 6 m2 add 12 and
// make 102. A typed wall area of 100 replaces the outline, so the perimeter becomes 0.
const ReportCase ReportCases[] = {
    {"StartValues", {}, 0, DefaultReport, {}, {}, ""},
    {"LaterArgumentWins", {"Edit_b=1", "Edit_b=7"}, 0, DefaultReport, {}, {}, ""},
    {"LaterArgumentWinsAcrossNames", {"Edit_b=1", "building_length_m=7"}, 0, DefaultReport, {}, {}, ""},
    {"GableHeightByName", {"gable_count=2", "gable_width_m=6", "gable_height_m=2"}, 0, std::nullopt,
     {"Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2"}, {}, ""},
    {"TextTakenAsGiven", {"Edit_b=7,5"}, 0, std::nullopt,
     {"Периметр ограждающих конструкций: 31 м", "Площадь стен: 93 м2"}, {}, ""},
    {"WallThicknessText", {"ComboBox_WallThickness=2,5"}, 0, std::nullopt,
     {"Толщина стен: 2.5 бл.", "Общее количество блоков: 2727 шт", "Общее количество раствора: 5.198 м3",
      "Толщина стены: 415 мм"},
     {}, ""},
    {"BoxAsTrue", {"CheckBox_S=true", "Edit_S=100"}, 0, std::nullopt,
     {"Периметр ограждающих конструкций: 0 м", "Общая площадь стен: 100 м2",
      "Количество кладочной сетки: 0 м", "Нагрузка на фундамент от стен: 0 кг/см2"},
     {}, ""},
    {"BoxAsOne", {"CheckBox_S=1", "Edit_S=100"}, 0, std::nullopt, {"Общая площадь стен: 100 м2"}, {}, ""},
    {"BoxAsZero", {"CheckBox_S=0", "Edit_S=100"}, 0, DefaultReport, {}, {}, ""},
    {"BoxAsFalse", {"CheckBox_S=false", "Edit_S=100"}, 0, DefaultReport, {}, {}, ""},
    {"CountWithTypedTotal", {"CSpinEdit_WindowCount=3", "CheckBox_WindowS=1", "Edit_WindowS=5"}, 0,
     std::nullopt, {"Общая площадь окон: 5 м2", "Общая площадь стен: 85 м2"}, {"Окна: 3 шт"}, ""},
    {"CountWithPlusSign", {"CSpinEdit_FrontCount=+2", "Edit_FrontWidth=6", "Edit_FrontLong=2"}, 0,
     std::nullopt,
     {"Фронтоны: 2 шт", "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", "Общая площадь стен: 102 м2"},
     {}, ""},
    {"LargestCount", {"CSpinEdit_DoorCount=2147483647"}, 0, std::nullopt,
     {"Двери: 2147483647 шт", "Площадь двери: 0 м2", "Общая площадь дверей: 0 м2"}, {}, ""},
    // A count not above 0 prints no section, but count × one door's area
    // still comes off the walls: 90 − (−2147483648 × 2).
    {"LowestCount", {"CSpinEdit_DoorCount=-2147483648", "Edit_DoorHeight=2", "Edit_DoorWidth=1"}, 0,
     std::nullopt, {"Общая площадь стен: 4294967386 м2"}, {"Двери: -2147483648 шт", "Площадь двери: 2 м2"}, ""},
    {"MeshEveryRow", {"ComboBox_Masonrymesh=0"}, 0, std::nullopt, {"Количество кладочной сетки: 346.15 м"}, {},
     ""},
    {"ZeroBlockLengthFaults", {"Edit_BrickLong=0"}, 1, DefaultAreaSection, {}, {},
     "Floating point division by zero.\n"},
    {"NoMeshItemFaults", {"ComboBox_Masonrymesh=-1"}, 1, DefaultAreaSection, {}, {},
     "Floating point division by zero.\n"},
    {"EmptyOutlineFaults", {"Edit_a=0", "Edit_b=0"}, 1, EmptyOutlineAreaSection, {}, {},
     "Invalid floating point operation.\n"},
};

class ArgumentReport : public testing::TestWithParam<ReportCase> {};

// Status and standard error are compared in full for each row, so a successful report must also
// leave standard error empty.
TEST_P(ArgumentReport, PrintsTheReportAndStatus) {
    const ReportCase& c = GetParam();
    const ToolRun run = RunInProcess(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    const auto lines = run.OutLines();
    // Unset means the whole output is not compared, whereas a set but empty list would demand no
    // lines at all. Rows that set it leave the other two line lists empty, so the checks below
    // then ask nothing more.
    if (c.exactLines) {
        EXPECT_EQ(lines, *c.exactLines);
    }
    EXPECT_TRUE(ContainsInOrder(lines, c.linesInOrder)) << run.out;
    for (const std::string& absent : c.absentLines)
        EXPECT_FALSE(ContainsInOrder(lines, {absent})) << absent;
    // Every report line ends in a line feed, the last one too.
    EXPECT_TRUE(run.out.empty() || run.out.back() == '\n');
}

// The row's name becomes the end of the test's name, so names must be unique in the table and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ArgumentReport, testing::ValuesIn(ReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An argument list that must be refused before any report is printed.
struct RejectedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string named;  // what the error message must name
};

// The count rows stand one step outside the 32-bit range: 2147483648 and -2147483649 are refused
// here, while 2147483647 and -2147483648 are accepted in ReportCases. Likewise 6 and -2 are the
// nearest indexes outside -1 to 5. Text fields appear here just for a wrong name or a missing "=",
// since their values are taken as given. The window_count row expects the name the user typed,
// which CSpinEdit_WindowCount would not match.
const RejectedCase RejectedCases[] = {
    {"UnknownField", {"Edit_x=1"}, "\"Edit_x\""},
    {"UnknownFieldAfterGoodOne", {"Edit_b=7", "Bogus=1"}, "\"Bogus\""},
    {"FieldNameCaseMatters", {"edit_b=7"}, "\"edit_b\""},
    {"InputNameCaseMatters", {"Building_length_m=7"}, "\"Building_length_m\""},
    {"CountByNameNotANumber", {"window_count=abc"}, "window_count"},
    // Without "=" an argument names an estimate file.
    {"NoEqualsSign", {"Edit_b"}, "Edit_b: cannot be read: No such file or directory"},
    {"UnknownOption", {"--verbose"}, "\"--verbose\""},
    {"CountNotANumber", {"CSpinEdit_FrontCount=abc"}, "CSpinEdit_FrontCount"},
    {"CountWithFraction", {"CSpinEdit_FrontCount=1.5"}, "CSpinEdit_FrontCount"},
    {"CountWithComma", {"CSpinEdit_WindowCount=1,0"}, "CSpinEdit_WindowCount"},
    {"CountAboveInt32", {"CSpinEdit_DoorCount=2147483648"}, "CSpinEdit_DoorCount"},
    {"CountBelowInt32", {"CSpinEdit_DoorCount=-2147483649"}, "CSpinEdit_DoorCount"},
    {"CountEmpty", {"CSpinEdit_DoorCount="}, "CSpinEdit_DoorCount"},
    {"CountWithSpace", {"CSpinEdit_DoorCount= 3"}, "CSpinEdit_DoorCount"},
    {"CountWithTwoSigns", {"CSpinEdit_DoorCount=+-3"}, "CSpinEdit_DoorCount"},
    {"BoxAsYes", {"CheckBox_S=yes"}, "CheckBox_S"},
    {"BoxAsTwo", {"CheckBox_DoorS=2"}, "CheckBox_DoorS"},
    {"BoxInCapitals", {"CheckBox_FrontS=TRUE"}, "CheckBox_FrontS"},
    {"BoxEmpty", {"CheckBox_WindowS="}, "CheckBox_WindowS"},
    {"IndexAsText", {"ComboBox_Masonrymesh=first"}, "ComboBox_Masonrymesh"},
    // Beyond the list and -1 (none selected) the report would fault as if
    // nothing were selected.
    {"IndexBeyondTheList", {"ComboBox_Masonrymesh=6"},
     "\"ComboBox_Masonrymesh\" is \"6\", outside -1 to 5"},
    {"IndexBelowNone", {"mesh_interval_index=-2"}, "outside -1 to 5"},
    {"JsonlWithFields", {"--jsonl", "Edit_b=7"}, "--jsonl"},
    {"HelpWithFields", {"--help", "Edit_b=7"}, "--help"},
};

class RejectedArguments : public testing::TestWithParam<RejectedCase> {};

// Status 2 sets refused input apart from a fault during calculation, which gives 1 and may leave
// part of a report.
TEST_P(RejectedArguments, ExitWithOneLineNamingTheCulprit) {
    const RejectedCase& c = GetParam();
    const ToolRun run = RunInProcess(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    // Must come before the next check: with an empty string both find and size() - 1 give the
    // largest size_t, and the comparison would pass.
    ASSERT_FALSE(run.err.empty());
    // The first line feed is also the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedArguments, testing::ValuesIn(RejectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportToolHelp, DescribesBothModesAndTheExitStatus) {
    const ToolRun run = RunInProcess({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The last topic fixes the layout of a field's entry too: input name, control name in
    // brackets, kind of value, then an indented description.
    for (const char* topic : {"FIELD=VALUE", "--jsonl", "input_error", "empty line", "Exit status",
                              "  gable_height_m (Edit_FrontLong), text:\n      height of one gable, m\n"})
        EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
}

// An input's name and its control name are one input: each mix of them, as
// arguments or as a JSON line, answers byte for byte as the control names do.
TEST(InputNames, AnswerAsTheControlNamesInEveryFormat) {
    const std::vector<std::string> controlNames = {"Edit_b=12", "Edit_a=9"};
    const std::vector<std::string> mixedNames = {"building_length_m=12", "Edit_a=9"};
    const std::string controlLine = R"({"Edit_b":"12","Edit_a":"9"})";
    const std::string mixedLine = R"({"building_length_m":"12","Edit_a":"9"})";
    for (const char* format : {"text", "json", "csv"}) {
        SCOPED_TRACE(format);
        // Takes the list by value, so the shared lists stay unchanged from one format to the next,
        // and puts the options ahead of the fields.
        auto withFormat = [format](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(), {"--format", format});
            return arguments;
        };
        const ToolRun byControl = RunInProcess(withFormat(controlNames));
        // 2 × (12 + 9) = 42 is the perimeter. Without this check two runs that both printed
        // nothing would count as equal.
        EXPECT_NE(byControl.out.find("42"), std::string::npos) << byControl.out;
        EXPECT_EQ(RunInProcess(withFormat(mixedNames)).out, byControl.out);
        // The two batch answers are compared with each other, not with the argument runs above.
        EXPECT_EQ(RunInProcess(withFormat({"--jsonl"}), mixedLine).out,
                  RunInProcess(withFormat({"--jsonl"}), controlLine).out);
    }
}

}  // namespace
