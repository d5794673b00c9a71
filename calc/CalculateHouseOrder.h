#pragma once

#include <span>

#include "Estimate.h"
#include "HouseReport.h"
#include "LineForm.h"
#include "MaterialOrder.h"

namespace calc {

// One order for the whole house (docs/house.md): for each type of block its
// blocks to buy with the reserve, in whole pallets or blocks, its pallets
// and their deposit; dry-mix bags for the mortar of every group; the
// U-blocks, concrete and rebar of the lintels over every opening of every
// group and of the ring beam along every outline group that has one;
// delivery trips for the whole weight; the costs, and the total last. The
// report is CalculateHouse of the estimate. Refused, with the reason, when
// the house's totals are refused or a group's part makes no order. Never
// raises a fault.
// With the estimate's plan settings' order from the plan, each type's
// blocks to buy are those its groups' masonry plans use (no reserve), a
// line of the levelling beds' bags of mix, summed over the groups, follows
// the dry mix's and their weight rides in the trips; refused, naming the
// group, when a group has no plan.
MaterialOrder CalculateHouseOrder(const Estimate& estimate, const HouseReport& report);

// The form of every line of the house's order, in order (a block type's
// lines once): the columns of a table of orders. The levelling beds' line,
// only in an order from the plan, is not among them.
std::span<const LineForm* const> HouseOrderLineForms();

// The form of the line an order from the plan adds.
const LineForm& HouseOrderLevellingMixLineForm();

// The forms of the lines that one block type has in the house's order, so
// that a reader can tell a type's lines from the house's own.
std::span<const LineForm* const> HouseOrderBlockTypeLineForms();

}  // namespace calc
