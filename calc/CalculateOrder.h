#pragma once

#include <span>

#include "CalcInput.h"
#include "LineForm.h"
#include "MaterialOrder.h"
#include "OrderSettings.h"
#include "ReportLine.h"

namespace calc {

// The order for the report's lines: blocks to buy with the reserve in whole
// pallets or blocks, pallets, bags of dry mix, delivery trips and their
// costs. The quantities come from the report's figures as printed; the price
// and weight of one block are the input's, read as the report reads them.
// Refused, with the reason, for a report ended by a fault, a negative block
// count, a block that does not fit on a pallet, or settings that make no
// order. Never raises a fault.
MaterialOrder CalculateOrder(std::span<const ReportLine> report, const CalcInput& input,
                             const OrderSettings& settings);

// The form of every order line, in order.
std::span<const LineForm* const> OrderLineForms();

}  // namespace calc
