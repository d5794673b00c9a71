// One input line answered as the browser's engine answers it
// (reporttool::ReplyToJsonLine, behind blockcalc_answer in webmodule/), on
// the lines of the file that BLOCKCALC_BENCH_LINES names: bench/web-bench.py
// gives it the lines it times in the browser, so both sides answer the same
// ones and the time a line can be compared.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/ArithmeticMode.h"
#include "reporttool/JsonLineAnswer.h"
#include "reporttool/LineReader.h"

namespace {

// The file's lines as the report tool's reader and the page split them: at
// line feeds, a last line without one included, a byte-order mark dropped at
// the start. (The reader itself belongs to the command line's part of the
// report tool, which is built on the x87 path only.)
std::vector<reporttool::InputLine> LinesOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::vector<reporttool::InputLine> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back({.text = text.substr(start, end - start), .tooLong = false});
        start = end + 1;
    }
    return lines;
}

void LineAnswerBench(benchmark::State& state, bool withOrder) {
    const char* path = std::getenv("BLOCKCALC_BENCH_LINES");
    if (path == nullptr) {
        state.SkipWithError("BLOCKCALC_BENCH_LINES does not name a file of input lines (bench/web-bench.py sets it)");
        return;
    }
    const std::vector<reporttool::InputLine> lines = LinesOf(path);
    if (lines.empty()) {
        state.SkipWithError("no input lines in BLOCKCALC_BENCH_LINES");
        return;
    }
    calc::SetArithmeticMode();
    std::string reply;
    for (auto _ : state) {
        std::size_t lineNumber = 0;
        for (const reporttool::InputLine& line : lines) {
            reporttool::ReplyToJsonLine(line, ++lineNumber, reporttool::OutputFormat::Json, {.order = withOrder},
                                        reply);
            benchmark::DoNotOptimize(reply.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

BENCHMARK_CAPTURE(LineAnswerBench, Json, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineAnswerBench, JsonWithOrder, true)->Unit(benchmark::kMillisecond);

}  // namespace
