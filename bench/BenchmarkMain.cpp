// The benchmark programs' main: Google Benchmark's own, except that the
// repetitions of all benchmarks run in random interleaved order unless the
// command line says otherwise. On a machine shared with other builds the load
// then falls on the benchmarks compared with each other alike, and the
// ratio of their medians holds where back-to-back runs drift apart.

#include <benchmark/benchmark.h>

#include <vector>

int main(int argc, char** argv) {
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // Ahead of the command line's own flags: a later flag of the same name wins.
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
