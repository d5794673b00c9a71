// The lintels over the openings and the ring beam in the order list: each
// case worked by hand from the rules of docs/order.md, starting from its
// worked example (tests/LintelExample.h).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/CalculateOrder.h"
#include "calc/Calculation.h"
#include "calc/ReportFigures.h"
#include "calc/ReportLines.h"
#include "tests/CaseName.h"
#include "tests/LintelExample.h"

namespace {

using calc::CalcInput;
using calc::OrderSettings;

calc::MaterialOrder OrderFor(const CalcInput& input, const OrderSettings& settings) {
    calc::ReportLines report;
    calc::CalculateReport(input, report);
    return calc::CalculateOrder(report.lines, input, settings);
}

std::map<std::string, std::string> FiguresByName(const calc::MaterialOrder& order) {
    std::map<std::string, std::string> figures;
    for (const calc::Figure& figure : calc::Figures(order.lines)) figures[std::string(figure.name)] = figure.number.text;
    return figures;
}

// The lines between the blocks' part and the total, which ends the order:
// the lintels' and ring beam's figures, then the lines of what was not
// counted.
std::vector<std::string> LintelLines(const calc::MaterialOrder& order) {
    const std::vector<std::string> texts = calc::LineTexts(order.lines);
    constexpr std::size_t BlockLines = 8;
    return texts.size() <= BlockLines ? texts : std::vector<std::string>(texts.begin() + BlockLines, texts.end() - 1);
}

TEST(LintelOrder, WorkedExampleOfTheDocs) {
    const calc::MaterialOrder order = OrderFor(LintelExampleInput(), LintelExampleSettings());
    ASSERT_FALSE(order.Refused()) << order.refusal;
    const auto figures = FiguresByName(order);
    for (const auto& [name, value] : LintelExampleFigures) EXPECT_EQ(figures.at(name), value) << name;
    EXPECT_EQ(LintelLines(order), LintelExampleLines);
}

struct LintelCase {
    const char* name;
    void (*changeInput)(CalcInput&);
    void (*changeSettings)(OrderSettings&);
    // U-blocks for lintels and ring beam, concrete, rebar m and kg, the
    // three costs.
    std::vector<std::string> figures;
    std::vector<std::string> notes;
};

void Unchanged(CalcInput&) {}
void Unchanged(OrderSettings&) {}

const std::vector<std::string> NoLintelsNorRingBeam = {"0", "0", "0", "0", "0", "0", "0", "0"};

const LintelCase LintelCases[] = {
    // Lintels only: 18 U-blocks, 0.45 m3, 17.6 m; 17.6 x 0.88848 =
    // 15.637248 -> 15.638 kg; 4500, 2700, 15.638 x 70 = 1094.66.
    {"ring beam off", Unchanged, [](OrderSettings& s) { s.ringBeam = false; },
     {"18", "0", "0.45", "17.6", "15.638", "4500", "2700", "1094.66"}, {}},
    // 0.4 m divides both lintels and the perimeter in decimals, not in
    // binary: 2 / 0.4 = 5 and 22 / 0.4 = 55, not one more; 1.4 / 0.4 = 3.5
    // -> 4. 15 + 8 = 23 and 55 U-blocks; 3 x 5 x 0.4 x 0.04 + 2 x 4 x 0.4 x
    // 0.04 + 0.88 = 0.24 + 0.128 + 0.88 = 1.248 m3; 78 x 250; 1.248 x 6000.
    {"U-block whole in decimals", Unchanged, [](OrderSettings& s) { s.uBlockLength = 0.4; },
     {"23", "55", "1.248", "109.44", "97.236", "19500", "7488", "6806.52"}, {}},
    // A 150 mm block leaves a channel of exactly 0.05 m: counted. 0.05 x
    // 0.2 = 0.01 m2: 0.075 + 0.0375 + 0.22 = 0.3325 -> 0.333 m3, x 6000.
    {"channel exactly 0.05 m", [](CalcInput& in) { in.Edit_BrickWidth = "150"; }, Unchanged,
     {"18", "36", "0.333", "109.44", "97.236", "13500", "1998", "6806.52"}, {}},
    {"wall too thin", [](CalcInput& in) { in.Edit_BrickWidth = "125"; }, Unchanged, NoLintelsNorRingBeam,
     {"Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м"}},
    {"block too low", [](CalcInput& in) { in.Edit_BrickHeight = "90"; }, Unchanged, NoLintelsNorRingBeam,
     {"Перемычки и армопояс не посчитаны: блок слишком низкий, канал U-блока мельче 0.05 м"}},
    // Doors only: 6 and 36 U-blocks, 0.15 + 0.88 = 1.03 m3, 5.6 + 91.84 =
    // 97.44 m, x 0.88848 = 86.5734912 -> 86.574 kg; 10500, 6180, 6060.18.
    {"windows by total area", [](CalcInput& in) {
         in.CheckBox_WindowS = true;
         in.Edit_WindowS = "6.3";
     },
     Unchanged, {"6", "36", "1.03", "97.44", "86.574", "10500", "6180", "6060.18"},
     {"Перемычки над окнами не посчитаны: окна заданы общей площадью, их ширина неизвестна"}},
    // The ring beam alone: 0.88 m3, 91.84 m x 0.88848 = 81.5980032 ->
    // 81.599 kg; 9000, 5280, 5711.93.
    {"windows and doors by total area", [](CalcInput& in) {
         in.CheckBox_WindowS = in.CheckBox_DoorS = true;
         in.Edit_WindowS = "6.3";
         in.Edit_DoorS = "3.78";
     },
     Unchanged, {"0", "36", "0.88", "91.84", "81.599", "9000", "5280", "5711.93"},
     {"Перемычки над окнами и дверями не посчитаны: они заданы общей площадью, их ширина неизвестна"}},
    // No perimeter: the lintels of the first case alone.
    {"walls by total area", [](CalcInput& in) {
         in.CheckBox_S = true;
         in.Edit_S = "66";
     },
     Unchanged, {"18", "0", "0.45", "17.6", "15.638", "4500", "2700", "1094.66"},
     {"Армопояс не посчитан: стены заданы общей площадью, их периметр неизвестен"}},
    // A door of zero width is no opening: 12 U-blocks, 0.3 + 0.88 = 1.18 m3,
    // 12 + 91.84 = 103.84 m, x 0.88848 = 92.2597632 -> 92.26 kg.
    {"door of zero width", [](CalcInput& in) { in.Edit_DoorWidth = "0"; }, Unchanged,
     {"12", "36", "1.18", "103.84", "92.26", "12000", "7080", "6458.2"}, {}},
    // Walls of 8 x 7: 30 / 11.7 = 2.56 -> 3 joints, 4 x (30 + 1.44) =
    // 125.76 m + 17.6 = 143.36 m, x 0.88848 = 127.3724928 -> 127.373 kg;
    // 30 / 0.625 = 48 U-blocks; 0.45 + 1.2 = 1.65 m3.
    {"perimeter of three joints", [](CalcInput& in) {
         in.Edit_b = "8";
         in.Edit_a = "7";
     },
     Unchanged, {"18", "48", "1.65", "143.36", "127.373", "16500", "9900", "8916.11"}, {}},
};

class LintelOrderCases : public testing::TestWithParam<LintelCase> {};

TEST_P(LintelOrderCases, FollowTheDocumentedRules) {
    const LintelCase& c = GetParam();
    CalcInput input = LintelExampleInput();
    c.changeInput(input);
    OrderSettings settings = LintelExampleSettings();
    c.changeSettings(settings);
    const calc::MaterialOrder order = OrderFor(input, settings);
    ASSERT_FALSE(order.Refused()) << order.refusal;
    std::vector<std::string> expected;
    for (const std::string& line : LintelExampleLines) expected.push_back(line.substr(0, line.find(':') + 2));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& unit = LintelExampleLines[i].substr(LintelExampleLines[i].rfind(' '));
        expected[i] += c.figures.at(i) + unit;
    }
    expected.insert(expected.end(), c.notes.begin(), c.notes.end());
    EXPECT_EQ(LintelLines(order), expected);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, LintelOrderCases, testing::ValuesIn(LintelCases), CaseName<LintelCase>);

struct RefusalCase {
    const char* name;
    void (*changeInput)(CalcInput&);
    void (*changeSettings)(OrderSettings&);
    std::string reason;
};

const RefusalCase RefusalCases[] = {
    {"negative bearing", Unchanged, [](OrderSettings& s) { s.lintelBearing = -0.1; },
     "опирание перемычки должно быть от 0 до 1 м"},
    {"bearing of 1.5 m", Unchanged, [](OrderSettings& s) { s.lintelBearing = 1.5; },
     "опирание перемычки должно быть от 0 до 1 м"},
    {"typed U-block longer than 2 m", Unchanged, [](OrderSettings& s) { s.uBlockLength = 2.5; },
     "длина U-блока должна быть больше нуля и не больше 2 м"},
    {"typed U-block of no length", Unchanged, [](OrderSettings& s) { s.uBlockLength = 0; },
     "длина U-блока должна быть больше нуля и не больше 2 м"},
    // The U-block taken from a 2.5 m block.
    {"block longer than 2 m", [](CalcInput& in) { in.Edit_BrickLong = "2500"; }, Unchanged,
     "длина U-блока должна быть больше нуля и не больше 2 м"},
    {"shell of nothing", Unchanged, [](OrderSettings& s) { s.uBlockShell = 0; },
     "стенка U-блока должна быть больше нуля и не больше 0.5 м"},
    {"half a lintel bar", Unchanged, [](OrderSettings& s) { s.lintelBars = 2.5; },
     "число стержней арматуры должно быть целым, от 0 до 20"},
    {"ring beam of 21 bars", Unchanged, [](OrderSettings& s) { s.ringBeamBars = 21; },
     "число стержней арматуры должно быть целым, от 0 до 20"},
    {"stock bar of 1.5 m", Unchanged, [](OrderSettings& s) { s.rebarStock = 1.5; },
     "длина прутка арматуры должна быть от 2 до 30 м"},
    {"rebar of 50 mm", Unchanged, [](OrderSettings& s) { s.rebarDiameter = 50; },
     "диаметр арматуры должен быть от 6 до 40 мм"},
    {"negative rebar price", Unchanged, [](OrderSettings& s) { s.rebarPrice = -1; }, "цены не могут быть отрицательными"},
    {"window wider than the longest wall", [](CalcInput& in) { in.Edit_WindowWidth = "7"; }, Unchanged,
     "проемы шире стен"},
    // 20 x 1.5 + 2 x 0.9 = 31.8 m of openings in 22 m of walls, though
    // their 45.78 m2 leave wall to build.
    {"openings wider than the perimeter", [](CalcInput& in) { in.CSpinEdit_WindowCount = 20; }, Unchanged,
     "проемы шире стен"},
    {"negative door width", [](CalcInput& in) { in.Edit_DoorWidth = "-0.9"; }, Unchanged,
     "размеры проемов не могут быть отрицательными"},
    // 54 x 1e11 = 5.4e12 р.
    {"U-blocks cost above the printed range", Unchanged, [](OrderSettings& s) { s.uBlockPrice = 1e11; },
     "числа заказа слишком велики"},
    // 97.236 kg at 2e13 р/t = 1.94472e12 р.
    {"rebar cost above the printed range", Unchanged, [](OrderSettings& s) { s.rebarPrice = 2e13; },
     "числа заказа слишком велики"},
};

class LintelOrderRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(LintelOrderRefusals, RefuseTheWholeOrderSayingWhy) {
    const RefusalCase& c = GetParam();
    CalcInput input = LintelExampleInput();
    c.changeInput(input);
    OrderSettings settings = LintelExampleSettings();
    c.changeSettings(settings);
    const calc::MaterialOrder order = OrderFor(input, settings);
    EXPECT_EQ(order.refusal, "Заказ не составлен: " + c.reason);
    EXPECT_TRUE(order.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LintelOrderRefusals, testing::ValuesIn(RefusalCases), CaseName<RefusalCase>);

}  // namespace
