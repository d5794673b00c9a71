#include "CalculateOrder.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ArithmeticMode.h"
#include "LintelOrder.h"
#include "MathErrors.h"
#include "NumberText.h"
#include "OrderArithmetic.h"
#include "ReportFigures.h"

namespace calc {

namespace {

// A refusal names its reason after this.
constexpr std::string_view RefusalStart = "Заказ не составлен: ";

constexpr std::string_view NoCompleteReport = "отчет прерван ошибкой расчета";
constexpr std::string_view NegativeBlockCount = "проемы больше стен, количество блоков отрицательно";
constexpr std::string_view BlockLargerThanPallet = "блок не помещается на поддон";
constexpr std::string_view BlockWithoutVolume = "у блока нет объема, поддон из него не сложить";
constexpr std::string_view NegativeBlockSize = "размеры блока не могут быть отрицательными";
constexpr std::string_view NegativeMortarWeight = "вес раствора в отчете отрицателен";
constexpr std::string_view NegativeBlockData = "вес и цена блока не могут быть отрицательными";
constexpr std::string_view PalletOfTooManyBlocks = "на поддон помещается больше 10000 блоков";
// Holds for blocks per pallet formed from the pallet volume as for a typed
// number: beyond it a wall's share of one pallet could be lost in the
// millionths and no blocks bought.
const Extended MostBlocksPerPallet = MostBlocksOnPallet;

const Extended Hundred = 100.0;
const Extended KilogramsPerTonne = 1000.0;
const Extended MillimetresPerMetre = 1000.0;

// The report's quantities the order is formed from, as the report prints them.
struct ReportQuantities {
    Extended blockCount;
    Extended blockLength, blockWidth, blockHeight;  // m
    Extended mortarWeight;                          // kg
    Extended perimeter;                             // m
    Extended wallThickness;                         // m
};

std::optional<Extended> FigureValue(std::span<const Figure> figures, std::string_view name) {
    for (const Figure& figure : figures)
        if (figure.name == name && figure.number.finite) return figure.number.value;
    return std::nullopt;
}

// Absent when the report lacks one of them: a fault ended it early.
std::optional<ReportQuantities> ReadReport(std::span<const ReportLine> report) {
    const std::vector<Figure> figures = Figures(report);
    const auto count = FigureValue(figures, "block_count");
    const auto length = FigureValue(figures, "block_length_m");
    const auto width = FigureValue(figures, "block_width_m");
    const auto height = FigureValue(figures, "block_height_m");
    const auto mortar = FigureValue(figures, "mortar_weight_kg");
    const auto perimeter = FigureValue(figures, "perimeter_m");
    const auto thickness = FigureValue(figures, "wall_thickness_mm");
    if (!count || !length || !width || !height || !mortar || !perimeter || !thickness) return std::nullopt;
    return ReportQuantities{*count, *length, *width, *height, *mortar, *perimeter, *thickness / MillimetresPerMetre};
}

// A setting that makes no order, and why.
struct SettingRule {
    bool (*breaks)(const OrderSettings&);
    std::string_view reason;
};

bool IsWholeInPalletRange(double value) {
    return value >= 1.0 && value <= MostBlocksOnPallet && std::trunc(value) == value;
}

const SettingRule SettingRules[] = {
    {[](const OrderSettings& s) { return !(s.reservePercent >= 0.0); }, "запас не может быть отрицательным"},
    {[](const OrderSettings& s) { return s.blocksPerPallet && !IsWholeInPalletRange(*s.blocksPerPallet); },
     "число блоков на поддоне должно быть целым, от 1 до 10000"},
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
    std::vector<const LineForm*> notes;
};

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

void AddLintelsAndRingBeam(OrderQuantities& q, const LintelOrder& lintels, const OrderSettings& settings) {
    q.lintelUBlocks = lintels.lintelUBlocks;
    q.ringBeamUBlocks = lintels.ringBeamUBlocks;
    q.concrete = lintels.concrete;
    q.rebarLength = lintels.rebarLength;
    q.rebarMass = lintels.rebarMass;
    q.notes = lintels.notes;
    q.uBlocksCost = Roubles((q.lintelUBlocks + q.ringBeamUBlocks) * Extended(settings.uBlockPrice));
    q.concreteCost = Roubles(q.concrete * Extended(settings.concretePrice));
    q.rebarCost = Roubles(q.rebarMass * Extended(settings.rebarPrice) / KilogramsPerTonne);
}

OrderQuantities FormOrder(const ReportQuantities& report, Extended blocksPerPallet, Extended blockWeight,
                          Extended blockPrice, const LintelOrder& lintels, const OrderSettings& settings) {
    OrderQuantities q;
    q.blocksPerPallet = blocksPerPallet;
    q.blocksWithReserve = WholeUp(WithReserve(report.blockCount, settings));
    q.blocksToBuy = settings.wholePallets ? WholeUp(q.blocksWithReserve / q.blocksPerPallet) * q.blocksPerPallet
                                          : q.blocksWithReserve;
    q.pallets = WholeUp(q.blocksToBuy / q.blocksPerPallet);
    const Extended bagMass = settings.bagMass;
    q.bags = WholeUp(WithReserve(report.mortarWeight, settings) / bagMass);
    const Extended blocksCargo = q.blocksToBuy * blockWeight;
    const Extended cargo = blocksCargo + q.bags * bagMass;
    q.trips = WholeUp(cargo / (Extended(settings.truckCapacity) * KilogramsPerTonne));

    q.blocksCost = Roubles(q.blocksToBuy * blockPrice);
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
// after the blocks' (the total, which includes them, keeps its place), then
// a line for each part of them not counted.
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
    {{"Итого по заказу: ", {"order_total_rub"}, " р"}, &OrderQuantities::total},
    {{"U-блоков на перемычки: ", {"order_lintel_u_blocks"}, " шт"}, &OrderQuantities::lintelUBlocks},
    {{"U-блоков на армопояс: ", {"order_ring_beam_u_blocks"}, " шт"}, &OrderQuantities::ringBeamUBlocks},
    {{"Бетона в перемычки и армопояс: ", {"order_concrete_m3"}, " м3"}, &OrderQuantities::concrete},
    {{"Арматуры: ", {"order_rebar_m"}, " м"}, &OrderQuantities::rebarLength},
    {{"Вес арматуры: ", {"order_rebar_kg"}, " кг"}, &OrderQuantities::rebarMass},
    {{"Стоимость U-блоков: ", {"order_u_blocks_cost_rub"}, " р"}, &OrderQuantities::uBlocksCost},
    {{"Стоимость бетона: ", {"order_concrete_cost_rub"}, " р"}, &OrderQuantities::concreteCost},
    {{"Стоимость арматуры: ", {"order_rebar_cost_rub"}, " р"}, &OrderQuantities::rebarCost},
};

MaterialOrder Refusal(std::string_view reason) { return {{}, std::string(RefusalStart) + std::string(reason)}; }

std::optional<std::string_view> SettingsFault(const OrderSettings& settings) {
    for (const SettingRule& rule : SettingRules)
        if (rule.breaks(settings)) return rule.reason;
    return LintelSettingsFault(settings);
}

MaterialOrder OrderLines(const OrderQuantities& q) {
    MaterialOrder order;
    for (const OrderRow& row : OrderRows) {
        CheckInRange(q.*row.quantity);
        order.lines.push_back(UnroundedLine(row.form, q.*row.quantity));
    }
    for (const LineForm* note : q.notes) order.lines.push_back(ReportLine{note, {}});
    return order;
}

// The report's mortar and block sizes, which an order cannot be formed
// from when negative (a size or joint typed below zero).
std::optional<std::string_view> ReportFault(const ReportQuantities& report) {
    if (report.blockCount.IsBelowZero()) return NegativeBlockCount;
    if (report.blockLength.IsBelowZero() || report.blockWidth.IsBelowZero() || report.blockHeight.IsBelowZero())
        return NegativeBlockSize;
    if (report.mortarWeight.IsBelowZero()) return NegativeMortarWeight;
    return std::nullopt;
}

MaterialOrder FormCheckedOrder(const ReportQuantities& report, const CalcInput& input, const OrderSettings& settings) {
    const Extended blockWeight = ParseNumber(input.Edit_BrickWeight);
    const Extended blockPrice = ParseNumber(input.Edit_BrickPrice);
    if (blockWeight.IsBelowZero() || blockPrice.IsBelowZero()) return Refusal(NegativeBlockData);
    if (!settings.blocksPerPallet && !(BlockVolume(report) > Extended(0.0))) return Refusal(BlockWithoutVolume);
    const Extended blocksPerPallet = BlocksPerPallet(report, settings);
    if (blocksPerPallet < Extended(1.0)) return Refusal(BlockLargerThanPallet);
    if (blocksPerPallet > MostBlocksPerPallet) return Refusal(PalletOfTooManyBlocks);
    const LintelOrder lintels = FormLintelOrder(WallsOf(report), input, settings);
    return OrderLines(FormOrder(report, blocksPerPallet, blockWeight, blockPrice, lintels, settings));
}

}  // namespace

MaterialOrder CalculateOrder(std::span<const ReportLine> report, const CalcInput& input,
                             const OrderSettings& settings) {
    const std::optional<ReportQuantities> quantities = ReadReport(report);
    if (!quantities) return Refusal(NoCompleteReport);
    if (const auto fault = ReportFault(*quantities)) return Refusal(*fault);
    if (const auto fault = SettingsFault(settings)) return Refusal(*fault);
    try {
        return FormCheckedOrder(*quantities, input, settings);
    } catch (const OrderRefusal& refusal) {
        return Refusal(refusal.reason);
    } catch (const EMathError&) {
        SetArithmeticMode();
        return Refusal(OrderTooLarge);
    }
}

std::span<const LineForm* const> OrderLineForms() {
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all;
        for (const OrderRow& row : OrderRows) all.push_back(&row.form);
        return all;
    }();
    return forms;
}

}  // namespace calc
