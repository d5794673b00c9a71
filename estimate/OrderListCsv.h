#pragma once

#include <string>

#include "calc/MaterialOrder.h"

namespace estimate {

// The order list's figures as a CSV table: a header of the figure names and
// "order_refusal", and one row, in the report tool's CSV form (CsvRecord).
// A refused order leaves the figures' cells empty.
std::string OrderListCsv(const calc::MaterialOrder& order);

}  // namespace estimate
