#pragma once

#include <nlohmann/json.hpp>

namespace webmodule {

// The lines a buyer looks at first, which the page shows above the full
// reports: of the house's order, each block type's size and blocks to buy,
// the pallets, the bags and the total; until the order is there, each block
// type's size and count of the house's totals. As the labels of their
// forms, by which the page picks them out of the engine's lines:
//   {"house": [label...], "order": [label...]}
nlohmann::json PurchaseLinesJson();

}  // namespace webmodule
