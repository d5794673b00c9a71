// Whole reports through the calculation, as the window and the report tool
// run them.

#include <benchmark/benchmark.h>

#include "calc/ArithmeticMode.h"
#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "calc/ReportLines.h"

namespace {

// Every section open: two gables, windows and doors given by their sizes.
calc::CalcInput AllSectionsOpen() {
    calc::CalcInput input;
    input.CSpinEdit_FrontCount = 2;
    input.Edit_FrontWidth = "8";
    input.Edit_FrontLong = "2,5";
    input.CSpinEdit_WindowCount = 6;
    input.Edit_WindowHeight = "1.4";
    input.Edit_WindowWidth = "1.15";
    input.CSpinEdit_DoorCount = 2;
    input.Edit_DoorHeight = "2.1";
    input.Edit_DoorWidth = "0.9";
    return input;
}

void ReportBench(benchmark::State& state, const calc::CalcInput& input) {
    calc::SetArithmeticMode();
    for (auto _ : state) {
        calc::ReportLines report;
        calc::CalculateReport(input, report);
        benchmark::DoNotOptimize(report.lines.data());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(ReportBench, StartValues, calc::CalcInput{});
BENCHMARK_CAPTURE(ReportBench, AllSectionsOpen, AllSectionsOpen());

}  // namespace
