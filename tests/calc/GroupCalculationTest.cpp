// A wall group's report: an outline group's is today's report, a walls
// group's starts from its walls' length, and the gables' area follows their
// shape or refuses sizes that contradict it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "calc/Calculation.h"
#include "calc/GroupCalculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportFigures.h"
#include "calc/ReportLines.h"

using namespace calc;
using Lines = std::vector<std::string>;

namespace {

// What a calculation left: its lines, and the kind of fault or the refusal
// that ended it.
struct Outcome {
    // Filled after a fault as well, with the lines that were printed before it.
    Lines lines;
    // May outlive the exception it came from, because type_info objects last until the program
    // ends.
    const std::type_info* fault = nullptr;
    std::optional<std::string> refusal;
};

// Runs a calculation that writes into the report it is given and returns its refusal, if any. A
// fault leaves the refusal empty, since the exception skips the assignment. Exceptions outside
// EMathError are not caught and fail the test.
template <class Calculate>
Outcome Run(Calculate calculate) {
    // Declared outside the try block so that the lines written before a fault can still be read
    // after it.
    ReportLines report;
    Outcome outcome;
    try {
        outcome.refusal = calculate(report);
    } catch (const EMathError& e) {
        // Through a reference to a polymorphic class, typeid gives the thrown type, so an
        // EOverflow is recorded as that and not as its base.
        outcome.fault = &typeid(e);
    }
    outcome.lines = report.Texts();
    return outcome;
}

// CalculateReport has no refusal to return, so the empty optional only gives both calculations the
// same form for Run.
Outcome Today(const CalcInput& input) {
    return Run([&](ReportLines& report) {
        CalculateReport(input, report);
        return std::optional<std::string>{};
    });
}

Outcome Group(const WallGroup& group) {
    return Run([&](ReportLines& report) { return CalculateGroupReport(group, report).refusal; });
}

// Faults are compared by name because the addresses of type_info objects for one type need not be
// equal. It also handles the null of a run without a fault and makes a failed comparison readable.
std::string FaultName(const std::type_info* fault) { return fault ? fault->name() : "none"; }

// Inputs over the report's sections and its faults at different lines.
struct InputCase {
    const char* name;
    // Changes an input that starts from the default values, so a case states only what differs. A
    // plain function pointer is enough because the lambdas capture nothing.
    void (*setUp)(CalcInput&);
};

// The faulting cases stop at different places, so comparing the lines also proves that a group's
// report gets exactly as far as the plain one. 9e4932 lies above the largest 80-bit extended
// value, about 1.19e4932.
const InputCase OutlineCases[] = {
    {"start values", [](CalcInput&) {}},
    {"two gables, windows and a door",
     [](CalcInput& in) { in.CSpinEdit_FrontCount = 2; in.Edit_FrontWidth = "8"; in.Edit_FrontLong = "2,5";
                         in.CSpinEdit_WindowCount = 6; in.Edit_WindowHeight = "1.4"; in.Edit_WindowWidth = "1.15";
                         in.CSpinEdit_DoorCount = 1; in.Edit_DoorHeight = "2.1"; in.Edit_DoorWidth = "0.9"; }},
    {"typed gables total", [](CalcInput& in) { in.CSpinEdit_FrontCount = 1; in.CheckBox_FrontS = true;
                                               in.Edit_FrontS = "7,5"; }},
    {"typed wall area", [](CalcInput& in) { in.CheckBox_S = true; in.Edit_S = "100"; }},
    {"zero wall thickness faults in the masonry", [](CalcInput& in) { in.ComboBox_WallThickness = "0"; }},
    {"perimeter overflows at the first line", [](CalcInput& in) { in.Edit_a = "1e308"; in.Edit_b = "1e308"; }},
    {"unreadable gable size faults in the gables",
     [](CalcInput& in) { in.CSpinEdit_FrontCount = 1; in.Edit_FrontWidth = "9e4932"; }},
    {"huge weight fails while printing", [](CalcInput& in) { in.Edit_BrickWeight = "1e20"; }},
};

class OutlineGroupTest : public ::testing::TestWithParam<InputCase> {};

// An outline group with triangle gables is the window's report byte for
// byte; with another shape but no gable counted nothing changes either.
TEST_P(OutlineGroupTest, IsTodaysReport) {
    // The kind is left at its default, which is the outline group; the walls tests set theirs.
    WallGroup group;
    GetParam().setUp(group.input);
    // Computed once, since the plain calculation knows nothing of gable shapes.
    const Outcome today = Today(group.input);
    for (GableShape shape : {GableShape::Triangle, GableShape::Trapezoid, GableShape::Mansard}) {
        group.gableShape = shape;
        // Another shape rightly changes the area once gables are counted by their sizes, so there
        // is nothing to compare then. The case with two gables runs for the triangle only, while
        // the one with a typed total runs for all three shapes, because the total replaces the
        // sizes.
        if (shape != GableShape::Triangle && group.input.CSpinEdit_FrontCount > 0 && !group.input.CheckBox_FrontS)
            continue;
        const Outcome outcome = Group(group);
        EXPECT_EQ(outcome.lines, today.lines) << GetParam().name;
        EXPECT_EQ(FaultName(outcome.fault), FaultName(today.fault)) << GetParam().name;
        EXPECT_FALSE(outcome.refusal) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutlineGroupTest, ::testing::ValuesIn(OutlineCases));

// A walls group of length L and height h against an outline of width 0,
// length L/2 and corner height h.
struct WallsCase {
    const char* name;
    const char* length;
    // Must be exactly half of length: the outline's perimeter is 2 x (0 + L/2) = L, so "24" goes
    // with "12" and "17,3" with "8,65".
    const char* halfLength;
    const char* height;
    void (*setUp)(CalcInput&);
};

const WallsCase WallsCases[] = {
    {"plain walls", "24", "12", "3", [](CalcInput&) {}},
    {"decimal comma, gables and openings", "17,3", "8,65", "2,75",
     [](CalcInput& in) { in.CSpinEdit_FrontCount = 1; in.Edit_FrontWidth = "6"; in.Edit_FrontLong = "2";
                         in.CSpinEdit_DoorCount = 3; in.Edit_DoorHeight = "2"; in.Edit_DoorWidth = "0,9"; }},
    {"thick wall of small blocks, every mesh row", "7", "3.5", "3",
     [](CalcInput& in) { in.ComboBox_WallThickness = "1,5"; in.Edit_BrickLong = "250";
                         in.Edit_BrickWidth = "120"; in.Edit_BrickHeight = "65"; in.ComboBox_Masonrymesh = 0; }},
    {"no block face faults in the masonry", "24", "12", "3", [](CalcInput& in) { in.Edit_BrickLong = "0"; }},
    {"wall area too large to round", "60", "30", "1e20", [](CalcInput&) {}},
    {"no walls at all", "0", "0", "3", [](CalcInput&) {}},
};

class WallsGroupTest : public ::testing::TestWithParam<WallsCase> {};

TEST_P(WallsGroupTest, IsAnOutlineOfNoWidthAndHalfItsLength) {
    const WallsCase& c = GetParam();
    WallGroup walls;
    walls.kind = WallGroupKind::Walls;
    // Applied before the assignments below, so that no case can overwrite the values that must
    // stay unread.
    c.setUp(walls.input);
    walls.wallLength = c.length;
    walls.wallHeight = c.height;
    // What a walls group does not read: nothing of it may reach the report.
    walls.input.Edit_b = "9e4932";
    // A misplaced read would show: 9e4932 faults where it is read, a side of -5 changes the
    // perimeter, and the checked box would replace the wall area by the typed one.
    walls.input.Edit_a = "-5";
    walls.input.Edit_h = "";
    walls.input.Edit_S = "9e4932";
    walls.input.CheckBox_S = true;

    CalcInput outline;
    c.setUp(outline);
    // With no width, the whole perimeter comes from the two sides of half the length.
    outline.Edit_a = "0";
    outline.Edit_b = c.halfLength;
    outline.Edit_h = c.height;

    const Outcome expected = Today(outline);
    Outcome outcome = Group(walls);
    EXPECT_EQ(FaultName(outcome.fault), FaultName(expected.fault)) << c.name;
    // Stops on a mismatch, so the checks below can index the first line of both reports once the
    // expected one is known not to be empty.
    ASSERT_EQ(outcome.lines.size(), expected.lines.size()) << c.name;
    // A calculation that ended before its first line has no label to compare, and the equal fault
    // and line count have already been checked.
    if (expected.lines.empty()) return;
    const std::string perimeterLabel = "Периметр ограждающих конструкций: ";
    const std::string lengthLabel = "Длина стен: ";
    ASSERT_EQ(outcome.lines[0].substr(0, lengthLabel.size()), lengthLabel);
    // The first line may differ only in its label. With the label swapped, the full comparison
    // still covers that line's number and unit. Sizes are in bytes, so the cut must use the length
    // label's own size and not a count of letters.
    outcome.lines[0].replace(0, lengthLabel.size(), perimeterLabel);
    EXPECT_EQ(outcome.lines, expected.lines) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WallsGroupTest, ::testing::ValuesIn(WallsCases));

// The printed label changes for a walls group, but the figure's name does not, so code that looks
// figures up by name finds the length under perimeter_m. The typed decimal comma is printed as a
// point.
TEST(WallsGroup, LengthKeepsThePerimetersFigureName) {
    WallGroup walls;
    walls.kind = WallGroupKind::Walls;
    walls.wallLength = "18,5";
    ReportLines report;
    CalculateGroupReport(walls, report);
    ASSERT_FALSE(report.lines.empty());
    EXPECT_EQ(report.lines[0].Text(), "Длина стен: 18.5 м");
    const std::vector<Figure> figures = Figures(report.lines);
    EXPECT_EQ(figures.front().name, "perimeter_m");
}

// One gable's area by shape: base b, height h, top or break width t, break
// height k.
struct ShapeCase {
    const char* name;
    GableShape shape;
    const char* base;
    const char* height;
    // A triangle ignores this value, which is why its case can pass 3 and still expect 8 x 4 / 2 =
    // 16.
    const char* top;
    // Read for the mansard only: the first trapezoid case passes 9, far above its height of 4, and
    // is neither refused nor changed.
    const char* breakHeight;
    const char* itemLine;
};

// A mansard is a trapezoid up to the break with a triangle on top. In decimals, (7.5 + 5.2) / 2 x
// 1.6 = 10.16 and 5.2 x 1.3 / 2 = 3.38, together 13.54. The limits are allowed: a break at height
// 4 of 4 leaves no triangle, and a break at 0 leaves only the triangle, 6 x 4 / 2 = 12.
const ShapeCase ShapeCases[] = {
    {"triangle: 8 x 4 / 2", GableShape::Triangle, "8", "4", "3", "2", "Площадь фронтона: 16 м2"},
    {"trapezoid: (8 + 3) / 2 x 4", GableShape::Trapezoid, "8", "4", "3", "9", "Площадь фронтона: 22 м2"},
    {"trapezoid of no top is the triangle", GableShape::Trapezoid, "8", "4", "0", "0", "Площадь фронтона: 16 м2"},
    {"trapezoid as wide at the top is a rectangle", GableShape::Trapezoid, "8", "4", "8", "0",
     "Площадь фронтона: 32 м2"},
    {"mansard: (8 + 6) / 2 x 2 + 6 x (4 - 2) / 2", GableShape::Mansard, "8", "4", "6", "2",
     "Площадь фронтона: 20 м2"},
    {"mansard broken at its top is the trapezoid", GableShape::Mansard, "8", "4", "3", "4",
     "Площадь фронтона: 22 м2"},
    {"mansard broken at its base is a triangle on the break width", GableShape::Mansard, "8", "4", "6", "0",
     "Площадь фронтона: 12 м2"},
    {"mansard in decimals: (7,5 + 5,2) / 2 x 1,6 + 5,2 x 1,3 / 2", GableShape::Mansard, "7,5", "2,9", "5,2", "1,6",
     "Площадь фронтона: 13.54 м2"},
};

class GableShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(GableShapeTest, ItemArea) {
    const ShapeCase& c = GetParam();
    WallGroup group;
    group.gableShape = c.shape;
    // Two gables, so that the area of one differs from their total and a mix-up of the two lines
    // would be noticed.
    group.input.CSpinEdit_FrontCount = 2;
    group.input.Edit_FrontWidth = c.base;
    group.input.Edit_FrontLong = c.height;
    group.gableTopWidth = c.top;
    group.gableBreakHeight = c.breakHeight;
    const Outcome outcome = Group(group);
    ASSERT_FALSE(outcome.refusal) << c.name << ": " << *outcome.refusal;
    // Index 4 is the line with one gable's area, so at least five lines are needed before it is
    // read.
    ASSERT_GT(outcome.lines.size(), 4u) << c.name;
    EXPECT_EQ(outcome.lines[4], c.itemLine) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GableShapeTest, ::testing::ValuesIn(ShapeCases));

// Sizes that describe no gable of the shape refuse the group's report
// before any line, while the gables are counted by their sizes.
struct RefusalCase {
    const char* name;
    void (*setUp)(WallGroup&);
    const char* refusal;  // nullptr: the report is formed
};

// A gable that fits: 8 wide and 4 high, broken at height 2 where it is 6 wide. Each refusal case
// spoils one value of it, so the expected message has a single cause unless the case is about
// precedence.
void CountedMansard(WallGroup& g) {
    g.gableShape = GableShape::Mansard;
    g.input.CSpinEdit_FrontCount = 2;
    g.input.Edit_FrontWidth = "8";
    g.input.Edit_FrontLong = "4";
    g.gableTopWidth = "6";
    g.gableBreakHeight = "2";
}

// The top of 6 is still within the base of 8, so the trapezoid fits as well; the break height
// stays set but is not used.
void CountedTrapezoid(WallGroup& g) {
    CountedMansard(g);
    g.gableShape = GableShape::Trapezoid;
}

// Negative sizes are refused first: with a base of -8 the top of 6 is also wider than the base,
// yet the message is the one about a size below zero. Only values past a limit are refused, such
// as a break at 4.1 above a height of 4.
const RefusalCase RefusalCases[] = {
    {"a mansard gable that fits", CountedMansard, nullptr},
    {"trapezoid top wider than the base", [](WallGroup& g) { CountedTrapezoid(g); g.gableTopWidth = "8,5"; },
     "Отчет не составлен: верх фронтона шире его основания"},
    {"mansard break wider than the base", [](WallGroup& g) { CountedMansard(g); g.gableTopWidth = "9"; },
     "Отчет не составлен: ширина фронтона на изломе больше его основания"},
    {"mansard break above the top", [](WallGroup& g) { CountedMansard(g); g.gableBreakHeight = "4,1"; },
     "Отчет не составлен: излом фронтона выше его верха"},
    {"mansard break below 0", [](WallGroup& g) { CountedMansard(g); g.gableBreakHeight = "-1"; },
     "Отчет не составлен: размер фронтона меньше нуля"},
    {"negative trapezoid height", [](WallGroup& g) { CountedTrapezoid(g); g.input.Edit_FrontLong = "-4"; },
     "Отчет не составлен: размер фронтона меньше нуля"},
    {"negative base, top wider too", [](WallGroup& g) { CountedTrapezoid(g); g.input.Edit_FrontWidth = "-8"; },
     "Отчет не составлен: размер фронтона меньше нуля"},
    {"a walls group's gables are checked too",
     [](WallGroup& g) { CountedTrapezoid(g); g.kind = WallGroupKind::Walls; g.wallLength = "10";
                        g.gableTopWidth = "12"; },
     "Отчет не составлен: верх фронтона шире его основания"},
    {"no gable counted", [](WallGroup& g) { CountedTrapezoid(g); g.gableTopWidth = "12";
                                            // The top of 12 would be refused if a gable were
                                            // counted; with a count of 0 it is not checked.
                                            g.input.CSpinEdit_FrontCount = 0; }, nullptr},
    {"a typed total replaces the sizes", [](WallGroup& g) { CountedTrapezoid(g); g.gableTopWidth = "12";
                                                            g.input.CheckBox_FrontS = true; }, nullptr},
    {"a triangle is never refused", [](WallGroup& g) { CountedMansard(g); g.gableShape = GableShape::Triangle;
                                                       // A height of -4 refuses a trapezoid but not a
                                                       // triangle, which keeps the report of the plain
                                                       // calculation.
                                                       g.input.Edit_FrontLong = "-4"; }, nullptr},
    {"a size beyond the extended range faults where it is read",
     [](WallGroup& g) { CountedMansard(g); g.gableTopWidth = "9e4932"; }, nullptr},
};

class GableRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GableRefusalTest, RefusesBeforeAnyLine) {
    const RefusalCase& c = GetParam();
    WallGroup group;
    c.setUp(group);
    const Outcome outcome = Group(group);
    // No refusal does not mean no fault: the size beyond the range also lands here, with the lines
    // printed before its fault. The test after this one checks that fault.
    if (c.refusal == nullptr) {
        EXPECT_FALSE(outcome.refusal) << c.name << ": " << *outcome.refusal;
        EXPECT_FALSE(outcome.lines.empty()) << c.name;
    } else {
        // The fallback text keeps an unexpectedly empty refusal from being dereferenced and names
        // it in the failure message.
        EXPECT_EQ(outcome.refusal.value_or("no refusal"), c.refusal) << c.name;
        EXPECT_TRUE(outcome.lines.empty()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GableRefusalTest, ::testing::ValuesIn(RefusalCases));

// The shape check runs before any line, yet it must let this size through: the overflow has to
// come up in the gables section, as it does in a plain report.
TEST(GableRefusal, ASizeBeyondTheRangeFaultsAtTheGablesLikeAnyOther) {
    WallGroup group;
    CountedMansard(group);
    group.gableTopWidth = "9e4932";
    const Outcome outcome = Group(group);
    EXPECT_EQ(FaultName(outcome.fault), FaultName(&typeid(EOverflow)));
    // The three lines that come before the gables section are kept.
    EXPECT_EQ(outcome.lines.size(), 3u);
}

}  // namespace
