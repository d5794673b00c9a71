// FormatNumber beside std::to_chars and ParseNumber beside std::strtod, each
// pair on the same data, so the ratio of their times is the cost of the
// report's own number rules.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

#include "calc/NumberText.h"

namespace {

// Values of the kind a report prints: areas, weights, volumes, prices and
// loads from 0.01 to 10^7, a few negatives (openings larger than the walls)
// and some that need all 15 digits.
constexpr std::array<double, 16> ReportValues = {
    0.01,      0.183,     0.358,       0.625,    6.387,        57.69,
    535.5,     679.547,   3433.5,      20032.13, 2345678.9,    1e7,
    -61,       -1234.57,  1.0 / 3.0,   98765.4321098765,
};

// Field texts as a user types them, with the decimal point.
const std::array<std::string, 12> FieldTexts = {
    "7",     "8",      "3",         "0.5",       "625",       "6.3",
    "1.15",  "-2.5",   "12345.678", "0.000123",  "1e5",       "123456789012345",
};

void FormatNumberBench(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : ReportValues) {
            std::string text = calc::FormatNumber(calc::Extended(value));
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * ReportValues.size());
}
BENCHMARK(FormatNumberBench);

// General format with 15 significant digits, the closest standard form; it
// writes into a fixed buffer, so a std::string is made too, as FormatNumber
// returns one.
void ToCharsBench(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : ReportValues) {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
            std::string text(buffer, result.ptr);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * ReportValues.size());
}
BENCHMARK(ToCharsBench);

void ParseNumberBench(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : FieldTexts) {
            double value = calc::ParseNumber(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * FieldTexts.size());
}
// Twelve repetitions each, interleaved at random with the other benchmarks'
// (BenchmarkMain.cpp), compared by their medians.
constexpr int ReadingRepetitions = 12;
BENCHMARK(ParseNumberBench)->Repetitions(ReadingRepetitions)->ReportAggregatesOnly();

void StrtodBench(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : FieldTexts) {
            double value = std::strtod(text.c_str(), nullptr);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * FieldTexts.size());
}
BENCHMARK(StrtodBench)->Repetitions(ReadingRepetitions)->ReportAggregatesOnly();

}  // namespace
