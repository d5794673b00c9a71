// The report tool on estimate files: a file's answer is the answer for the
// same values given as FIELD=VALUE arguments, in every format; refused files
// are input errors naming the file; several files get one answer each; a
// JSON line may hold a file's object; and with --order the order is formed
// from the file's own settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc/CalcInputFields.h"
#include "estimate/EstimateFile.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "tests/ExpectedReports.h"
#include "tests/PricedOrder.h"
#include "RunInProcess.h"

namespace {

using calc::CalcInput;
using calc::OrderSettings;

// A named change to the start values. The name goes into the file's name and the failure trace. It
// is a different type from calc::Estimate, which the tests below therefore write with its
// namespace.
struct Estimate {
    const char* name;
    std::function<void(CalcInput&)> change;
};

// Tests below pick entries by position: Estimates[3] is EverySection and Estimates[4] is
// FaultInMasonry. Add new entries at the end, or those tests will run on other values.
const Estimate Estimates[] = {
    {"StartValues", [](CalcInput&) {}},
    {"TextsNotNumbers",
     [](CalcInput& input) {
         // Inputs are texts, so a decimal comma, letters and an empty text can all be stored. The
         // test asks only that the file and the arguments treat them alike.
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

// Starts from a fresh CalcInput on each call, so a caller may change the result, as the order test
// does with the price, without touching the table.
CalcInput InputOf(const Estimate& estimate) {
    CalcInput input;
    estimate.change(input);
    return input;
}

// The same values as FIELD=VALUE arguments, every field named.
std::vector<std::string> ArgumentsOf(const CalcInput& input) {
    std::vector<std::string> arguments;
    // Each field of the table holds a pointer to a member of one of several types, and std::visit
    // calls the lambda with the one it holds. A field added to CalcInputFields is thus named in
    // the arguments without a change here.
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit(
            [&](auto member) {
                // The types compared are const references because input is const. Were it not, no
                // comparison would match: a bool would go through std::to_string as 1 or 0, and a
                // text would not compile.
                std::string value;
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

// The fields of a CSV record less one.
std::ptrdiff_t CommasOutsideQuotes(const std::string& record) {
    // Commas inside a quoted field are data. In a,"b,c",d the quotes hide the middle comma, which
    // leaves two, so three fields. A doubled quote inside a field flips the flag twice and changes
    // nothing.
    bool quoted = false;
    // The flag is captured by reference, so it carries over from one character to the next and
    // survives any copying of the predicate by the algorithm.
    return std::ranges::count_if(record, [&quoted](char c) {
        if (c == '"') quoted = !quoted;
        return c == ',' && !quoted;
    });
}

// Gives each test a folder of its own, made before its body runs and removed with its contents
// afterwards, also when an ASSERT has ended the body early.
class EstimateFileMode : public testing::Test {
protected:
    // The running test's name is part of the path, so tests of this fixture do not meet each
    // other's files. GoogleTest has set the current test before it constructs the fixture, so the
    // name can be read in an initializer.
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                   ("estimate-files-" + std::string(testing::UnitTest::GetInstance()
                                                                        ->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Returns the full path, ready to be an argument. The stream is a temporary that ends with its
    // statement, so the text is flushed and the file closed before the tool opens it. Binary mode
    // keeps the bytes as given.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    // Without an order the file holds the start order settings; the "order" object is still
    // written, which is why the order test has to erase it to get a file without one.
    std::string WriteEstimate(const std::string& name, const CalcInput& input, const OrderSettings& order = {}) {
        return Write(name, estimate::EstimateFile::Write(calc::EstimateOf(input, order)));
    }
};

// Runs the tool twice for each estimate and format, once on arguments and once on a file, and
// compares the two answers. No expected report is kept here, so a change of wording that reaches
// both ways leaves this test passing.
TEST_F(EstimateFileMode, AnswersAsForTheSameArguments) {
    for (const Estimate& estimate : Estimates) {
        const CalcInput input = InputOf(estimate);
        const std::string path = WriteEstimate(std::string(estimate.name) + ".blockcalc", input);
        for (const char* format : {"text", "json", "csv"}) {
            SCOPED_TRACE(std::string(estimate.name) + " " + format);
            std::vector<std::string> arguments = ArgumentsOf(input);
            // The arguments use the joined spelling --format=json and the file's run the separate
            // one, --format json, so both spellings are exercised.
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

// Each path is tried in text, JSON and CSV. The status is 2 and standard error is the same in all
// three; only standard output differs: empty for text, an input_error object for JSON, a header
// and a row for CSV.
TEST_F(EstimateFileMode, RefusedFileIsAnInputErrorNamingIt) {
    // Read, a FIFO without a writer would hold the run for ever.
    const std::string fifo = (folder / "fifo.blockcalc").string();
    // Ends the test if the FIFO cannot be made, since its case would otherwise meet a path that
    // does not exist and expect the wrong reason.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string unknownKey = estimate::EstimateFile::Write({});
    // Position 1 is just after the opening brace, so the new key becomes the object's first. Files
    // name inputs by names such as building_length_m, which makes the control's name Edit_b
    // unknown there.
    unknownKey.replace(1, 0, "\"Edit_b\": \"7\",");
    std::string badSetting = estimate::EstimateFile::Write({});
    // The 22 characters replaced are the key with its quotes (17), the colon and space (2) and 5.0
    // (3). If Write spelled this differently, find would return npos and replace would throw
    // std::out_of_range, so a changed form cannot slip by unnoticed.
    badSetting.replace(badSetting.find("\"reserve_percent\": 5.0"), 22, "\"reserve_percent\": -1");
    struct Refused {
        std::string path;
        std::string reason;
    };
    // Write runs while this list is built, so the last three files exist before the first run. The
    // first three paths fail at reading, the others at their content.
    const Refused refused[] = {
        {(folder / "absent.blockcalc").string(), "cannot be read: No such file or directory"},
        {folder.string(), "cannot be read: Is a directory"},
        {fifo, "cannot be read: not a regular file"},
        {Write("report.txt", "Периметр ограждающих конструкций: 30 м\n"), "not valid JSON at column 1"},
        {Write("control-names.blockcalc", unknownKey), "unknown input \"Edit_b\""},
        {Write("negative-reserve.blockcalc", badSetting), "\"reserve_percent\" is -1, outside 0 to 1000"},
    };
    for (const Refused& file : refused) {
        SCOPED_TRACE(file.path);
        const ToolRun text = RunInProcess({file.path});
        EXPECT_EQ(text.status, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_TRUE(text.err.starts_with("blockcalc-report: " + file.path + ": " + file.reason)) << text.err;
        const ToolRun json = RunInProcess({"--format", "json", file.path});
        EXPECT_EQ(json.status, 2);
        // The path is compared unescaped, which holds as long as it has no character that JSON
        // must escape, such as a quote or a backslash.
        EXPECT_TRUE(json.out.starts_with("{\"input_error\":\"" + file.path + ": ")) << json.out;
        EXPECT_EQ(json.err, text.err);
        // The order is asked for because its header has columns of its own, and an error row has
        // to match that wider header.
        const ToolRun csv = RunInProcess({"--order", "--format", "csv", file.path});
        EXPECT_EQ(csv.status, 2);
        // Stops here unless there are exactly a header and one row, as the next check indexes
        // both.
        ASSERT_EQ(csv.OutLines().size(), 2u);
        // The error row has every column of the order's header.
        EXPECT_EQ(CommasOutsideQuotes(csv.OutLines()[1]), CommasOutsideQuotes(csv.OutLines()[0]));
        EXPECT_EQ(csv.err, text.err);
    }
}

// PricedOrder() as arguments.
const std::vector<std::string> PricedOrderArguments = {
    "reserve_percent=7.5", "blocks_per_pallet=150", "whole_pallets=false", "pallet_deposit_rub=300",
    "bag_mass_kg=40",      "bag_price_rub=450.5",   "truck_capacity_t=10", "trip_price_rub=5000",
    "lintel_bearing_m=0.3", "u_block_length_m=0.5", "u_block_shell_m=0.06", "lintel_bars=3",
    "ring_beam=false",     "ring_beam_bars=6",      "rebar_stock_m=6",     "rebar_diameter_mm=10",
    "u_block_price_rub=180.5", "concrete_price_rub_m3=5500", "rebar_price_rub_t=65000",
};

// The front is taken by value, so the caller's vector stays as it was and can be used for several
// runs. The back follows in its own order.
std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// The file's settings are those of the order; a file without them has the
// start values; without --order the settings are read but not used.
TEST_F(EstimateFileMode, OrderComesFromTheFilesSettings) {
    // EverySection leaves the price at its start value, so one is set here, before the file and
    // the arguments are both made from this input.
    CalcInput priced = InputOf(Estimates[3]);
    priced.Edit_BrickPrice = "100";
    const std::string withSettings = WriteEstimate("priced.blockcalc", priced, PricedOrder());
    // Writes a full file and then drops its "order" object, which gives a file that has the inputs
    // but no order settings.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(estimate::EstimateFile::Write(calc::EstimateOf(priced)));
    object.erase("order");
    const std::string withoutSettings = Write("older.blockcalc", object.dump(2));
    for (const char* format : {"text", "json", "csv"}) {
        SCOPED_TRACE(format);
        // Holds the inputs and the format but no order setting. It therefore serves twice: with
        // PricedOrderArguments added it matches the priced file, and alone it matches the file
        // without settings.
        const std::vector<std::string> arguments = With(ArgumentsOf(priced), {"--order", std::string("--format=") + format});
        const ToolRun byArguments = RunInProcess(With(arguments, PricedOrderArguments));
        const ToolRun byFile = RunInProcess({"--order", "--format", format, withSettings});
        EXPECT_EQ(byFile.out, byArguments.out);
        EXPECT_EQ(byFile.status, 0);
        EXPECT_EQ(RunInProcess({"--order", "--format", format, withoutSettings}).out, RunInProcess(arguments).out);
        // The priced file is run without --order and must give the plain report of the inputs, so
        // its settings leave no trace.
        EXPECT_EQ(RunInProcess({"--format", format, withSettings}).out,
                  RunInProcess(With(ArgumentsOf(priced), {std::string("--format=") + format})).out);
    }
    // The settings make a difference: the order differs from the start one.
    EXPECT_NE(RunInProcess({"--order", withSettings}).out, RunInProcess({"--order", withoutSettings}).out);
}

// A file of several wall groups, or of one group the window cannot show,
// is answered as a house: each group's report under its name, then the
// house's totals (in csv a table of its own). A JSON line answers
// one group's report, so it refuses them. One group of another name or
// floor is answered as before.
TEST_F(EstimateFileMode, HouseOfWallGroupsIsAnsweredAsAHouse) {
    // The common end of all three refusals. It describes the one kind of group that a JSON line
    // can answer, and each case puts its own difference in front.
    const std::string why = ": one answer is one group's report: an outline with triangular gables and its ring beam";
    calc::Estimate house;
    // A start estimate already has one group, the outer walls named in the first line expected
    // below. Resizing adds two more with start values, which are then given names.
    house.groups.resize(3);
    house.groups[1].name = "Перегородки";
    house.groups[2].name = "Мансарда";
    calc::Estimate walls;
    // A single group, but of straight walls, so it is answered as a house although there is only
    // one of it.
    walls.groups.front().name = "Перегородки";
    walls.groups.front().kind = calc::WallGroupKind::Walls;
    walls.groups.front().wallLength = "12";
    calc::Estimate mansard;
    // The group keeps its name and kind; the gable's shape and the missing ring beam set it apart,
    // and the refusal names both.
    mansard.groups.front().gableShape = calc::GableShape::Mansard;
    mansard.groups.front().ringBeam = false;
    struct House {
        const char* name;
        calc::Estimate estimate;
        std::string firstLine;
        std::string lineReason;
    };
    // The first line expected from the text report shows the group's name and floor, while the
    // JSON line's reason tells what makes the estimate unfit: the number of groups, or the single
    // group's kind, gables and ring beam.
    const House houses[] = {
        {"house.blockcalc", house, "Группа стен «Наружные стены», этаж 1", "a house of 3 wall groups" + why},
        {"walls.blockcalc", walls, "Группа стен «Перегородки», этаж 1",
         "wall group \"Перегородки\" is straight walls with triangular gables and its ring beam" + why},
        {"mansard.blockcalc", mansard, "Группа стен «Наружные стены», этаж 1",
         "wall group \"Наружные стены\" is an outline with mansard gables and no ring beam" + why},
    };
    for (const House& file : houses) {
        SCOPED_TRACE(file.name);
        const std::string text = estimate::EstimateFile::Write(file.estimate);
        const std::string path = Write(file.name, text);
        const ToolRun run = RunInProcess({path});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with(file.firstLine + "\n\n")) << run.out;
        EXPECT_NE(run.out.find("\nИтого по дому:\n"), std::string::npos) << run.out;
        const ToolRun asCsv = RunInProcess({"--format=csv", path});
        EXPECT_EQ(asCsv.status, 0) << asCsv.err;
        EXPECT_TRUE(asCsv.out.starts_with("part,name,kind,floor,perimeter_m,")) << asCsv.out;
        // The line break in front makes sure that the totals begin a record of their own; records
        // end in a carriage return and a line feed.
        EXPECT_NE(asCsv.out.find("\r\nhouse,"), std::string::npos) << asCsv.out;
        // The file's text spans several lines and --jsonl takes one object a line, so it is parsed
        // and dumped in compact form. nlohmann::json sorts the keys, so the line also has them in
        // another order than the file.
        std::string line = nlohmann::json::parse(text).dump();
        const ToolRun byLine = RunInProcess({"--jsonl"}, line + "\n");
        EXPECT_EQ(byLine.status, 2);
        // Parsing the output first undoes the JSON escapes, so the reason can be compared whole
        // with its quotes as they are.
        EXPECT_EQ(nlohmann::json::parse(byLine.out)["input_error"], "line 1: " + file.lineReason);
    }

    // Another name and the second floor do not make a house of one ordinary group: its answer must
    // equal that of plain arguments, which can give neither.
    calc::Estimate garage = calc::EstimateOf(InputOf(Estimates[3]));
    garage.groups.front().name = "Гараж";
    garage.groups.front().floor = 2;
    const std::string path = Write("garage.blockcalc", estimate::EstimateFile::Write(garage));
    const ToolRun byFile = RunInProcess({"--order", path});
    EXPECT_EQ(byFile.out, RunInProcess(With(ArgumentsOf(InputOf(Estimates[3])), {"--order"})).out);
    EXPECT_EQ(byFile.status, 0);
}

TEST_F(EstimateFileMode, SeveralFilesGetOneAnswerEach) {
    const std::string start = WriteEstimate("start.blockcalc", CalcInput{});
    const std::string fault = WriteEstimate("fault.blockcalc", InputOf(Estimates[4]));
    const std::string absent = (folder / "absent.blockcalc").string();

    // Built piece by piece: a heading for each file, with an empty line before the second and
    // third. The start file has its full report, the faulty one just the area section reached
    // before the fault, and the absent one nothing under its heading.
    std::vector<std::string> expected = {"==> " + start + " <=="};
    expected.insert(expected.end(), DefaultReport.begin(), DefaultReport.end());
    expected.insert(expected.end(), {"", "==> " + fault + " <=="});
    expected.insert(expected.end(), DefaultAreaSection.begin(), DefaultAreaSection.end());
    expected.insert(expected.end(), {"", "==> " + absent + " <=="});
    const ToolRun text = RunInProcess({start, fault, absent});
    EXPECT_EQ(text.OutLines(), expected);
    EXPECT_EQ(text.status, 2);  // a refused file outweighs a fault
    EXPECT_EQ(text.err, fault + ": Floating point division by zero.\nblockcalc-report: " + absent +
                            ": cannot be read: No such file or directory\n");

    // With no refused file in the list, the fault decides the status, though the other file was
    // answered in full.
    const ToolRun faultOnly = RunInProcess({start, fault});
    EXPECT_EQ(faultOnly.status, 1);
    // One header serves all three files, so there are four lines. Rows follow the order of the
    // arguments, which puts the absent file, given second, at index 2.
    const ToolRun csv = RunInProcess({"--format=csv", start, absent, fault});
    ASSERT_EQ(csv.OutLines().size(), 4u);
    EXPECT_NE(csv.OutLines()[2].find(absent + ": cannot be read"), std::string::npos);
    EXPECT_EQ(csv.status, 2);

    // A house is a table of its own: the one-group rows after it stand
    // under their header again.
    calc::Estimate house;
    house.groups.resize(2);
    house.groups[1].name = "Пристройка";
    const std::string houseFile = Write("house.blockcalc", estimate::EstimateFile::Write(house));
    const std::vector<std::string> mixed = RunInProcess({"--format=csv", start, houseFile, start}).OutLines();
    const std::vector<std::string> alone = RunInProcess({"--format=csv", start}).OutLines();
    ASSERT_EQ(mixed.size(), 2u + 5u + 2u);  // the house: header, 2 groups, 1 block type, the house
    EXPECT_EQ(mixed[0], alone[0]);
    EXPECT_EQ(mixed[1], alone[1]);
    EXPECT_TRUE(mixed[2].starts_with("part,name,kind,floor,")) << mixed[2];
    EXPECT_TRUE(mixed[6].starts_with("house,")) << mixed[6];
    EXPECT_EQ(mixed[7], alone[0]);
    EXPECT_EQ(mixed[8], alone[1]);
}

TEST_F(EstimateFileMode, FilesAndArgumentsDoNotMix) {
    const std::string start = WriteEstimate("start.blockcalc", CalcInput{});
    // Both orders are tried, so the refusal may not depend on which of the two the tool meets
    // first.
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
    // Removing the line breaks is enough to make one line of the file: between JSON tokens they
    // are mere spacing, and inside a text a line break is written as an escape, which this leaves
    // alone.
    std::string line = estimate::EstimateFile::Write(calc::EstimateOf(InputOf(Estimates[3]), PricedOrder()));
    std::erase(line, '\n');
    const std::string path = WriteEstimate("sections.blockcalc", InputOf(Estimates[3]), PricedOrder());
    // Runs without and with --order, so the settings in the line must be left unused in the first
    // case and used in the second, just as with the file.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--format=json"}, std::vector<std::string>{"--format=json", "--order"}}) {
        const ToolRun byFile = RunInProcess(With(options, {path}));
        const ToolRun byLine = RunInProcess(With(options, {"--jsonl"}), line + "\n");
        EXPECT_EQ(byLine.out, byFile.out);
        EXPECT_EQ(byLine.status, 0);
    }

    // One marker key is enough for a line to be read as a file: the second has "version" alone and
    // is refused for the missing "format", though Edit_b is a good control name. The first has
    // both keys but no inputs.
    const ToolRun refused = RunInProcess({"--jsonl"}, "{\"format\": \"blockcalc-estimate\", \"version\": 1}\n"
                                                      "{\"version\": 1, \"Edit_b\": \"7\"}\n");
    // Two answers for two lines: a refused line does not end the batch, and each refusal gives the
    // number of its own line.
    EXPECT_EQ(refused.OutLines(), (std::vector<std::string>{
                                      R"({"input_error":"line 1: input \"building_length_m\" is missing"})",
                                      R"({"input_error":"line 2: \"format\" is missing: not an estimate file"})"}));
    EXPECT_EQ(refused.status, 2);
}

}  // namespace
