// The order from the masonry plan: the blocks the plans use in place of the
// block count with the reserve, and the levelling bed's bags of mix, for one
// group's order and the house's alike.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateOrder.h"
#include "calc/FormMasonryPlan.h"
#include "calc/NamedFigures.h"
#include "calc/ReportFigures.h"
#include "tests/HouseExample.h"
#include "tests/calc/PlanExamples.h"

using namespace calc;
using plan_examples::NoRingBeam;
using plan_examples::SmallHouse;
using FigureTexts = std::map<std::string, std::string>;

namespace {

FigureTexts FiguresOf(std::span<const ReportLine> lines) {
    FigureTexts figures;
    for (const Figure& figure : Figures(lines)) figures.emplace(figure.name, figure.number.text);
    return figures;
}

PlanSettings FromPlan() {
    PlanSettings plan;
    plan.orderFromPlan = true;
    return plan;
}

Estimate HouseOf(std::vector<WallGroup> groups, OrderSettings order, PlanSettings plan) {
    Estimate estimate;
    estimate.groups = std::move(groups);
    estimate.order = order;
    estimate.plan = plan;
    return estimate;
}

MaterialOrder HouseOrder(const Estimate& estimate) { return CalculateHouseOrder(estimate, CalculateHouse(estimate)); }

MaterialOrder GroupOrder(const Estimate& estimate) {
    const HouseReport report = CalculateHouse(estimate);
    return CalculateOrder(report.groups[0].lines, estimate.groups[0].input, estimate.order, estimate.plan);
}

// The 6 x 4 m house of the plan's worked example (docs/masonry-plan.md):
// its plan uses 90 blocks and 9 bags of levelling mix. Bought in whole
// blocks, the order takes exactly those; in whole pallets of 38 blocks
// (1.8 m3 / 0.046875 m3), three of them.
TEST(OrderFromPlan, SmallHouseTakesThePlansBlocksAndBags) {
    struct Case {
        bool wholePallets;
        const char* blocks;
        const char* pallets;
    };
    for (const Case c : {Case{false, "90", "3"}, Case{true, "114", "3"}}) {
        OrderSettings order = NoRingBeam();
        order.wholePallets = c.wholePallets;
        const Estimate house = HouseOf({SmallHouse()}, order, FromPlan());
        const MaterialOrder group = GroupOrder(house);
        const MaterialOrder whole = HouseOrder(house);
        ASSERT_FALSE(group.Refused()) << group.refusal;
        ASSERT_FALSE(whole.Refused()) << whole.refusal;
        const FigureTexts own = FiguresOf(group.lines);
        const FigureTexts houses = FiguresOf(whole.lines);
        EXPECT_EQ(own.at("order_block_count"), c.blocks);
        EXPECT_EQ(own.at("order_pallet_count"), c.pallets);
        EXPECT_EQ(own.at("order_levelling_mix_bags"), "9");
        EXPECT_EQ(houses.at("house_order_block_count"), c.blocks);
        EXPECT_EQ(houses.at("house_order_pallet_count"), c.pallets);
        EXPECT_EQ(houses.at("house_order_levelling_mix_bags"), "9");
    }
}

// The bags' line follows the dry mix's, in the words of the order's lines.
TEST(OrderFromPlan, LevellingLineFollowsTheDryMix) {
    const Estimate house = HouseOf({SmallHouse()}, NoRingBeam(), FromPlan());
    for (const MaterialOrder& order : {GroupOrder(house), HouseOrder(house)}) {
        const auto bags = std::find_if(order.lines.begin(), order.lines.end(), [](const ReportLine& line) {
            return line.Text().starts_with("Мешков сухой смеси: ");
        });
        ASSERT_NE(bags, order.lines.end());
        ASSERT_NE(bags + 1, order.lines.end());
        EXPECT_EQ((bags + 1)->Text(), "Мешков пескобетона для выравнивающего слоя: 9 шт");
    }
}

// Off, the order is the count with the reserve and has no levelling line.
TEST(OrderFromPlan, OffKeepsTheReserveAndNoLevellingLine) {
    const Estimate house = HouseOf({SmallHouse()}, NoRingBeam(), PlanSettings{});
    const Estimate before = HouseOf({SmallHouse()}, NoRingBeam(), PlanSettings{});
    const HouseReport report = CalculateHouse(before);
    EXPECT_EQ(FiguresOf(GroupOrder(house).lines),
              FiguresOf(CalculateOrder(report.groups[0].lines, before.groups[0].input, before.order).lines));
    EXPECT_FALSE(FiguresOf(HouseOrder(house).lines).contains("house_order_levelling_mix_bags"));
}

// The bags ride in the trips at the plan's bag mass: with a truck of 1 kg
// a trip is a kilogram. The bed's 203.04 kg of mix is 9 bags of 25 kg
// (225 kg) or 3 of 100 kg (300 kg): 75 trips more.
TEST(OrderFromPlan, LevellingBagsRideInTheTrips) {
    OrderSettings order = NoRingBeam();
    order.truckCapacity = 0.001;
    PlanSettings light = FromPlan();
    PlanSettings heavy = FromPlan();
    heavy.levellingBagMass = 100;
    const auto trips = [&](const PlanSettings& plan, bool house) {
        const Estimate estimate = HouseOf({SmallHouse()}, order, plan);
        const FigureTexts figures = FiguresOf((house ? HouseOrder(estimate) : GroupOrder(estimate)).lines);
        return std::stoll(figures.at(house ? "house_order_trip_count" : "order_trip_count"));
    };
    for (const bool house : {false, true}) EXPECT_EQ(trips(heavy, house) - trips(light, house), 75) << house;
}

// In the house of two block types each type buys the blocks its own groups'
// plans use: the ground floor's and the attic's for the first, the
// partitions' for the second.
TEST(OrderFromPlan, EachBlockTypeBuysItsGroupsPlannedBlocks) {
    OrderSettings order;
    order.wholePallets = false;
    const Estimate house = HouseOf({GroundFloor(), Partitions(), Attic()}, order, FromPlan());
    const HouseReport report = CalculateHouse(house);
    const auto used = [&](std::size_t i) {
        const MasonryPlan plan = FormMasonryPlan(house.groups[i], house.plan, house.order);
        EXPECT_FALSE(plan.refusal) << *plan.refusal;
        return static_cast<long long>(plan.counts.blocksUsed);
    };
    const MaterialOrder whole = CalculateHouseOrder(house, report);
    ASSERT_FALSE(whole.Refused()) << whole.refusal;
    std::vector<long long> bought;
    for (const Figure& figure : Figures(whole.lines))
        if (figure.name == "house_order_block_count") bought.push_back(std::stoll(figure.number.text));
    EXPECT_EQ(bought, (std::vector<long long>{used(0) + used(2), used(1)}));
}

// No plan, no order from it: the reason is the plan's, naming the group.
TEST(OrderFromPlan, RefusedWithThePlansReason) {
    PlanSettings plan = FromPlan();
    plan.bondOffset = 0.4;  // above half the 625 mm block
    const Estimate house = HouseOf({SmallHouse()}, NoRingBeam(), plan);
    EXPECT_EQ(GroupOrder(house).refusal,
              "Заказ не составлен: раскладка не составлена: перевязка больше половины длины блока");
    EXPECT_EQ(HouseOrder(house).refusal,
              "Заказ не составлен: «Наружные стены»: раскладка не составлена: перевязка больше половины длины блока");
}

}  // namespace
