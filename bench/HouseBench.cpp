// A house's report: every group's report, then the totals summed from the
// groups' quantities, for houses of more and more groups; then the house's
// one order and the heat-protection check of its outline groups, each from
// that report; and the estimate's whole document, which forms all of them,
// the plan and the drawings once more.

#include <benchmark/benchmark.h>

#include "calc/ArithmeticMode.h"
#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/EstimateSheet.h"

namespace {

// Groups as a house has them, in turn: outer walls with windows and doors,
// partitions of another block, an attic with mansard gables; two types of
// block in all, floors rising every three groups.
calc::WallGroup GroupNumber(std::int64_t i) {
    calc::WallGroup group;
    group.name = "Группа " + std::to_string(i);
    group.floor = static_cast<std::int32_t>(1 + i / 3);
    calc::CalcInput& in = group.input;
    in.Edit_BrickLong = "625";
    in.Edit_BrickWidth = "300";
    in.Edit_BrickHeight = "250";
    in.Edit_BrickWeight = "28";
    in.Edit_BrickPrice = "200";
    switch (i % 3) {
    case 0:
        in.CSpinEdit_WindowCount = 6;
        in.Edit_WindowHeight = "1,5";
        in.Edit_WindowWidth = "1,2";
        in.CSpinEdit_DoorCount = 1;
        in.Edit_DoorHeight = "2,1";
        in.Edit_DoorWidth = "1";
        break;
    case 1:
        group.kind = calc::WallGroupKind::Walls;
        group.wallLength = "20";
        in.CSpinEdit_DoorCount = 3;
        in.Edit_DoorHeight = "2";
        in.Edit_DoorWidth = "0,9";
        in.Edit_BrickWidth = "100";
        in.Edit_BrickWeight = "9";
        break;
    default:
        in.Edit_h = "1,2";
        in.CSpinEdit_FrontCount = 2;
        in.Edit_FrontWidth = "8";
        in.Edit_FrontLong = "4";
        group.gableShape = calc::GableShape::Mansard;
        group.gableTopWidth = "6";
        group.gableBreakHeight = "2";
        break;
    }
    return group;
}

calc::Estimate HouseOf(std::int64_t groups) {
    calc::Estimate estimate;
    estimate.groups.clear();
    for (std::int64_t i = 0; i < groups; ++i) estimate.groups.push_back(GroupNumber(i));
    estimate.thermal.town = "Москва";
    estimate.thermal.conductivity = 0.12;
    return estimate;
}

void HouseBench(benchmark::State& state) {
    calc::SetArithmeticMode();
    const calc::Estimate estimate = HouseOf(state.range(0));
    for (auto _ : state) {
        calc::HouseReport house = calc::CalculateHouse(estimate);
        benchmark::DoNotOptimize(house.totals.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// The order from a report formed once, as the house's order is formed in the
// window: with its blocks bought with a reserve or as the plans lay them.
void OrderOfHouse(benchmark::State& state, bool fromPlan) {
    calc::SetArithmeticMode();
    calc::Estimate estimate = HouseOf(state.range(0));
    estimate.plan.orderFromPlan = fromPlan;
    const calc::HouseReport house = calc::CalculateHouse(estimate);
    if (calc::CalculateHouseOrder(estimate, house).Refused()) return state.SkipWithError("the order is refused");
    for (auto _ : state) {
        calc::MaterialOrder order = calc::CalculateHouseOrder(estimate, house);
        benchmark::DoNotOptimize(order.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// The order alone: every group's lintels and ring beam, the block types'
// purchases, the bags and the trips.
void HouseOrderBench(benchmark::State& state) { OrderOfHouse(state, false); }

// The order from the plan: the order's work above and every group's masonry
// plan, whose blocks it buys.
void HouseOrderFromPlanBench(benchmark::State& state) { OrderOfHouse(state, true); }

// The check alone, from a report formed once: two groups in three are
// outline groups, each checked.
void HouseThermalBench(benchmark::State& state) {
    calc::SetArithmeticMode();
    const calc::Estimate estimate = HouseOf(state.range(0));
    const calc::HouseReport house = calc::CalculateHouse(estimate);
    if (calc::CalculateHouseThermal(estimate, house).groups.front().answer.Refused())
        return state.SkipWithError("the check is refused");
    for (auto _ : state) {
        calc::HouseThermalAnswer answer = calc::CalculateHouseThermal(estimate, house);
        benchmark::DoNotOptimize(answer.groups.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// The document: every group's inputs, the report, the order, the check,
// the plan and each group's drawing.
void EstimateSheetBench(benchmark::State& state) {
    calc::SetArithmeticMode();
    const calc::Estimate estimate = HouseOf(state.range(0));
    const calc::SheetTitle title{"Дом", "03.01.2027", "1.0.0.1"};
    for (auto _ : state) {
        calc::EstimateSheet sheet = calc::FormEstimateSheet(estimate, title);
        benchmark::DoNotOptimize(sheet.sections.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(HouseBench)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(HouseOrderBench)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(HouseOrderFromPlanBench)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(HouseThermalBench)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(EstimateSheetBench)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

}  // namespace
