// A fault in any of the engine's calculations leaves the arithmetic mode
// set for the next one, whoever catches the fault: the window, the report
// tool and the page set it only once, at start.

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <string>

#include "calc/ArithmeticMode.h"
#include "calc/CalcInput.h"
#include "calc/CalculateOrder.h"
#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "calc/ThermalCheck.h"
#include "tests/CaseName.h"
#include "tests/ExpectedReports.h"
#include "tests/ReportFor.h"

namespace {

#if !BLOCKCALC_SOFTWARE_EXTENDED && (defined(__x86_64__) || defined(__i386__))
constexpr bool X87Computes = true;

unsigned short X87ControlWord() {
    unsigned short word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(unsigned short word) { asm volatile("fldcw %0" : : "m"(word)); }
#else
constexpr bool X87Computes = false;

unsigned short X87ControlWord() { return 0; }
void SetX87ControlWord(unsigned short) {}
#endif

// x87 precision control, bits 8 and 9: 3 for the 64-bit significand, 2 for
// a double's 53 bits.
constexpr unsigned short PrecisionBits = 0x0300;
constexpr unsigned short DoublePrecision = 0x0200;

// Rounding upwards and, where the x87 unit computes, a double's precision:
// a calculation in this mode gives other figures.
void DisturbMode() {
    std::fesetround(FE_UPWARD);
    if (X87Computes) SetX87ControlWord((X87ControlWord() & ~PrecisionBits) | DoublePrecision);
}

void ExpectModeSet(const std::string& name) {
    EXPECT_EQ(std::fegetround(), FE_TONEAREST) << name;
    if (X87Computes) {
        EXPECT_EQ(X87ControlWord() & PrecisionBits, PrecisionBits) << name;
    }
}

calc::CalcInput Changed(const std::function<void(calc::CalcInput&)>& change) {
    calc::CalcInput input;
    change(input);
    return input;
}

// Runs a calculation that ends in a fault, whatever catches it.
struct FaultCase {
    const char* name;
    std::function<void()> run;
};

void ReportFaults(const calc::CalcInput& input) {
    calc::ReportLines report;
    EXPECT_THROW(calc::CalculateReport(input, report), calc::EMathError);
}

calc::ThermalSettings ClimateOfHugeWinter() {
    calc::ThermalSettings settings;
    settings.heatingMeanTemp = -5;
    settings.heatingDays = 1e300;
    settings.conductivity = 0.12;
    return settings;
}

const FaultCase FaultCases[] = {
    {"report divides by zero", [] { ReportFaults(Changed([](calc::CalcInput& in) { in.ComboBox_Masonrymesh = -1; })); }},
    {"report overflows", [] { ReportFaults(Changed([](calc::CalcInput& in) { in.Edit_a = in.Edit_b = "1e308"; })); }},
    {"report of an infinite length", [] { ReportFaults(Changed([](calc::CalcInput& in) { in.Edit_b = "+INF"; })); }},
    {"order of a price beyond rounding",
     [] {
         const calc::CalcInput input;
         calc::OrderSettings settings;
         settings.bagPrice = 1e300;
         EXPECT_EQ(calc::CalculateOrder(ReportFor(input), input, settings).refusal,
                   "Заказ не составлен: числа заказа слишком велики");
     }},
    {"heat-protection check of figures beyond range",
     [] {
         const calc::CalcInput input;
         EXPECT_EQ(calc::CalculateThermal(ReportFor(input), input, ClimateOfHugeWinter()).refusal,
                   "Теплозащита не рассчитана: числа теплозащиты слишком велики");
     }},
};

class FaultLeavesTheMode : public testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override { calc::SetArithmeticMode(); }
};

TEST_P(FaultLeavesTheMode, SetForTheNextCalculation) {
    DisturbMode();
    GetParam().run();
    ExpectModeSet(GetParam().name);
    calc::ReportLines next;
    calc::CalculateReport(calc::CalcInput{}, next);
    EXPECT_EQ(next.Texts(), DefaultReport) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultLeavesTheMode, testing::ValuesIn(FaultCases), CaseName<FaultCase>);

}  // namespace
