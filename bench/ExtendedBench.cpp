// The four operations of the extended format on the two paths, x87 and the
// software model, in a dependent chain (each result feeds the next) as the
// calculation's expressions use them.

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <benchmark/benchmark.h>

#include "calc/BasicExtendedArithmetic.h"

namespace {

using X87 = calc::BasicExtended<long double>;
using Software = calc::BasicExtended<boost::multiprecision::cpp_bin_float_double_extended>;

// One round: a + b, x c, - d, / e, with values like a report's.
template <class Ext>
void OperationChainBench(benchmark::State& state) {
    const Ext b = 0.01, c = 1.0000001, d = 0.3, e = 1.0000002;
    Ext a = 12.5;
    for (auto _ : state) {
        a = (((a + b) * c) - d) / e;
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations() * 4);
}

template <class Ext>
void HoldBench(benchmark::State& state) {
    Ext a = 1.0 / 3.0;
    const Ext step = 1e-9;
    for (auto _ : state) {
        a = Hold(a + step);
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(OperationChainBench, X87);
BENCHMARK_TEMPLATE(OperationChainBench, Software);
BENCHMARK_TEMPLATE(HoldBench, X87);
BENCHMARK_TEMPLATE(HoldBench, Software);

}  // namespace
