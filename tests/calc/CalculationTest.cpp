/*
 * Runs the area section and the whole report on changed copies of the start values and compares
 * the printed lines, the returned summary and the faults. The tables share one pattern: a case's
 * setUp edits a fresh CalcInput, the calculation writes into a fresh ReportLines, and the test
 * compares the texts or counts them. Area cases compare the whole section, masonry cases look for
 * chosen lines, and fault cases check the exception's type and how much of the report was written
 * before it. Expected numbers are printed text, so a change in rounding or wording shows here as
 * well as a change in arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "tests/ExpectedReports.h"

using namespace calc;
using Lines = std::vector<std::string>;

namespace {

// A fault is not caught here and would end the calling test, so this suits only inputs that
// calculate to the end.
Lines Report(const CalcInput& input) {
    ReportLines report;
    CalculateReport(input, report);
    return report.Texts();
}

TEST(CalculateReport, StartValuesGiveTheWholeReport) {
    EXPECT_EQ(Report(CalcInput{}), DefaultReport);
}

// The outline gives 30 m of perimeter times 3 m of height, 90 m2. A typed total takes the
// outline's place: its sides and height keep their start values, yet perimeter and height come
// back as 0 and only the net area is filled.
TEST(CalculateAreas, SummaryOfOutlineAndTotalModes) {
    CalcInput outline;
    ReportLines report;
    AreaSummary summary = CalculateAreas(outline, report);
    EXPECT_EQ(report.Texts(), DefaultAreaSection);
    EXPECT_EQ(summary.Perimeter, 30);
    EXPECT_EQ(summary.Height, 3);
    EXPECT_EQ(summary.NetWallArea, 90);

    CalcInput total;
    total.CheckBox_S = true;
    total.Edit_S = "100";
    ReportLines totalReport;
    summary = CalculateAreas(total, totalReport);
    // The brackets around the list are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(totalReport.Texts(), (Lines{"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", "",
                                        "Общая площадь стен: 100 м2", ""}));
    EXPECT_EQ(summary.Perimeter, 0);
    EXPECT_EQ(summary.Height, 0);
    EXPECT_EQ(summary.NetWallArea, 100);
}

struct AreaCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the tables capture nothing; a
    // lambda with a capture would not convert to it.
    void (*setUp)(CalcInput&);
    Lines areaSection;
};

// A gable counts as a triangle: 6 × 2 / 2 = 6 m2, so two of them add 12 m2.
void TwoGables(CalcInput& in) {
    in.CSpinEdit_FrontCount = 2;
    in.Edit_FrontWidth = "6";
    in.Edit_FrontLong = "2";
}

// Gables are added to the outline's walls and openings are taken off, but a typed wall area
// already stands for the walls with their gables, so there 100 stays 100 where the outline goes
// from 90 to 102. Sizes are accepted with a decimal comma or a point. The net area is not held at
// zero: ten doors of 10 m2 leave 90 - 100 = -10.
const AreaCase AreaCases[] = {
    {"gables are added to the outline's walls", TwoGables,
     {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "", "Фронтоны: 2 шт",
      "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", "", "Общая площадь стен: 102 м2", ""}},
    {"gables are listed but not added to a typed wall area",
     [](CalcInput& in) { TwoGables(in); in.CheckBox_S = true; in.Edit_S = "100"; },
     {"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", "", "Фронтоны: 2 шт",
      "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", "", "Общая площадь стен: 100 м2", ""}},
    {"a typed total with no count is ignored",
     [](CalcInput& in) { in.CheckBox_WindowS = true; in.Edit_WindowS = "5"; },
     DefaultAreaSection},
    {"a typed total replaces count times item",
     [](CalcInput& in) { in.CSpinEdit_WindowCount = 3; in.CheckBox_WindowS = true; in.Edit_WindowS = "5";
                         // Three windows of 1 by 1 m would take off 3 m2; the typed 5 m2 wins,
                         // leaving 90 - 5 = 85, and the count and item lines are not printed.
                         in.Edit_WindowHeight = "1"; in.Edit_WindowWidth = "1"; },
     {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "", "Общая площадь окон: 5 м2", "",
      "Общая площадь стен: 85 м2", ""}},
    {"a window of 1.9 by 1.15 is just below 2.185",
     [](CalcInput& in) { in.CSpinEdit_WindowCount = 1; in.Edit_WindowHeight = "1.9"; in.Edit_WindowWidth = "1.15"; },
     {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "", "Окна: 1 шт",
      "Площадь окна: 2.18 м2", "Общая площадь окон: 2.18 м2", "",
      "Общая площадь стен: 87.81 м2", ""}},  // 87.8149999... as a double
    {"unreadable sizes count as 0",
     [](CalcInput& in) { in.CSpinEdit_DoorCount = 2; in.Edit_DoorHeight = "2"; in.Edit_DoorWidth = ""; },
     {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "", "Двери: 2 шт",
      "Площадь двери: 0 м2", "Общая площадь дверей: 0 м2", "", "Общая площадь стен: 90 м2", ""}},
    {"openings larger than the walls give a negative net area",
     [](CalcInput& in) { in.CSpinEdit_DoorCount = 10; in.Edit_DoorHeight = "2,5"; in.Edit_DoorWidth = "4"; },
     {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "", "Двери: 10 шт",
      "Площадь двери: 10 м2", "Общая площадь дверей: 100 м2", "", "Общая площадь стен: -10 м2", ""}},
    {"sections appear in order gables, windows, doors",
     [](CalcInput& in) { in.CSpinEdit_DoorCount = 1; in.Edit_DoorHeight = "2"; in.Edit_DoorWidth = "0.8";
                         // The door is set first here but printed last, so the order comes from
                         // the report and not from the input. The sum is 90 + 7.5 - 1.6 = 95.9.
                         in.CSpinEdit_FrontCount = 1; in.CheckBox_FrontS = true; in.Edit_FrontS = "7,5"; },
     {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", "", "Общая площадь фронтонов: 7.5 м2",
      "", "Двери: 1 шт", "Площадь двери: 1.6 м2", "Общая площадь дверей: 1.6 м2", "",
      "Общая площадь стен: 95.9 м2", ""}},
};

class AreaSectionTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaSectionTest, Lines) {
    CalcInput input;
    GetParam().setUp(input);
    ReportLines report;
    CalculateAreas(input, report);
    EXPECT_EQ(report.Texts(), GetParam().areaSection) << GetParam().name;
}

// Without a name generator the cases are numbered by their place in the table, which is why the
// checks print the case's name themselves.
INSTANTIATE_TEST_SUITE_P(Cases, AreaSectionTest, ::testing::ValuesIn(AreaCases));

// Masonry figures of whole reports: lines the report must hold, found by
// their text, so that a line added elsewhere in the report moves none of them.
struct MasonryCase {
    const char* name;
    void (*setUp)(CalcInput&);
    Lines lines;
};

void SmallBlock(CalcInput& in) {
    in.Edit_BrickLong = "250";
    in.Edit_BrickWidth = "120";
    in.Edit_BrickHeight = "65";
    in.Edit_BrickWeight = "3.6";
}

// Rows follow from the height and the block with its 10 mm joint: 3000 / (65 + 10) = 40 for the
// small block. A typed wall area has no perimeter or height, so what depends on them prints 0
// instead of faulting. Money and weight use the whole number of blocks: 545 × 99.9 = 54445.5.
const MasonryCase MasonryCases[] = {
    {"thickest wall", [](CalcInput& in) { in.ComboBox_WallThickness = "2,5"; },
     {"Общее количество блоков: 2727 шт", "Общее количество раствора: 5.198 м3",
      "Толщина стены: 415 мм", "Толщина стен: 2.5 бл."}},
    {"a small typed block", SmallBlock,
     {"Размер блока: 0.25х0.12х0.065 м", "Общее количество блоков: 4639 шт",
      "Общий вес блоков: 16700.4 кг", "Общий объем блоков: 9.046 м3",
      "Количество блоков в 1 м3: 513 шт", "Вес 1 м3 блоков: 1846.8 кг",
      "Общее количество раствора: 1.754 м3", "Общий вес раствора: 3331.73 кг",
      "Общий вес: 20032.13 кг", "Толщина стены: 120 мм",
      "Количество рядов с учетом швов: 40 шт", "Количество кладочной сетки: 200 м",
      "Оптимальная высота стен: 3000 мм", "Нагрузка на фундамент от стен: 0.556 кг/см2"}},
    {"a typed wall area has no rows, mesh or load",
     [](CalcInput& in) { SmallBlock(in); in.CheckBox_S = true; in.Edit_S = "100"; },
     {"Общее количество блоков: 5155 шт", "Количество рядов с учетом швов: 0 шт",
      "Количество кладочной сетки: 0 м", "Оптимальная высота стен: 0 мм",
      "Нагрузка на фундамент от стен: 0 кг/см2"}},
    {"negative net wall area gives negative quantities",
     [](CalcInput& in) { in.CSpinEdit_DoorCount = 10; in.Edit_DoorHeight = "2,5"; in.Edit_DoorWidth = "4"; },
     {"Общее количество блоков: -61 шт", "Общий вес блоков: -384.3 кг"}},
    {"every mesh row", [](CalcInput& in) { in.ComboBox_Masonrymesh = 0; },
     {"Количество кладочной сетки: 346.15 м"}},
    {"price", [](CalcInput& in) { in.Edit_BrickPrice = "99,9"; },
     {"Общая цена блоков: 54445.5 р"}},
};

class MasonrySectionTest : public ::testing::TestWithParam<MasonryCase> {};

TEST_P(MasonrySectionTest, Lines) {
    CalcInput input;
    GetParam().setUp(input);
    const Lines report = Report(input);
    // The whole line must match, but its place in the report is not checked. EXPECT lets the loop
    // go on, so one run names every missing line.
    for (const std::string& line : GetParam().lines)
        EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << GetParam().name << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, MasonrySectionTest, ::testing::ValuesIn(MasonryCases));

// Which fault ends the calculation, and how many lines stay before it.
struct FaultCase {
    const char* name;
    void (*setUp)(CalcInput&);
    // A reference is enough, since the objects typeid gives live until the program ends.
    const std::type_info& fault;
    std::size_t linesKept;
};

// The number of lines kept tells where the calculation stopped: 0 at the perimeter, 1 at the wall
// area, 3 after the blank line that follows it, 5 once the area section is complete, 10 inside the
// masonry figures. A new line in the report before a fault therefore changes these counts. The
// typed door total faults although no door is counted, so that field is read even when its value
// is not used.
const FaultCase FaultCases[] = {
    {"zero wall thickness", [](CalcInput& in) { in.ComboBox_WallThickness = "0"; }, typeid(EZeroDivide), 5},
    {"no block face", [](CalcInput& in) { in.Edit_BrickLong = "0"; in.Edit_BrickHeight = ""; },
     typeid(EZeroDivide), 5},
    {"no block face and no wall", [](CalcInput& in) { in.Edit_BrickLong = "0"; in.Edit_BrickHeight = "0";
                                                      // With the box ticked and no area typed the wall is
                                                      // 0, so the block count is 0 / 0, an invalid
                                                      // operation; in the case above it is 90 / 0, a
                                                      // division by zero.
                                                      in.CheckBox_S = true; }, typeid(EInvalidOp), 5},
    {"zero block length", [](CalcInput& in) { in.Edit_BrickLong = "0"; }, typeid(EZeroDivide), 5},
    {"zero block width", [](CalcInput& in) { in.Edit_BrickWidth = "0"; }, typeid(EZeroDivide), 5},
    {"block too small to count per cubic metre", [](CalcInput& in) { in.Edit_BrickWidth = "1e-16"; },
     typeid(EInvalidOp), 5},
    {"block height of minus the joint", [](CalcInput& in) { in.Edit_BrickHeight = "-10"; },
     typeid(EZeroDivide), 5},
    {"no outline", [](CalcInput& in) { in.Edit_a = "0"; in.Edit_b = "0"; }, typeid(EInvalidOp), 5},
    {"no outline but height", [](CalcInput& in) { in.Edit_a = "0"; in.Edit_b = "0"; in.Edit_h = "0"; },
     typeid(EInvalidOp), 5},
    {"no mesh item", [](CalcInput& in) { in.ComboBox_Masonrymesh = -1; }, typeid(EZeroDivide), 5},
    // An index past either end of the list names no item either, rather
    // than a spacing no item offers (index 6 would give 7, -5 a negative one).
    {"mesh index past the list", [](CalcInput& in) { in.ComboBox_Masonrymesh = 6; }, typeid(EZeroDivide), 5},
    {"mesh index below the list", [](CalcInput& in) { in.ComboBox_Masonrymesh = -5; }, typeid(EZeroDivide), 5},
    {"net wall area too large to round", [](CalcInput& in) { in.Edit_S = "1e300"; in.CheckBox_S = true; },
     typeid(EInvalidOp), 3},
    {"block count beyond int64", [](CalcInput& in) { in.Edit_BrickLong = "1e-150"; in.Edit_BrickHeight = "1e-150"; },
     typeid(EInvalidOp), 5},
    {"wall area too large to round", [](CalcInput& in) { in.Edit_h = "1e20"; }, typeid(EInvalidOp), 1},
    {"perimeter overflows the double range", [](CalcInput& in) { in.Edit_a = "1e308"; in.Edit_b = "1e308"; },
     typeid(EOverflow), 0},
    {"number beyond the extended range", [](CalcInput& in) { in.Edit_DoorS = "9e4932"; },
     typeid(EOverflow), 3},
    {"infinite length rounds as invalid", [](CalcInput& in) { in.Edit_b = "+INF"; }, typeid(EInvalidOp), 0},
    {"huge weight fails while printing", [](CalcInput& in) { in.Edit_BrickWeight = "1e20"; },
     typeid(EInvalidOp), 10},
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, KeepsLinesBeforeTheFault) {
    CalcInput input;
    GetParam().setUp(input);
    ReportLines report;
    try {
        CalculateReport(input, report);
        // FAIL returns from the test, so the count of lines below is checked only after a fault.
        FAIL() << GetParam().name << ": no fault";
    } catch (const EMathError& e) {
        // Catching by reference keeps the thrown type, and typeid then compares it exactly:
        // another kind of EMathError is caught but does not pass.
        EXPECT_EQ(typeid(e), GetParam().fault) << GetParam().name << ": " << e.what();
    }
    EXPECT_EQ(report.lines.size(), GetParam().linesKept) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultTest, ::testing::ValuesIn(FaultCases));

// EXPECT_STREQ compares the characters; the temporary exception lives until the end of the
// statement, so its text is still there to read.
TEST(FaultMessages, AreTheUsersTexts) {
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

}  // namespace
