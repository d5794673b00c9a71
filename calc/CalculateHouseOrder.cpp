#include "CalculateHouseOrder.h"

#include "OrderWords.h"

namespace calc {

MaterialOrder CalculateHouseOrder(const Estimate&, const HouseReport&) {
    MaterialOrder order;
    order.refusal = OrderWords.Refusal("заказ для дома из нескольких групп стен пока не составляется").Text();
    return order;
}

std::span<const LineForm* const> HouseOrderLineForms() { return {}; }

std::span<const LineForm* const> HouseOrderBlockTypeLineForms() { return {}; }

}  // namespace calc
