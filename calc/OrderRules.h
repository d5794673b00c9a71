#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "CalcInput.h"
#include "Extended.h"
#include "LintelOrder.h"
#include "MasonryPlan.h"
#include "NamedFigures.h"
#include "OrderSettings.h"

namespace calc {

// The rules a group's order and the house's order share (docs/order.md):
// what is read from a report, what refuses it, and how blocks, pallets,
// bags and trips are counted. Each refusal throws AnswerRefusal with the
// order's words.

// The report's quantities an order is formed from, as the report prints them.
struct OrderReportQuantities {
    Extended blockCount;
    Extended blockLength, blockWidth, blockHeight;  // m
    Extended mortarWeight;                          // kg
    Extended perimeter;                             // m
    Extended wallThickness;                         // m
};

extern const NamedFigure<OrderReportQuantities> OrderReportFigures[7];

// One block as the order buys it: the input's weight and price, read as the
// report reads them.
struct OrderBlock {
    Extended weight;  // kg
    Extended price;   // roubles
};

// Blocks to buy of one kind of block, formed from its block count.
struct BlockPurchase {
    Extended blocksWithReserve;
    Extended blocksToBuy;
    Extended pallets;
};

[[noreturn]] void RefuseOrder(std::string_view reason);

// The report's mortar and block sizes, which an order cannot be formed
// from when negative (a size or joint typed below zero).
void CheckOrderReport(const OrderReportQuantities& report);
// The settings of the blocks, bags, trips, lintels and ring beam.
void CheckOrderSettings(const OrderSettings& settings);
OrderBlock CheckedOrderBlock(const CalcInput& input);
// Typed, or as many whole blocks of this size (m) as the pallet's volume
// holds.
Extended CheckedBlocksPerPallet(Extended length, Extended width, Extended height, const OrderSettings& settings);

WallFigures OrderWallFigures(const OrderReportQuantities& report);

// The quantity with the reserve added: q x (100 + r) / 100.
Extended WithReserve(Extended quantity, const OrderSettings& settings);
BlockPurchase BuyBlocks(Extended blockCount, Extended blocksPerPallet, const OrderSettings& settings);

// What an order takes from a group's masonry plan when the plan settings
// ask for it (order_from_plan): the blocks the plan uses, in place of the
// block count with the reserve, and the bags of its levelling bed's mix, as
// the plan prints them.
struct PlannedQuantities {
    Extended blocksUsed;
    Extended levellingBags;
};

// The plan's quantities; refused with the plan's own reason when it has none.
PlannedQuantities PlannedQuantitiesOf(const MasonryPlan& plan);
// The blocks the plan uses bought without a reserve, in whole pallets or blocks.
BlockPurchase BuyPlannedBlocks(Extended blocksUsed, Extended blocksPerPallet, const OrderSettings& settings);
Extended BagsFor(Extended mortarWeight, const OrderSettings& settings);
Extended TripsFor(Extended cargo, const OrderSettings& settings);

// What the U-blocks, concrete and rebar of the lintels and ring beam cost,
// each in kopecks.
struct LintelCosts {
    Extended uBlocks;
    Extended concrete;
    Extended rebar;
};

LintelCosts CostsOf(const LintelOrder& lintels, const OrderSettings& settings);

}  // namespace calc
