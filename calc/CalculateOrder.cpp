/*
 * Turns the lines of one report into a purchase order. The quantities read from the report are
 * checked together with the settings, then the block, the pallet size, the lintels and, if asked
 * for, the masonry plan are worked out in turn. FormOrder gathers all of it into one
 * OrderQuantities, and only then does OrderLines make the printed lines, walking a table whose
 * rows point at the fields of that struct. A new printed quantity therefore needs a field, a step
 * that fills it and a row.
 */
#include "CalculateOrder.h"

#include <optional>
#include <vector>

#include "AnswerFromReport.h"
#include "FormMasonryPlan.h"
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
    std::optional<Extended> levellingBags;  // only in an order from the plan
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
    // Only pointers are held here, so the forms must live at least until the order's lines are
    // used.
    std::vector<const LineForm*> notes;
};

// Must run before the total is formed, since the total reads the three costs set here. These
// materials add nothing to the cargo, which FormOrder makes up from blocks and bags alone.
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

// The plan's quantities for an order from the plan, none otherwise.
std::optional<PlannedQuantities> PlannedFor(const OrderReportQuantities& report, const CalcInput& input,
                                            const OrderSettings& settings, const PlanSettings& plan) {
    // The empty result is what later selects buying by the report's count and leaves out the
    // levelling line.
    if (!plan.orderFromPlan) return std::nullopt;
    // The plan is formed from a whole group, so the input is wrapped in one whose other fields
    // keep their defaults.
    WallGroup group;
    group.input = input;
    return PlannedQuantitiesOf(FormMasonryPlan(group, plan, settings, report.blockCount));
}

// The presence of planned decides two things together: which block count is bought and whether
// levelling bags join the cargo. The steps depend on each other in order: purchase, bags, cargo,
// trips, costs, total.
OrderQuantities FormOrder(const OrderReportQuantities& report, Extended blocksPerPallet, const OrderBlock& block,
                          const LintelOrder& lintels, const OrderSettings& settings, const PlanSettings& plan,
                          const std::optional<PlannedQuantities>& planned) {
    OrderQuantities q;
    q.blocksPerPallet = blocksPerPallet;
    const BlockPurchase purchase = planned ? BuyPlannedBlocks(planned->blocksUsed, blocksPerPallet, settings)
                                           : BuyBlocks(report.blockCount, blocksPerPallet, settings);
    q.blocksWithReserve = purchase.blocksWithReserve;
    q.blocksToBuy = purchase.blocksToBuy;
    q.pallets = purchase.pallets;
    q.bags = BagsFor(report.mortarWeight, settings);
    const Extended blocksCargo = q.blocksToBuy * block.weight;
    // The cargo weighs the blocks bought, not those needed. For example, 100 blocks of 20 kg and
    // 10 bags of 25 kg make 2250 kg, and 4 levelling bags of 40 kg raise it to 2410 kg before the
    // trips are counted.
    Extended cargo = blocksCargo + q.bags * Extended(settings.bagMass);
    if (planned) {
        q.levellingBags = planned->levellingBags;
        cargo = cargo + *q.levellingBags * Extended(plan.levellingBagMass);
    }
    q.trips = TripsFor(cargo, settings);

    q.blocksCost = Roubles(q.blocksToBuy * block.price);
    q.depositCost = Roubles(q.pallets * Extended(settings.palletDeposit));
    q.bagsCost = Roubles(q.bags * Extended(settings.bagPrice));
    q.deliveryCost = Roubles(q.trips * Extended(settings.tripPrice));
    AddLintelsAndRingBeam(q, lintels, settings);
    const Extended blocksTotal = ((q.blocksCost + q.depositCost) + q.bagsCost) + q.deliveryCost;
    // The total adds costs already rounded to kopecks, so it agrees with the printed lines: three
    // costs of 0.004 each print as 0.00 and total 0.00, where summing first would give 0.01.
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

// Kept out of the table because the notes, whose number varies, are printed between the table's
// last row and the total.
const OrderRow TotalRow = {{"Итого по заказу: ", {"order_total_rub"}, " р"}, &OrderQuantities::total};

// Follows the dry mix's bags, in an order from the plan only.
const LineForm LevellingMixLine{"Мешков пескобетона для выравнивающего слоя: ", {"order_levelling_mix_bags"}, " шт"};
// Index 2 must stay the dry mix's row. A row inserted above it would shift the index and put the
// levelling line after the wrong quantity.
const LineForm* const BagsForm = &OrderRows[2].form;

ReportLine CheckedLine(const OrderRow& row, const OrderQuantities& q) {
    CheckInRange(q.*row.quantity);
    return UnroundedLine(row.form, q.*row.quantity);
}

// With a plan and two notes the order has 20 lines: 16 from the table, the levelling line, the two
// notes and the total.
MaterialOrder OrderLines(const OrderQuantities& q) {
    MaterialOrder order;
    for (const OrderRow& row : OrderRows) {
        order.lines.push_back(CheckedLine(row, q));
        // The row is recognised by the address of its form, so the loop has to take rows by
        // reference; a copied row would never match.
        if (&row.form == BagsForm && q.levellingBags) {
            CheckInRange(*q.levellingBags);
            order.lines.push_back(UnroundedLine(LevellingMixLine, *q.levellingBags));
        }
    }
    for (const LineForm* note : q.notes) order.lines.push_back(ReportLine{note, {}});
    order.lines.push_back(CheckedLine(TotalRow, q));
    return order;
}

// The steps are separate statements so that their order is fixed: when several of them would fail,
// the earliest one is met first.
MaterialOrder FormCheckedOrder(const OrderReportQuantities& report, const CalcInput& input,
                               const OrderSettings& settings, const PlanSettings& plan) {
    const OrderBlock block = CheckedOrderBlock(input);
    const Extended blocksPerPallet =
        CheckedBlocksPerPallet(report.blockLength, report.blockWidth, report.blockHeight, settings);
    const LintelOrder lintels = FormLintelOrder(OrderWallFigures(report), input, settings);
    const std::optional<PlannedQuantities> planned = PlannedFor(report, input, settings, plan);
    return OrderLines(FormOrder(report, blocksPerPallet, block, lintels, settings, plan, planned));
}

}  // namespace

MaterialOrder CalculateOrder(std::span<const ReportLine> report, const CalcInput& input,
                             const OrderSettings& settings, const PlanSettings& plan) {
    return AnswerFromReport<MaterialOrder>(report, OrderWords, OrderReportFigures,
                                           [&](const OrderReportQuantities& quantities) {
                                               // Both checks come before any arithmetic, so the
                                               // divisions and roundings that follow start from
                                               // checked figures.
                                               CheckOrderReport(quantities);
                                               CheckOrderSettings(settings);
                                               return FormCheckedOrder(quantities, input, settings, plan);
                                           });
}

std::span<const LineForm* const> OrderLineForms() {
    // Built once, on the first call, and kept for the rest of the program, so the returned span
    // stays valid. The forms stand in printing order, with the total last.
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all;
        for (const OrderRow& row : OrderRows) all.push_back(&row.form);
        all.push_back(&TotalRow.form);
        return all;
    }();
    return forms;
}

const LineForm& OrderLevellingMixLineForm() { return LevellingMixLine; }

}  // namespace calc
