// The report tool with --order: the order list after the report in every
// format, its settings as arguments or JSON keys. The figures themselves are
// worked by hand in the engine's tests; here they must arrive intact.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/CalculateOrder.h"
#include "estimate/EstimateFile.h"
#include "tests/ExpectedReports.h"
#include "tests/LintelExample.h"
#include "RunInProcess.h"

namespace {

using nlohmann::ordered_json;

// What --order prints when no setting is given. No price is set, so every cost is 0 while the
// counts are not. The note on lintels stands between the figures and the total and has no
// counterpart in OrderNames, which makes this list 18 lines for 17 figures.
const std::vector<std::string> StartOrder = {
    "Блоков к покупке: 612 шт",  "Поддонов: 4 шт",          "Мешков сухой смеси: 29 шт",
    "Рейсов доставки: 1 шт",     "Стоимость блоков: 0 р",   "Залог за поддоны: 0 р",
    "Стоимость сухой смеси: 0 р", "Стоимость доставки: 0 р",
    "U-блоков на перемычки: 0 шт", "U-блоков на армопояс: 0 шт", "Бетона в перемычки и армопояс: 0 м3",
    "Арматуры: 0 м",              "Вес арматуры: 0 кг",         "Стоимость U-блоков: 0 р",
    "Стоимость бетона: 0 р",       "Стоимость арматуры: 0 р",
    "Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м",
    "Итого по заказу: 0 р",
};

// The sequence matters: it is compared as it stands with the keys of the JSON object and with the
// CSV header. PricedFigures lists its values in the same sequence, so a new figure needs its place
// in both.
const std::vector<std::string> OrderNames = {
    "order_block_count",     "order_pallet_count",       "order_bag_count",
    "order_trip_count",      "order_blocks_cost_rub",    "order_pallet_deposit_rub",
    "order_bags_cost_rub",   "order_delivery_cost_rub",  "order_lintel_u_blocks",
    "order_ring_beam_u_blocks", "order_concrete_m3",     "order_rebar_m",
    "order_rebar_kg",        "order_u_blocks_cost_rub",  "order_concrete_cost_rub",
    "order_rebar_cost_rub",  "order_total_rub",
};

// Every setting away from its start value; 600 blocks at 100 р, 4 pallets of
// 300 р, 30 bags of 450 р, 1 trip of 5000 р.
const std::vector<std::string> PricedArguments = {
    "Edit_BrickPrice=100",     "reserve_percent=10",  "whole_pallets=false", "pallet_deposit_rub=300",
    "bag_price_rub=450",       "trip_price_rub=5000", "bag_mass_kg=25",      "truck_capacity_t=20",
    "pallet_volume_m3=1.8",
};
// The price is a JSON string and the order settings are JSON numbers or booleans; a string for
// reserve_percent is an input error. Bag mass, truck capacity and pallet volume are left out here,
// so the comparison with PricedArguments holds only while their defaults give the same figures.
// The total is 60000 + 1200 + 13500 + 5000 = 79700.
const std::string PricedLine = R"({"Edit_BrickPrice":"100","reserve_percent":10,"whole_pallets":false,)"
                               R"("pallet_deposit_rub":300,"bag_price_rub":450,"trip_price_rub":5000})";
// The start block's wall is too thin for a U-block: no lintels, no ring beam.
const std::vector<std::string> PricedFigures = {"600", "4", "30", "1", "60000", "1200", "13500", "5000",
                                                "0",   "0", "0",  "0", "0",     "0",    "0",     "0", "79700"};

// One window of 10 by 10 takes away an area of 100, more than the default walls have, so the block
// count falls below zero. The report still prints this with status 0; the order is refused.
const std::vector<std::string> WindowLargerThanWalls = {"CSpinEdit_WindowCount=1", "Edit_WindowHeight=10",
                                                       "Edit_WindowWidth=10"};
const std::string NegativeCountRefusal = "Заказ не составлен: проемы больше стен, количество блоков отрицательно";

// Takes front by value, so the shared constants passed in stay unchanged; the result is front's
// entries followed by back's.
std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// ordered_json keeps the keys as they were written, so the figures come out in output order.
// dump() leaves quotes around a string, so a figure written as "600" instead of 600 would not
// match.
std::vector<std::string> OrderOf(const ordered_json& order) {
    std::vector<std::string> figures;
    for (const auto& [name, value] : order.items()) figures.push_back(value.dump());
    return figures;
}

// The cells of a CSV record as written, quotes and all; a comma within a
// quoted cell (an input error's message) does not end it.
std::vector<std::string> Split(const std::string& record) {
    // Starting with one empty cell keeps empty cells at either end of the record: "a," gives "a"
    // and "".
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : record) {
        if (c == ',' && !quoted) {
            cells.emplace_back();
            continue;
        }
        // A doubled quote inside a quoted cell flips the flag twice and leaves it as it was. In "x
        // ""5"", y",2 the comma after the doubled quotes is still inside the cell, and the one
        // before 2 splits, giving two cells.
        if (c == '"') quoted = !quoted;
        cells.back() += c;
    }
    return cells;
}

TEST(OrderText, FollowsTheReportAfterOneBlankLine) {
    const ToolRun run = RunInProcess({"--order"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The default report already ends with a blank line, and the expected output is just the
    // report and the order joined. Without that last line the comparison below would no longer
    // show a blank line between them.
    ASSERT_EQ(DefaultReport.back(), "");
    EXPECT_EQ(run.OutLines(), With(DefaultReport, StartOrder));
}

TEST(OrderText, RefusalIsOneLineAndTheReportStays) {
    const ToolRun run = RunInProcess(With({"--order"}, WindowLargerThanWalls));
    EXPECT_EQ(run.status, 0);
    const auto lines = run.OutLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), NegativeCountRefusal);
    EXPECT_EQ(lines[lines.size() - 2], "");
    // Cuts off only the refusal, so the blank line before it has to be part of the report printed
    // without --order as well.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 1), RunInProcess(WindowLargerThanWalls).OutLines());
}

// A fault ends the report where it happens: the refusal follows exactly one
// blank line whether the report's last line is blank or not.
TEST(OrderText, AfterAFaultIsRefusedAndTheStatusStaysOne) {
    for (const std::vector<std::string>& fault : {std::vector<std::string>{"Edit_BrickLong=0"},
                                                 std::vector<std::string>{"Edit_a=0", "Edit_b=0"}}) {
        SCOPED_TRACE(fault.front());
        const ToolRun report = RunInProcess(fault);
        const ToolRun run = RunInProcess(With({"--order"}, fault));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, report.err);
        std::vector<std::string> expected = report.OutLines();
        // One blank line is added only where the interrupted report does not already end with one;
        // adding it regardless would expect two in the other case.
        if (expected.back() != "") expected.push_back("");
        expected.push_back("Заказ не составлен: отчет прерван ошибкой расчета");
        EXPECT_EQ(run.OutLines(), expected);
    }
}

// Command lines that once printed a wrapped count, negative bags and cost,
// or no blocks at all for a wall of 545: now refusals, the report kept.
struct WrongFigureCase {
    const char* name;
    std::vector<std::string> inputs;
    // Kept apart from inputs because the report used for comparison is run without --order, where
    // a setting's name is refused as an unknown input.
    std::vector<std::string> settings;
    std::string refusal;
};

const WrongFigureCase WrongFigureCases[] = {
    {"BagsNearTheLimit", {}, {"reserve_percent=0", "bag_mass_kg=7.36766333706037e-11"},
     "Заказ не составлен: числа заказа слишком велики"},
    {"NegativeBlockWidth", {"block_width_mm=-75"}, {"blocks_per_pallet=153", "bag_price_rub=450"},
     "Заказ не составлен: размеры блока не могут быть отрицательными"},
    {"HugePallet", {}, {"blocks_per_pallet=1e13"},
     "Заказ не составлен: число блоков на поддоне должно быть целым, от 1 до 10000"},
};

class OrderWrongFigures : public testing::TestWithParam<WrongFigureCase> {};

TEST_P(OrderWrongFigures, AreRefusedAfterTheReport) {
    const WrongFigureCase& c = GetParam();
    const ToolRun report = RunInProcess(c.inputs);
    const ToolRun run = RunInProcess(With(With({"--order"}, c.inputs), c.settings));
    EXPECT_EQ(run.status, 0);
    // The refusal is appended directly, with no blank line of its own, so these reports must end
    // as they would without --order and the status stays 0.
    std::vector<std::string> expected = report.OutLines();
    expected.push_back(c.refusal);
    EXPECT_EQ(run.OutLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderWrongFigures, testing::ValuesIn(WrongFigureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderJson, ArgumentsAndKeysGiveTheSameFigures) {
    const ordered_json byArguments = ordered_json::parse(RunInProcess(With({"--order", "--format=json"}, PricedArguments)).out);
    EXPECT_EQ(OrderOf(byArguments["order"]), PricedFigures);
    std::vector<std::string> names;
    for (const auto& [name, value] : byArguments["order"].items()) names.push_back(name);
    EXPECT_EQ(names, OrderNames);
    // A single input line gives a single answer, so the whole output parses as one JSON document.
    // The format is passed here as two arguments and above as one, which covers both spellings.
    const ordered_json byKeys = ordered_json::parse(RunInProcess({"--jsonl", "--order", "--format", "json"}, PricedLine + "\n").out);
    EXPECT_EQ(byKeys["order"], byArguments["order"]);
    // Edit_BrickPrice is an input of the report too, so its figures must also agree between the
    // two ways of passing it.
    EXPECT_EQ(byKeys["figures"], byArguments["figures"]);
}

TEST(OrderJson, RefusalIsItsOwnKey) {
    const ordered_json answer = ordered_json::parse(RunInProcess(With({"--order", "--format=json"}, WindowLargerThanWalls)).out);
    // Equality with an object of one key also rules out figures standing beside the refusal.
    EXPECT_EQ(answer["order"], (ordered_json{{"refusal", NegativeCountRefusal}}));
}

TEST(OrderCsv, ColumnsFollowTheReportsInHeaderAndRow) {
    const ToolRun plain = RunInProcess({"--format=csv"});
    const ToolRun run = RunInProcess(With({"--order", "--format=csv"}, PricedArguments));
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 2u);
    const auto plainLines = plain.OutLines();
    std::vector<std::string> header = Split(lines[0]);
    std::vector<std::string> row = Split(lines[1]);
    // The header printed without --order tells where the order's columns begin, so the test need
    // not know how many the report has.
    const std::size_t reportColumns = Split(plainLines[0]).size();
    // Records end in CR LF and the split at line feeds leaves the CR on each line. The last byte
    // is dropped from the plain header because with --order a comma follows there instead.
    EXPECT_EQ(lines[0].substr(0, plainLines[0].size() - 1), plainLines[0].substr(0, plainLines[0].size() - 1));
    EXPECT_EQ(std::vector<std::string>(header.begin() + reportColumns, header.end()),
              With(OrderNames, {"order_refusal\r"}));
    // The order was not refused, so its last cell is empty and only the record's CR is left in it.
    EXPECT_EQ(std::vector<std::string>(row.begin() + reportColumns, row.end()), With(PricedFigures, {"\r"}));
}

TEST(OrderCsv, BatchInputErrorRowHasEveryColumn) {
    const auto lines = RunInProcess({"--jsonl", "--order", "--format=csv"}, "{\"reserve_percent\":\"5\"}\n").OutLines();
    ASSERT_EQ(lines.size(), 2u);
    // The error message contains a comma, but within quotes, so Split counts it as one cell. A row
    // with fewer cells than the header would shift the columns for whoever reads the file.
    EXPECT_EQ(Split(lines[1]).size(), Split(lines[0]).size());
    // The message's own quotes appear doubled, as CSV writes them inside a quoted cell.
    EXPECT_NE(lines[1].find("line 1: \"\"reserve_percent\"\" is \"\"5\"\", not a number"), std::string::npos) << lines[1];
}

// The worked example of docs/order.md, as arguments and as a saved estimate
// file, through each format: the same figures every time.
const std::vector<std::string> LintelExampleArguments = {
    "--order",          "Edit_b=6",          "Edit_a=5",           "Edit_BrickWidth=300",
    "CSpinEdit_WindowCount=3", "Edit_WindowWidth=1.5", "Edit_WindowHeight=1.4", "CSpinEdit_DoorCount=2",
    "Edit_DoorWidth=0.9", "Edit_DoorHeight=2.1", "u_block_price_rub=250", "concrete_price_rub_m3=6000",
    "rebar_price_rub_t=70000",
};

// The order's figures by name, read back from the output of a format.
std::map<std::string, std::string> OrderFiguresIn(const std::string& format, const ToolRun& run) {
    std::map<std::string, std::string> figures;
    if (format == "json") {
        const ordered_json answer = ordered_json::parse(run.out);
        for (const auto& [name, value] : answer["order"].items()) figures[name] = value.dump();
    } else if (format == "csv") {
        const auto lines = run.OutLines();
        const std::vector<std::string> header = Split(lines.at(0));
        // at() throws when there is no such line or cell, so output cut short fails the test
        // instead of being read past its end.
        const std::vector<std::string> row = Split(lines.at(1));
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i].starts_with("order_")) figures[header[i]] = row.at(i);
    } else {
        // A line belongs to a form when it starts with its label and ends with its unit; what
        // remains between them is the figure, such as 28286.52 in the total's line. It is stored
        // under the form's first name so that text can be looked up by the same names as JSON and
        // CSV.
        for (const std::string& line : run.OutLines())
            for (const calc::LineForm* form : calc::OrderLineForms())
                if (line.starts_with(form->label) && line.ends_with(form->unit))
                    figures[std::string(form->names[0])] =
                        line.substr(form->label.size(), line.size() - form->label.size() - form->unit.size());
    }
    return figures;
}

class OrderLintels : public testing::Test {
protected:
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "lintel-example.blockcalc";

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the tool opens it.
    void SetUp() override {
        std::ofstream(file, std::ios::binary)
            << estimate::EstimateFile::Write(calc::EstimateOf(LintelExampleInput(), LintelExampleSettings()));
    }
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(OrderLintels, WorkedExampleGivesTheSameFiguresInEveryFormatAndFromAFile) {
    for (const bool fromFile : {false, true}) {
        for (const std::string format : {"text", "json", "csv"}) {
            SCOPED_TRACE((fromFile ? "file, " : "arguments, ") + format);
            // LintelExampleArguments already begins with --order; the file's path needs it added.
            const std::vector<std::string> source =
                fromFile ? std::vector<std::string>{"--order", file.string()} : LintelExampleArguments;
            const ToolRun run = RunInProcess(With({"--format", format}, source));
            ASSERT_EQ(run.status, 0) << run.err;
            const auto figures = OrderFiguresIn(format, run);
            // Looks up each expected name with at(), so a figure missing from the output ends the
            // test with an exception rather than comparing as an empty string.
            for (const auto& [name, value] : LintelExampleFigures) EXPECT_EQ(figures.at(name), value) << name;
        }
    }
    // The text's lintel lines come in the order of the docs, and the total,
    // which includes them, ends the list.
    const auto lines = RunInProcess(LintelExampleArguments).OutLines();
    ASSERT_GE(lines.size(), LintelExampleLines.size() + 1);
    // Takes the last lines of the output, the lintel lines plus one for the total; the size check
    // above keeps the iterator from going before the first line.
    EXPECT_EQ(std::vector<std::string>(lines.end() - LintelExampleLines.size() - 1, lines.end()),
              With(LintelExampleLines, {"Итого по заказу: 28286.52 р"}));
}

struct RejectedSetting {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
};

const RejectedSetting RejectedSettings[] = {
    {"NotANumber", {"--order", "reserve_percent=5%"}, "",
     "blockcalc-report: \"reserve_percent\" is \"5%\", not a number\n"},
    {"NotAFlag", {"--order", "whole_pallets=yes"}, "",
     "blockcalc-report: \"whole_pallets\" is \"yes\", not 0, 1, true or false\n"},
    // Without --order the settings are no inputs.
    {"SettingWithoutOrder", {"reserve_percent=5"}, "", "blockcalc-report: unknown input \"reserve_percent\"\n"},
};

class OrderSettingsRejected : public testing::TestWithParam<RejectedSetting> {};

// Unlike an order that is refused, which leaves the report and status 0, an argument that cannot
// be accepted stops the run with status 2 before anything reaches standard output.
TEST_P(OrderSettingsRejected, ExitWithOneLineAndNoReport) {
    const RejectedSetting& c = GetParam();
    const ToolRun run = RunInProcess(c.arguments, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderSettingsRejected, testing::ValuesIn(RejectedSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderHelp, ListsEverySettingAndFigure) {
    const std::string help = RunInProcess({"--help"}).out;
    for (const char* setting : {"reserve_percent", "blocks_per_pallet", "pallet_volume_m3", "whole_pallets",
                                "pallet_deposit_rub", "bag_mass_kg", "bag_price_rub", "truck_capacity_t",
                                "trip_price_rub", "lintel_bearing_m", "u_block_length_m", "u_block_shell_m",
                                "lintel_bars", "ring_beam", "ring_beam_bars", "rebar_stock_m",
                                "rebar_diameter_mm", "u_block_price_rub", "concrete_price_rub_m3",
                                "rebar_price_rub_t", "--order"})
        EXPECT_NE(help.find(setting), std::string::npos) << setting;
    // Figures are searched for in braces, as {order_total_rub}, so a mention of the bare name
    // elsewhere in the help does not count.
    for (const std::string& name : OrderNames) EXPECT_NE(help.find("{" + name + "}"), std::string::npos) << name;
}

}  // namespace
