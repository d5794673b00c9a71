// The report tool with --thermal: the heat-protection check after the report
// in every format, its settings as arguments and as keys of JSON lines. The figures are worked by hand
// in the engine's tests; here they must arrive intact and agree with the
// formulas for a typed climate and conductivity.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "estimate/EstimateFile.h"
#include "tests/ExpectedReports.h"
#include "RunInProcess.h"
#include "TestFolder.h"

namespace {

using nlohmann::ordered_json;

// Runs the report tool through RunInProcess and compares its exit status, error text and output
// with expected lines, JSON or CSV cells. MoscowWall gives the arguments that the text, JSON and
// CSV tests share, while MoscowLines and ThermalNames hold the expected text and column names in
// output order. With joins two lists of arguments or lines and takes the first by value, so the
// shared constants stay unchanged. Where the ordinary report comes first, the tests take it from a
// second run without --thermal, so they fix only the part the check adds.
std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// Cuts at every comma and knows nothing of quotes, so callers remove a quoted cell that holds a
// comma first. Neighbouring commas give an empty cell: "a,,b" becomes "a", "" and "b".
std::vector<std::string> Split(const std::string& record) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = record.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(record.substr(start, comma - start));
    // The rest is kept even when empty, so a record with n commas gives n + 1 cells and a trailing
    // empty column is still counted.
    cells.push_back(record.substr(start));
    return cells;
}

// A wall one 400 mm block across, in Moscow, of a block of 0.12 W/(m·°C).
const std::vector<std::string> MoscowWall = {"--thermal", "block_width_mm=400", "town=Москва",
                                             "conductivity_w_mk=0.12"};

// The check's lines for MoscowWall: the start block's sizes with a 400 mm
// width and 6.3 kg, 6.3 / (0.625 x 0.4 x 0.25) = 100.8 kg/m3, grade D300.
const std::vector<std::string> MoscowLines = {
    "Продолжительность отопительного периода: 204 сут",
    "Средняя температура отопительного периода: -2.2 °С",
    "Температура внутри: 20 °С",
    "Условия эксплуатации: Б",
    "Марка блока по плотности: D300",
    "Теплопроводность блока: 0.12 Вт/(м·°С)",
    "ГСОП: 4528.8 °С·сут",
    "Требуемое сопротивление теплопередаче: 2.98508 м2·°С/Вт",
    "Минимальное поэлементное сопротивление: 1.8806004 м2·°С/Вт",
    "Сопротивление теплопередаче стены: 3.49175412293853 м2·°С/Вт",
    "стена достаточно теплая",
    "Толщина стены из этого блока для нормы: 340 мм",
};

// The order is that of both the CSV columns and the JSON keys. The CSV tests also use the list's
// length to find these columns, so a name added here needs a cell in each expected row.
const std::vector<std::string> ThermalNames = {
    "thermal_heating_days",  "thermal_heating_mean_temp_c", "thermal_indoor_temp_c", "thermal_density_grade",
    "thermal_conductivity_w_mk", "thermal_degree_days",     "thermal_required_r",    "thermal_minimum_r",
    "thermal_wall_r",        "thermal_shortfall_r",         "thermal_needed_thickness_mm",
};

TEST(ThermalText, FollowsTheReportAfterOneBlankLine) {
    // The same block width without --thermal gives the text the check must leave untouched.
    const ToolRun report = RunInProcess({"block_width_mm=400"});
    const ToolRun run = RunInProcess(MoscowWall);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> expected = report.OutLines();
    // OutLines turns a report ending "x\n\n" into "x" and "", so MoscowLines can be appended with
    // no separator of its own.
    ASSERT_EQ(expected.back(), "");  // the report ends in a blank line already
    EXPECT_EQ(run.OutLines(), With(expected, MoscowLines));
}

TEST(ThermalText, FollowsTheOrderAfterOneBlankLine) {
    const std::string out = RunInProcess(With({"--order"}, MoscowWall)).out;
    // The first line feed ends the order's last line and the second makes the blank line. One more
    // in front would mean two blank lines, which the search after next rules out.
    const std::string first = "\n\n" + MoscowLines.front() + "\n";
    EXPECT_NE(out.find(first), std::string::npos) << out;
    EXPECT_EQ(out.find("\n" + first), std::string::npos) << out;
    // If the order's line were absent, its find would give npos, which no position exceeds, so the
    // test would fail rather than pass by accident.
    EXPECT_GT(out.find(first), out.find("Стоимость арматуры: 0 р")) << out;
}

// Done when: for a typed climate and λ the printed R_тр and R0 are the
// formulas. t_в 18, t_от -10.5, z_от 250: ГСОП = 28.5 x 250 = 7125,
// R_тр = 0.00035 x 7125 + 1.4 = 3.89375; R0 = 1/8.7 + 0.4/0.16 + 1/23 =
// 2.5 + 0.158420789605197 = 2.6584207896052 (15 digits); short by 1.2353292103948.
// The norm's lines for a town typed in small letters and no conductivity,
// then the line saying where to type one; no verdict, the exit status 0.
const std::string NeedsConductivity =
    "Сопротивление теплопередаче стены, вывод и толщина стены для нормы требуют теплопроводности блока: "
    "задайте «Теплопроводность блока, Вт/(м·°С)»";

TEST(ThermalText, WithoutConductivityStopsAfterTheNorm) {
    // The leading space and the small letter must not matter: the figures expected below are those
    // of "Москва".
    const ToolRun run = RunInProcess({"--thermal", "block_width_mm=400", "town= москва"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Entries 0 to 4 and 6 to 8 of MoscowLines are taken. Entry 5 is the conductivity, and entries
    // 9 to 11 are the wall's resistance, the verdict and the thickness, which cannot be had
    // without it. Inserting a line in MoscowLines shifts these positions.
    std::vector<std::string> expected(MoscowLines.begin(), MoscowLines.begin() + 5);
    expected.insert(expected.end(), MoscowLines.begin() + 6, MoscowLines.begin() + 9);
    expected.push_back(NeedsConductivity);
    const std::vector<std::string> lines = run.OutLines();
    // Guards the subtraction from lines.end() below. It is strict because report lines must stand
    // before the nine expected ones.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - expected.size(), lines.end()), expected);
}

TEST(ThermalText, TypedClimateGivesTheFormulas) {
    const ToolRun run = RunInProcess({"--thermal", "block_width_mm=400", "heating_mean_temp_c=-10.5",
                                      "heating_days=250", "indoor_temp_c=18", "conditions=A",
                                      "conductivity_w_mk=0.16"});
    EXPECT_EQ(run.status, 0);
    const std::string out = run.out;
    for (const char* line : {"ГСОП: 7125 °С·сут\n", "Требуемое сопротивление теплопередаче: 3.89375 м2·°С/Вт\n",
                             "Сопротивление теплопередаче стены: 2.6584207896052 м2·°С/Вт\n",
                             "Условия эксплуатации: А\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
    // The shortfall is the required resistance less the wall's: 3.89375 - 2.6584207896052 =
    // 1.2353292103948. The search stops at the number, leaving the rest of the line open.
    EXPECT_NE(out.find("стена холоднее нормы на 1.2353292103948"), std::string::npos) << out;
}

// A refused check is one line after the report; the exit status stays.
struct RefusalCase {
    // Becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> arguments;
    // Only the part after "Теплозащита не рассчитана: ", which the test puts in front.
    std::string reason;
};

// The cases reach different refusals: a town lookup that fails, a period of zero days, a mean of
// 25 °C above the indoor 20 °C, and conductivities on both sides of the range 0.02 to 3. The value
// 120 is 0.12 W/(m·°C) written in milliwatts.
const RefusalCase RefusalCases[] = {
    {"UnknownTown", {"town=Атлантида", "conductivity_w_mk=0.12"},
     "города «Атлантида» нет в таблице; ближайшие: Улан-Удэ, Вологда, Элиста"},
    {"ZeroDays", {"heating_mean_temp_c=-5", "heating_days=0", "conductivity_w_mk=0.12"},
     "продолжительность отопительного периода должна быть больше нуля"},
    {"WarmWinter", {"heating_mean_temp_c=25", "heating_days=100", "conductivity_w_mk=0.12"},
     "температура внутри должна быть выше средней температуры отопительного периода"},
    {"NegativeConductivity", {"town=Москва", "conductivity_w_mk=-1"},
     "теплопроводность блока должна быть от 0.02 до 3 Вт/(м·°С)"},
    {"ConductivityInAnotherUnit", {"town=Москва", "conductivity_w_mk=120"},
     "теплопроводность блока должна быть от 0.02 до 3 Вт/(м·°С)"},
};

class ThermalRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(ThermalRefusals, AreOneLineAfterTheReport) {
    const RefusalCase& c = GetParam();
    const ToolRun run = RunInProcess(With({"--thermal"}, c.arguments));
    EXPECT_EQ(run.status, 0);
    // The cases set nothing but thermal settings, so a run with no arguments gives the same
    // report.
    std::vector<std::string> expected = RunInProcess({}).OutLines();
    // Adds the separator only when the report does not already end in a blank line, so exactly one
    // is expected either way.
    if (expected.back() != "") expected.push_back("");
    expected.push_back("Теплозащита не рассчитана: " + c.reason);
    EXPECT_EQ(run.OutLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThermalRefusals, testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The thermal names are accepted as input only together with --thermal. Alone, such a name stops
// the run with status 2, unlike a refused check, which leaves the status at 0.
TEST(ThermalSettings, AreUnknownFieldsWithoutTheOption) {
    const ToolRun run = RunInProcess({"town=Москва"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "blockcalc-report: unknown input \"town\"\n");
}

// Values that cannot be read are errors on standard error, naming the field and the text given,
// and not refusals printed after the report.
TEST(ThermalSettings, ConditionsAndNumbersAreChecked) {
    EXPECT_EQ(RunInProcess({"--thermal", "conditions=C"}).err,
              "blockcalc-report: \"conditions\" is \"C\", not A or B\n");
    EXPECT_EQ(RunInProcess({"--thermal", "heating_days=many"}).err,
              "blockcalc-report: \"heating_days\" is \"many\", not a number\n");
}

// JSON lines carry the settings as keys, a file's object its own; each line
// is answered as the same estimate given as arguments is, and a refused line
// fills every column of the csv table.
TEST(ThermalJsonLines, AnswerAsArgumentsDo) {
    // The order matters, as the answers are checked by position: two complete settings, a town of
    // the wrong type, a whole estimate without thermal settings, and an unknown key. dump()
    // without an indent puts the estimate on one line, as JSON lines need. The width comes as a
    // string and the conductivity as a number, and both forms must be accepted.
    const std::string lines =
        "{\"block_width_mm\":\"400\",\"town\":\"Москва\",\"conductivity_w_mk\":0.12}\n"
        "{\"block_width_mm\":\"400\",\"heating_mean_temp_c\":-2.2,\"heating_days\":204,"
        "\"conductivity_w_mk\":0.12,\"conditions\":\"A\"}\n"
        "{\"town\":7}\n" +
        ordered_json::parse(estimate::EstimateFile::Write({})).dump() + "\n" + "{\"colour\":\"grey\"}\n";
    // The first two input lines written as arguments, in the same order, since the loop below
    // pairs them by index.
    const std::vector<std::vector<std::string>> sameAsArguments = {
        MoscowWall,
        {"--thermal", "block_width_mm=400", "heating_mean_temp_c=-2.2", "heating_days=204", "conductivity_w_mk=0.12",
         "conditions=A"},
    };
    const std::vector<std::string> json = RunInProcess({"--thermal", "--jsonl", "--format=json"}, lines).OutLines();
    ASSERT_EQ(json.size(), 5u);
    for (std::size_t line = 0; line < sameAsArguments.size(); ++line)
        EXPECT_EQ(json[line] + "\n", RunInProcess(With({"--format=json"}, sameAsArguments[line])).out);
    EXPECT_EQ(json[2], "{\"input_error\":\"line 3: \\\"town\\\" is 7, not a text\"}");
    // An estimate with no climate is valid input, so the refusal stands inside its "thermal"
    // object and not under "input_error".
    EXPECT_EQ(ordered_json::parse(json[3])["thermal"]["refusal"],
              "Теплозащита не рассчитана: задайте город или среднюю температуру и продолжительность "
              "отопительного периода");

    const std::vector<std::string> csv = RunInProcess({"--thermal", "--jsonl", "--format=csv"}, lines).OutLines();
    // One header for the whole run and one row for each of the five input lines.
    ASSERT_EQ(csv.size(), 6u);
    // OutLines takes the line feeds away, so they are put back to compare with the raw output of a
    // single run, which is a header and one row.
    EXPECT_EQ(csv[0] + "\n" + csv[1] + "\n", RunInProcess(With({"--format=csv"}, MoscowWall)).out);
    // The last input line is the one with the unknown key; its row must have as many cells as the
    // header.
    EXPECT_EQ(Split(csv[5]).size(), Split(csv[0]).size());
}

TEST(ThermalJson, FiguresAfterTheReportsAndTheOrders) {
    // ordered_json keeps the keys in the order they were printed; the plain json type would sort
    // them and hide a wrong order.
    const ordered_json answer = ordered_json::parse(RunInProcess(With({"--order", "--format=json"}, MoscowWall)).out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"report", "figures", "order", "thermal"}));
    std::vector<std::string> names;
    for (const auto& [name, value] : answer["thermal"].items()) names.push_back(name);
    std::vector<std::string> expected = ThermalNames;
    // The wall's 3.49 is above the required 2.99, so there is no shortfall and the key is left out
    // altogether rather than written as null or zero.
    std::erase(expected, "thermal_shortfall_r");  // the wall is warm enough
    EXPECT_EQ(names, expected);
    // Comparing dump() checks the printed digits, and also that the value is a number, since a
    // string would come back in quotes.
    EXPECT_EQ(answer["thermal"]["thermal_degree_days"].dump(), "4528.8");
    EXPECT_EQ(answer["thermal"]["thermal_required_r"].dump(), "2.98508");
    EXPECT_EQ(answer["thermal"]["thermal_minimum_r"].dump(), "1.8806004");
    EXPECT_EQ(answer["thermal"]["thermal_wall_r"].dump(), "3.49175412293853");
    EXPECT_EQ(answer["thermal"]["thermal_needed_thickness_mm"].dump(), "340");
}

// A conductivity of 0 counts as typed and out of range, so the whole check is refused. Comparing
// the complete object shows that no norm figures are given beside the refusal, as they are when
// the conductivity is merely absent.
TEST(ThermalJson, RefusalIsItsOwnKey) {
    const ordered_json answer = ordered_json::parse(RunInProcess({"--thermal", "--format=json", "town=Москва",
                                                                  "conductivity_w_mk=0"}).out);
    EXPECT_EQ(answer["thermal"], (ordered_json{{"refusal", "Теплозащита не рассчитана: теплопроводность блока "
                                                            "должна быть от 0.02 до 3 Вт/(м·°С)"}}));
}

// Without a conductivity: the norm's figures and, where a refusal would be,
// the line saying what the verdict needs; nothing of the wall. The csv row
// says the same in its columns.
TEST(ThermalJson, WithoutConductivityTheNormAndWhatIsMissing) {
    const std::vector<std::string> arguments = {"--thermal", "block_width_mm=400", "town=Москва"};
    const ToolRun run = RunInProcess(With({"--format=json"}, arguments));
    EXPECT_EQ(run.status, 0);
    const ordered_json thermal = ordered_json::parse(run.out)["thermal"];
    // Comparing the text fixes the order of the keys and the absence of the conductivity and wall
    // keys. The message goes through ordered_json to get its quotes and any escapes.
    EXPECT_EQ(thermal.dump(), R"({"thermal_heating_days":204,"thermal_heating_mean_temp_c":-2.2,)"
                              R"("thermal_indoor_temp_c":20,"thermal_density_grade":300,)"
                              R"("thermal_degree_days":4528.8,"thermal_required_r":2.98508,)"
                              R"("thermal_minimum_r":1.8806004,"refusal":)" +
                                  ordered_json(NeedsConductivity).dump() + "}");

    const std::vector<std::string> csv = RunInProcess(With({"--format=csv"}, arguments)).OutLines();
    ASSERT_EQ(csv.size(), 2u);
    // The line holds a comma: its cell is quoted.
    const std::string lastCell = ",\"" + NeedsConductivity + "\"\r";
    // Must hold before the next line, which subtracts the cell's length from the row's.
    ASSERT_TRUE(csv[1].ends_with(lastCell)) << csv[1];
    // The quoted cell is cut off first because Split would break it at its inner comma. The
    // removed text starts with the separating comma, so no empty cell is left behind.
    const std::vector<std::string> row = Split(csv[1].substr(0, csv[1].size() - lastCell.size()));
    // With the refusal gone, the last eleven cells are the columns of ThermalNames. The empty ones
    // are the conductivity, the wall's resistance, the shortfall and the thickness.
    const std::vector<std::string> cells(row.end() - ThermalNames.size(), row.end());
    EXPECT_EQ(cells, (std::vector<std::string>{"204", "-2.2", "20", "300", "", "4528.8", "2.98508", "1.8806004", "",
                                               "", ""}));
}

TEST(ThermalCsv, ColumnsFollowTheReportsInHeaderAndRow) {
    const auto plain = RunInProcess({"--format=csv", "block_width_mm=400"}).OutLines();
    const auto lines = RunInProcess(With({"--format=csv"}, MoscowWall)).OutLines();
    ASSERT_EQ(lines.size(), 2u);
    // The plain report's column count is where the thermal columns begin, so the test holds when
    // the report gains a column.
    const std::size_t reportColumns = Split(plain[0]).size();
    const std::vector<std::string> header = Split(lines[0]);
    const std::vector<std::string> row = Split(lines[1]);
    // Rows end in a carriage return and a line feed. OutLines splits at the line feed only, so the
    // carriage return stays on the last cell, even when that cell is empty.
    EXPECT_EQ(std::vector<std::string>(header.begin() + reportColumns, header.end()),
              With(ThermalNames, {"thermal_refusal\r"}));
    // A warm wall leaves the shortfall cell empty but keeps its place, so the 340 mm still stands
    // under its own heading.
    EXPECT_EQ(std::vector<std::string>(row.begin() + reportColumns, row.end()),
              (std::vector<std::string>{"204", "-2.2", "20", "300", "0.12", "4528.8", "2.98508", "1.8806004",
                                        "3.49175412293853", "", "340", "\r"}));
}

// An estimate file brings its own settings; without them the check is
// refused for want of a town.
TEST(ThermalFiles, UseEachFilesOwnSettings) {
    calc::Estimate estimate;
    estimate.groups.front().input.Edit_BrickWidth = "400";
    estimate.thermal.town = "Москва";
    estimate.thermal.conductivity = 0.12;
    const std::filesystem::path folder = TestFolder("blockcalc-thermal-test");
    const std::filesystem::path withSettings = folder / "moscow.blockcalc";
    const std::filesystem::path without = folder / "start.blockcalc";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // tool reads it. Binary mode keeps the written bytes as they are.
    std::ofstream(withSettings, std::ios::binary) << estimate::EstimateFile::Write(estimate);
    std::ofstream(without, std::ios::binary) << estimate::EstimateFile::Write({});
    // No thermal setting is given as an argument, so the climate can come only from the files.
    // Answers are expected in the order of the files.
    const ToolRun run = RunInProcess({"--thermal", "--format=json", withSettings.string(), without.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ordered_json::parse(lines[0])["thermal"]["thermal_wall_r"].dump(), "3.49175412293853");
    // Placed second on purpose: the first file's town and conductivity must not carry over to this
    // one.
    EXPECT_EQ(ordered_json::parse(lines[1])["thermal"]["refusal"],
              "Теплозащита не рассчитана: задайте город или среднюю температуру и продолжительность "
              "отопительного периода");
    std::filesystem::remove_all(folder);
}

}  // namespace
