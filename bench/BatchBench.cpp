// The report tool's batch mode run in-process on one-field lines, beside the
// engine alone on the same inputs: the ratio of their rates is the share of
// a line's time that goes to the calculation rather than to reading the JSON
// line and writing the answer.

#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ArithmeticMode.h"
#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "calc/ReportLines.h"
#include "reporttool/ReportTool.h"

namespace {

constexpr int LineCount = 1000;

// Wall lengths 5 to 24 m, the rest at the window's start values.
std::string WallLength(int line) { return std::to_string(5 + line % 20); }

std::string BatchInput() {
    std::string lines;
    for (int i = 0; i < LineCount; ++i) lines += "{\"Edit_b\": \"" + WallLength(i) + "\"}\n";
    return lines;
}

// Takes every answer and keeps none, as /dev/null does.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type byte) override { return traits_type::not_eof(byte); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void BatchLinesBench(benchmark::State& state) {
    calc::SetArithmeticMode();
    const std::string input = BatchInput();
    const std::vector<std::string_view> arguments{"--jsonl"};
    DiscardingBuffer discarding;
    std::ostream out(&discarding);
    std::ostringstream err;
    for (auto _ : state) {
        std::istringstream in(input);
        const int status = reporttool::ReportTool(in, out, err).Run(arguments);
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations() * LineCount);
}
BENCHMARK(BatchLinesBench);

void EngineLinesBench(benchmark::State& state) {
    calc::SetArithmeticMode();
    std::vector<calc::CalcInput> inputs(LineCount);
    for (int i = 0; i < LineCount; ++i) inputs[i].Edit_b = WallLength(i);
    for (auto _ : state) {
        for (const calc::CalcInput& input : inputs) {
            calc::ReportLines report;
            calc::CalculateReport(input, report);
            benchmark::DoNotOptimize(report.lines.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * LineCount);
}
BENCHMARK(EngineLinesBench);

}  // namespace
