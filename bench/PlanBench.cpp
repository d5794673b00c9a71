// The masonry plan of one wall group beside that group's report: the
// window's start values (7 x 8 m) and a 12 x 9 m house with six windows and
// a door, each timed for its report, for its plan, and for its plan drawn
// and written as SVG.

#include <benchmark/benchmark.h>

#include "calc/ArithmeticMode.h"
#include "calc/Calculation.h"
#include "calc/FormMasonryPlan.h"
#include "calc/PlanDrawing.h"
#include "calc/ReportLines.h"

namespace {

calc::WallGroup StartValues() { return {}; }

// 12 x 9 m, 3 m high, six windows 1.2 x 1.4 m and a door 0.9 x 2.1 m.
calc::WallGroup TwelveByNine() {
    calc::WallGroup group;
    calc::CalcInput& in = group.input;
    in.Edit_b = "12";
    in.Edit_a = "9";
    in.Edit_h = "3";
    in.CSpinEdit_WindowCount = 6;
    in.Edit_WindowHeight = "1.4";
    in.Edit_WindowWidth = "1.2";
    in.CSpinEdit_DoorCount = 1;
    in.Edit_DoorHeight = "2.1";
    in.Edit_DoorWidth = "0.9";
    return group;
}

void GroupReportBench(benchmark::State& state, const calc::WallGroup& group) {
    calc::SetArithmeticMode();
    for (auto _ : state) {
        calc::ReportLines report;
        calc::CalculateReport(group.input, report);
        benchmark::DoNotOptimize(report.lines.data());
    }
}

void PlanBench(benchmark::State& state, const calc::WallGroup& group) {
    calc::SetArithmeticMode();
    std::size_t pieces = 0;
    for (auto _ : state) {
        const calc::MasonryPlan plan = calc::FormMasonryPlan(group, {}, {});
        if (plan.refusal) state.SkipWithError(plan.refusal->c_str());
        pieces = static_cast<std::size_t>(plan.counts.wholeBlocks + plan.counts.cutPieces);
        benchmark::DoNotOptimize(plan.walls.data());
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}

// The plan formed, drawn and written as SVG: what --drawing and the page's
// pane do for the group.
void DrawingBench(benchmark::State& state, const calc::WallGroup& group) {
    calc::SetArithmeticMode();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const calc::MasonryPlan plan = calc::FormMasonryPlan(group, {}, {});
        if (plan.refusal) state.SkipWithError(plan.refusal->c_str());
        const std::string svg = calc::DrawingSvg(calc::DrawMasonryPlan(group, plan));
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(GroupReportBench, StartValues, StartValues());
BENCHMARK_CAPTURE(PlanBench, StartValues, StartValues());
BENCHMARK_CAPTURE(GroupReportBench, TwelveByNine, TwelveByNine());
BENCHMARK_CAPTURE(PlanBench, TwelveByNine, TwelveByNine());
BENCHMARK_CAPTURE(DrawingBench, TwelveByNine, TwelveByNine());

}  // namespace
