// The frame of the answers formed from a report (the order, the
// heat-protection check): figures read by name into typed quantities, and
// every way an answer ends refused, with the answer's own words.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/AnswerFromReport.h"
#include "calc/AnswerWords.h"
#include "calc/CalcInput.h"
#include "calc/MathErrors.h"
#include "calc/OrderArithmetic.h"
#include "calc/ReportLine.h"
#include "calc/UnitScales.h"
#include "tests/CaseName.h"
#include "tests/ReportFor.h"

namespace {

using calc::Extended;

// An answer of the frame's shape.
struct Answer {
    std::vector<calc::ReportLine> lines;
    std::string refusal;
};

struct WallQuantities {
    Extended thickness;   // m
    Extended blockCount;  // pieces
};

const calc::NamedFigure<WallQuantities> WallFigures[] = {
    {"wall_thickness_mm", &WallQuantities::thickness, calc::MillimetresPerMetre},
    {"block_count", &WallQuantities::blockCount},
};

constexpr calc::AnswerWords Words{"Ответ не дан: ", "слишком велико", "меньше нуля"};

using Form = std::function<Answer(const WallQuantities&)>;

Answer Formed(const std::vector<calc::ReportLine>& report, const Form& form) {
    return calc::AnswerFromReport<Answer>(report, Words, WallFigures, form);
}

// The start values' report prints a wall 75 mm thick of 545 blocks.
TEST(AnswerFromReport, ReadsTheNamedFiguresInTheirUnits) {
    WallQuantities read;
    const Answer answer = Formed(ReportFor(calc::CalcInput{}), [&read](const WallQuantities& quantities) {
        read = quantities;
        return Answer{};
    });
    EXPECT_EQ(answer.refusal, "");
    // 75 mm as printed, divided into metres.
    EXPECT_EQ(read.thickness.ToDouble(), (Extended(75.0) / Extended(1000.0)).ToDouble());
    EXPECT_EQ(read.blockCount.ToDouble(), 545.0);
}

struct RefusalCase {
    const char* name;
    calc::CalcInput input;
    Form form;
    std::string refusal;
};

Answer Throws(auto thrown) {
    throw thrown;
}

calc::CalcInput Faulty() {
    calc::CalcInput input;
    input.ComboBox_WallThickness = "0";  // no layers: the report ends in a fault before the wall's thickness
    return input;
}

const RefusalCase RefusalCases[] = {
    {"report ended by a fault", Faulty(), [](const WallQuantities&) { return Answer{}; },
     "Ответ не дан: отчет прерван ошибкой расчета"},
    // A step's refusal keeps the start it was thrown with.
    {"a step's refusal", {}, [](const WallQuantities&) { return Throws(calc::AnswerRefusal{"Иное: ", "причина"}); },
     "Иное: причина"},
    {"figure below zero", {}, [](const WallQuantities&) { return Throws(calc::FigureOutOfRange{true}); },
     "Ответ не дан: меньше нуля"},
    {"figure above the range", {}, [](const WallQuantities&) { return Throws(calc::FigureOutOfRange{false}); },
     "Ответ не дан: слишком велико"},
    {"range checked on the way", {},
     [](const WallQuantities& q) {
         calc::CheckInRange(Extended(0.0) - q.blockCount);
         return Answer{};
     },
     "Ответ не дан: меньше нуля"},
    {"division by zero", {}, [](const WallQuantities&) { return Throws(calc::EZeroDivide()); },
     "Ответ не дан: слишком велико"},
    {"arithmetic fault on the way", {},
     [](const WallQuantities& q) {
         (void)(q.thickness / Extended(0.0));
         return Answer{};
     },
     "Ответ не дан: слишком велико"},
};

class AnswerRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(AnswerRefusals, EndTheAnswerWithItsWords) {
    const Answer answer = Formed(ReportFor(GetParam().input), GetParam().form);
    EXPECT_EQ(answer.refusal, GetParam().refusal);
    EXPECT_TRUE(answer.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerRefusals, testing::ValuesIn(RefusalCases), CaseName<RefusalCase>);

}  // namespace
