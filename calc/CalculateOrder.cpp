#include "CalculateOrder.h"

#include <vector>

#include "AnswerFromReport.h"
#include "LintelOrder.h"
#include "OrderArithmetic.h"
#include "OrderRules.h"
#include "OrderWords.h"

namespace calc {

namespace {

// Every quantity of the order, formed in the order written.
struct OrderQuantities {
    Extended blocksPerPallet;
    Extended blocksWithReserve;
    Extended blocksToBuy;
    Extended pallets;
    Extended bags;
    Extended trips;
    Extended blocksCost;
    Extended depositCost;
    Extended bagsCost;
    Extended deliveryCost;
    Extended total;
    // Beside the blocks, for the lintels and the ring beam.
    Extended lintelUBlocks;
    Extended ringBeamUBlocks;
    Extended concrete;
    Extended rebarLength;
    Extended rebarMass;
    Extended uBlocksCost;
    Extended concreteCost;
    Extended rebarCost;
    std::vector<const LineForm*> notes;
};

void AddLintelsAndRingBeam(OrderQuantities& q, const LintelOrder& lintels, const OrderSettings& settings) {
    q.lintelUBlocks = lintels.lintelUBlocks;
    q.ringBeamUBlocks = lintels.ringBeamUBlocks;
    q.concrete = lintels.concrete;
    q.rebarLength = lintels.rebarLength;
    q.rebarMass = lintels.rebarMass;
    q.notes = lintels.notes;
    const LintelCosts costs = CostsOf(lintels, settings);
    q.uBlocksCost = costs.uBlocks;
    q.concreteCost = costs.concrete;
    q.rebarCost = costs.rebar;
}

OrderQuantities FormOrder(const OrderReportQuantities& report, Extended blocksPerPallet, const OrderBlock& block,
                          const LintelOrder& lintels, const OrderSettings& settings) {
    OrderQuantities q;
    q.blocksPerPallet = blocksPerPallet;
    const BlockPurchase purchase = BuyBlocks(report.blockCount, blocksPerPallet, settings);
    q.blocksWithReserve = purchase.blocksWithReserve;
    q.blocksToBuy = purchase.blocksToBuy;
    q.pallets = purchase.pallets;
    q.bags = BagsFor(report.mortarWeight, settings);
    const Extended blocksCargo = q.blocksToBuy * block.weight;
    const Extended cargo = blocksCargo + q.bags * Extended(settings.bagMass);
    q.trips = TripsFor(cargo, settings);

    q.blocksCost = Roubles(q.blocksToBuy * block.price);
    q.depositCost = Roubles(q.pallets * Extended(settings.palletDeposit));
    q.bagsCost = Roubles(q.bags * Extended(settings.bagPrice));
    q.deliveryCost = Roubles(q.trips * Extended(settings.tripPrice));
    AddLintelsAndRingBeam(q, lintels, settings);
    const Extended blocksTotal = ((q.blocksCost + q.depositCost) + q.bagsCost) + q.deliveryCost;
    q.total = Roubles(((blocksTotal + q.uBlocksCost) + q.concreteCost) + q.rebarCost);
    return q;
}

// An order line: its form and quantity. Counts are whole already, concrete
// and rebar rounded up to their last printed digit and costs rounded to
// kopecks, so each prints as it is. The lintels' and ring beam's lines come
// after the blocks', then a line for each part of them not counted, and the
// total, which sums every cost above it, comes last.
struct OrderRow {
    LineForm form;
    Extended OrderQuantities::*quantity;
};

const OrderRow OrderRows[] = {
    {{"Блоков к покупке: ", {"order_block_count"}, " шт"}, &OrderQuantities::blocksToBuy},
    {{"Поддонов: ", {"order_pallet_count"}, " шт"}, &OrderQuantities::pallets},
    {{"Мешков сухой смеси: ", {"order_bag_count"}, " шт"}, &OrderQuantities::bags},
    {{"Рейсов доставки: ", {"order_trip_count"}, " шт"}, &OrderQuantities::trips},
    {{"Стоимость блоков: ", {"order_blocks_cost_rub"}, " р"}, &OrderQuantities::blocksCost},
    {{"Залог за поддоны: ", {"order_pallet_deposit_rub"}, " р"}, &OrderQuantities::depositCost},
    {{"Стоимость сухой смеси: ", {"order_bags_cost_rub"}, " р"}, &OrderQuantities::bagsCost},
    {{"Стоимость доставки: ", {"order_delivery_cost_rub"}, " р"}, &OrderQuantities::deliveryCost},
    {{"U-блоков на перемычки: ", {"order_lintel_u_blocks"}, " шт"}, &OrderQuantities::lintelUBlocks},
    {{"U-блоков на армопояс: ", {"order_ring_beam_u_blocks"}, " шт"}, &OrderQuantities::ringBeamUBlocks},
    {{"Бетона в перемычки и армопояс: ", {"order_concrete_m3"}, " м3"}, &OrderQuantities::concrete},
    {{"Арматуры: ", {"order_rebar_m"}, " м"}, &OrderQuantities::rebarLength},
    {{"Вес арматуры: ", {"order_rebar_kg"}, " кг"}, &OrderQuantities::rebarMass},
    {{"Стоимость U-блоков: ", {"order_u_blocks_cost_rub"}, " р"}, &OrderQuantities::uBlocksCost},
    {{"Стоимость бетона: ", {"order_concrete_cost_rub"}, " р"}, &OrderQuantities::concreteCost},
    {{"Стоимость арматуры: ", {"order_rebar_cost_rub"}, " р"}, &OrderQuantities::rebarCost},
};

const OrderRow TotalRow = {{"Итого по заказу: ", {"order_total_rub"}, " р"}, &OrderQuantities::total};

ReportLine CheckedLine(const OrderRow& row, const OrderQuantities& q) {
    CheckInRange(q.*row.quantity);
    return UnroundedLine(row.form, q.*row.quantity);
}

MaterialOrder OrderLines(const OrderQuantities& q) {
    MaterialOrder order;
    for (const OrderRow& row : OrderRows) order.lines.push_back(CheckedLine(row, q));
    for (const LineForm* note : q.notes) order.lines.push_back(ReportLine{note, {}});
    order.lines.push_back(CheckedLine(TotalRow, q));
    return order;
}

MaterialOrder FormCheckedOrder(const OrderReportQuantities& report, const CalcInput& input,
                               const OrderSettings& settings) {
    const OrderBlock block = CheckedOrderBlock(input);
    const Extended blocksPerPallet =
        CheckedBlocksPerPallet(report.blockLength, report.blockWidth, report.blockHeight, settings);
    const LintelOrder lintels = FormLintelOrder(OrderWallFigures(report), input, settings);
    return OrderLines(FormOrder(report, blocksPerPallet, block, lintels, settings));
}

}  // namespace

MaterialOrder CalculateOrder(std::span<const ReportLine> report, const CalcInput& input,
                             const OrderSettings& settings) {
    return AnswerFromReport<MaterialOrder>(report, OrderWords, OrderReportFigures,
                                           [&](const OrderReportQuantities& quantities) {
                                               CheckOrderReport(quantities);
                                               CheckOrderSettings(settings);
                                               return FormCheckedOrder(quantities, input, settings);
                                           });
}

std::span<const LineForm* const> OrderLineForms() {
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all;
        for (const OrderRow& row : OrderRows) all.push_back(&row.form);
        all.push_back(&TotalRow.form);
        return all;
    }();
    return forms;
}

}  // namespace calc
