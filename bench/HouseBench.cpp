// A house's report: every group's report, then the totals summed from the
// groups' quantities, for houses of more and more groups.

#include <benchmark/benchmark.h>

#include "calc/ArithmeticMode.h"
#include "calc/CalculateHouse.h"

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

void HouseBench(benchmark::State& state) {
    calc::SetArithmeticMode();
    calc::Estimate estimate;
    estimate.groups.clear();
    for (std::int64_t i = 0; i < state.range(0); ++i) estimate.groups.push_back(GroupNumber(i));
    for (auto _ : state) {
        calc::HouseReport house = calc::CalculateHouse(estimate);
        benchmark::DoNotOptimize(house.totals.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(HouseBench)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
