/*
 * Turns a finished report and the purchase settings into an order: blocks, pallets, bags, trips,
 * lintel and ring beam materials, their costs and a total. Figures are read back from the report's
 * lines into ReportQuantities, checked together with the settings and the block's weight and
 * price, and only then computed into OrderQuantities. Tables of rows turn those quantities into
 * lines. A broken condition ends the work at once through Refuse, so the arithmetic relies on the
 * checks made before it.
 */
#include "CalculateOrder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "AnswerFromReport.h"
#include "LintelOrder.h"
#include "NamedFigures.h"
#include "NumberText.h"
#include "OrderArithmetic.h"
#include "OrderWords.h"
#include "SettingRule.h"
#include "UnitScales.h"

namespace calc {

namespace {

constexpr std::string_view NegativeBlockCount = "проемы больше стен, количество блоков отрицательно";
constexpr std::string_view BlockLargerThanPallet = "блок не помещается на поддон";
constexpr std::string_view BlockWithoutVolume = "у блока нет объема, поддон из него не сложить";
constexpr std::string_view NegativeBlockSize = "размеры блока не могут быть отрицательными";
constexpr std::string_view NegativeMortarWeight = "вес раствора в отчете отрицателен";
constexpr std::string_view NegativeBlockData = "вес и цена блока не могут быть отрицательными";
constexpr std::string_view PalletOfTooManyBlocks = "на поддон помещается больше {} блоков";
// Holds for blocks per pallet formed from the pallet volume as for a typed
// number: beyond it a wall's share of one pallet could be lost in the
// millionths and no blocks bought.
const Extended MostBlocksPerPallet = MostBlocksOnPallet;

const Extended Hundred = 100.0;

// The report's quantities the order is formed from, as the report prints them.
struct ReportQuantities {
    Extended blockCount;
    Extended blockLength, blockWidth, blockHeight;  // m
    Extended mortarWeight;                          // kg
    Extended perimeter;                             // m
    Extended wallThickness;                         // m
};

// Rows without a third value are used in the unit the report prints. The wall thickness is printed
// in millimetres but kept in metres, hence its scale.
const NamedFigure<ReportQuantities> ReportFiguresRead[] = {
    {"block_count", &ReportQuantities::blockCount},
    {"block_length_m", &ReportQuantities::blockLength},
    {"block_width_m", &ReportQuantities::blockWidth},
    {"block_height_m", &ReportQuantities::blockHeight},
    {"mortar_weight_kg", &ReportQuantities::mortarWeight},
    {"perimeter_m", &ReportQuantities::perimeter},
    {"wall_thickness_mm", &ReportQuantities::wallThickness, MillimetresPerMetre},
};

// A fraction fails because truncating changes it: 48.5 becomes 48. NaN fails the comparisons.
bool IsWholeInPalletRange(double value) {
    return value >= 1.0 && value <= MostBlocksOnPallet && std::trunc(value) == value;
}

// Each condition is true when its rule is broken. They are written as a negated comparison so that
// NaN, which compares false with everything, breaks the rule as well. The pallet volume is checked
// only when no number of blocks per pallet is typed, since it is not used otherwise.
const SettingRule<OrderSettings> SettingRules[] = {
    {[](const OrderSettings& s) { return !(s.reservePercent >= 0.0); }, "запас не может быть отрицательным"},
    {[](const OrderSettings& s) { return s.blocksPerPallet && !IsWholeInPalletRange(*s.blocksPerPallet); },
     "число блоков на поддоне должно быть целым, от {} до {}", {1.0, MostBlocksOnPallet}},
    {[](const OrderSettings& s) { return !s.blocksPerPallet && !(s.palletVolume > 0.0); },
     "объем поддона должен быть больше нуля"},
    {[](const OrderSettings& s) { return !(s.bagMass > 0.0); }, "масса мешка должна быть больше нуля"},
    {[](const OrderSettings& s) { return !(s.truckCapacity > 0.0); },
     "грузоподъемность машины должна быть больше нуля"},
    {[](const OrderSettings& s) { return !(s.palletDeposit >= 0.0 && s.bagPrice >= 0.0 && s.tripPrice >= 0.0); },
     "цены не могут быть отрицательными"},
};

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
    // Borrowed pointers, not owned; each becomes a line without figures.
    std::vector<const LineForm*> notes;
};

// With a reserve of 5, 200 becomes 200 * 105 / 100 = 210. Multiplying before dividing keeps such a
// result exact, while a factor of 1.05 has no exact binary form and would carry its error into the
// rounding up that follows.
Extended WithReserve(Extended quantity, const OrderSettings& settings) {
    return quantity * (Hundred + Extended(settings.reservePercent)) / Hundred;
}

Extended BlockVolume(const ReportQuantities& report) {
    return (report.blockLength * report.blockWidth) * report.blockHeight;
}

Extended BlocksPerPallet(const ReportQuantities& report, const OrderSettings& settings) {
    if (settings.blocksPerPallet) return Extended(*settings.blocksPerPallet);
    return WholeDown(Extended(settings.palletVolume) / BlockVolume(report));
}

WallFigures WallsOf(const ReportQuantities& report) {
    return {report.perimeter, report.wallThickness, report.blockLength, report.blockHeight};
}

// The quantities are copied first because the costs below read them from q. Both kinds of U-blocks
// share one price. Rebar is weighed in kilograms but priced per tonne: 500 kg at 60000 costs 500 *
// 60000 / 1000 = 30000.
void AddLintelsAndRingBeam(OrderQuantities& q, const LintelOrder& lintels, const OrderSettings& settings) {
    q.lintelUBlocks = lintels.lintelUBlocks;
    q.ringBeamUBlocks = lintels.ringBeamUBlocks;
    q.concrete = lintels.concrete;
    q.rebarLength = lintels.rebarLength;
    q.rebarMass = lintels.rebarMass;
    q.notes = lintels.notes;
    q.uBlocksCost = Roubles((q.lintelUBlocks + q.ringBeamUBlocks) * Extended(settings.uBlockPrice));
    q.concreteCost = Roubles(q.concrete * Extended(settings.concretePrice));
    q.rebarCost = Roubles(q.rebarMass * Extended(settings.rebarPrice) / Extended(KilogramsPerTonne));
}

// Needs at least one block per pallet and a bag mass and truck capacity above zero, since it
// divides by all three. Later statements read fields set by earlier ones, so their order matters.
OrderQuantities FormOrder(const ReportQuantities& report, Extended blocksPerPallet, Extended blockWeight,
                          Extended blockPrice, const LintelOrder& lintels, const OrderSettings& settings) {
    OrderQuantities q;
    q.blocksPerPallet = blocksPerPallet;
    q.blocksWithReserve = WholeUp(WithReserve(report.blockCount, settings));
    // For 210 blocks at 48 per pallet, 4.375 pallets round up to 5 and 240 blocks are bought;
    // without whole pallets it stays at 210.
    q.blocksToBuy = settings.wholePallets ? WholeUp(q.blocksWithReserve / q.blocksPerPallet) * q.blocksPerPallet
                                          : q.blocksWithReserve;
    // A partly filled pallet counts as a full one, so 210 blocks also need 5 pallets and 5
    // deposits.
    q.pallets = WholeUp(q.blocksToBuy / q.blocksPerPallet);
    const Extended bagMass = settings.bagMass;
    // The reserve applies to the mortar as well: 1000 kg with 5 percent is 1050 kg, or 26.25 bags
    // of 40 kg, so 27.
    q.bags = WholeUp(WithReserve(report.mortarWeight, settings) / bagMass);
    const Extended blocksCargo = q.blocksToBuy * blockWeight;
    // The cargo is what is bought, not what the report needs: 240 blocks of 16.9 kg and 27 full
    // bags of 40 kg make 4056 + 1080 = 5136 kg, two trips for a 5-tonne truck. U-blocks, concrete
    // and rebar are not part of it.
    const Extended cargo = blocksCargo + q.bags * bagMass;
    q.trips = WholeUp(cargo / (Extended(settings.truckCapacity) * Extended(KilogramsPerTonne)));

    q.blocksCost = Roubles(q.blocksToBuy * blockPrice);
    q.depositCost = Roubles(q.pallets * Extended(settings.palletDeposit));
    q.bagsCost = Roubles(q.bags * Extended(settings.bagPrice));
    q.deliveryCost = Roubles(q.trips * Extended(settings.tripPrice));
    AddLintelsAndRingBeam(q, lintels, settings);
    // Sums the costs already rounded to kopecks, so the total agrees with the printed lines above
    // it.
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

// The row order is the printed order. OrderLineForms walks the same table, so a new row reaches
// both the order and the list of forms.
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

// Kept out of the table because the notes are printed between its last row and the total.
const OrderRow TotalRow = {{"Итого по заказу: ", {"order_total_rub"}, " р"}, &OrderQuantities::total};

[[noreturn]] void Refuse(std::string_view reason) { throw OrderWords.Refusal(reason); }

void CheckSettings(const OrderSettings& settings) {
    if (auto reason = BrokenRuleReason(SettingRules, settings)) Refuse(*reason);
    if (auto reason = LintelSettingsFault(settings)) Refuse(*reason);
}

// The range check comes before the line is formed, for the total as for the other rows.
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

// The report's mortar and block sizes, which an order cannot be formed
// from when negative (a size or joint typed below zero).
void CheckReport(const ReportQuantities& report) {
    // Tested before the mortar: the report's mortar weight is a multiple of the block count, so a
    // negative count can make both negative, and the reason given should be the count. Zero
    // passes.
    if (report.blockCount.IsBelowZero()) Refuse(NegativeBlockCount);
    if (report.blockLength.IsBelowZero() || report.blockWidth.IsBelowZero() || report.blockHeight.IsBelowZero())
        Refuse(NegativeBlockSize);
    if (report.mortarWeight.IsBelowZero()) Refuse(NegativeMortarWeight);
}

Extended CheckedBlocksPerPallet(const ReportQuantities& report, const OrderSettings& settings) {
    // Must precede the division by the block's volume. With a typed number of blocks the volume is
    // not needed, so a block without one is accepted.
    if (!settings.blocksPerPallet && !(BlockVolume(report) > Extended(0.0))) Refuse(BlockWithoutVolume);
    const Extended blocksPerPallet = BlocksPerPallet(report, settings);
    // CheckSettings already holds a typed number within these limits, so the two refusals below
    // concern a number formed from the pallet volume.
    if (blocksPerPallet < Extended(1.0)) Refuse(BlockLargerThanPallet);
    if (blocksPerPallet > MostBlocksPerPallet)
        Refuse(WithLimits(PalletOfTooManyBlocks, std::array{MostBlocksOnPallet}));
    return blocksPerPallet;
}

MaterialOrder FormCheckedOrder(const ReportQuantities& report, const CalcInput& input, const OrderSettings& settings) {
    // One block's weight and price come from the input, as the order reads neither from the
    // report.
    const Extended blockWeight = ParseNumber(input.Edit_BrickWeight);
    const Extended blockPrice = ParseNumber(input.Edit_BrickPrice);
    if (blockWeight.IsBelowZero() || blockPrice.IsBelowZero()) Refuse(NegativeBlockData);
    const Extended blocksPerPallet = CheckedBlocksPerPallet(report, settings);
    // Formed after the pallet checks, so a pallet that cannot be stacked is refused first.
    const LintelOrder lintels = FormLintelOrder(WallsOf(report), input, settings);
    return OrderLines(FormOrder(report, blocksPerPallet, blockWeight, blockPrice, lintels, settings));
}

}  // namespace

MaterialOrder CalculateOrder(std::span<const ReportLine> report, const CalcInput& input,
                             const OrderSettings& settings) {
    return AnswerFromReport<MaterialOrder>(report, OrderWords, ReportFiguresRead,
                                           [&](const ReportQuantities& quantities) {
                                               // The report is checked before the settings, so its
                                               // refusal comes first when both are wrong. Both must
                                               // pass before FormCheckedOrder, which divides by the
                                               // settings' bag mass and truck capacity.
                                               CheckReport(quantities);
                                               CheckSettings(settings);
                                               return FormCheckedOrder(quantities, input, settings);
                                           });
}

std::span<const LineForm* const> OrderLineForms() {
    // Built once, on the first call. The pointers lead into the constant tables above, so the
    // returned span stays valid. The notes' forms are not in this list.
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all;
        for (const OrderRow& row : OrderRows) all.push_back(&row.form);
        all.push_back(&TotalRow.form);
        return all;
    }();
    return forms;
}

}  // namespace calc
