#pragma once

#include <span>

#include "CalcInput.h"
#include "LineForm.h"
#include "MaterialOrder.h"
#include "OrderSettings.h"
#include "PlanSettings.h"
#include "ReportLine.h"

namespace calc {

// The order for the report's lines: blocks to buy with the reserve in whole
// pallets or blocks, pallets, bags of dry mix, delivery trips and their
// costs. The quantities come from the report's figures as printed; the price
// and weight of one block are the input's, read as the report reads them.
// Refused, with the reason, for a report ended by a fault, a negative block
// count, a block that does not fit on a pallet, or settings that make no
// order. Never raises a fault.
// With the plan settings' order from the plan, the blocks to buy are those
// the input's masonry plan uses (no reserve), a line of the levelling bed's
// bags of mix follows the dry mix's and their weight rides in the trips;
// refused, with the plan's reason, when the plan is.
MaterialOrder CalculateOrder(std::span<const ReportLine> report, const CalcInput& input,
                             const OrderSettings& settings, const PlanSettings& plan = {});

// The form of every order line, in order: the columns of a table of orders.
// The levelling bed's line, only in an order from the plan, is not among them.
std::span<const LineForm* const> OrderLineForms();

// The form of the line an order from the plan adds.
const LineForm& OrderLevellingMixLineForm();

}  // namespace calc
