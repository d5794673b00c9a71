#include "CalculateHouseOrder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnswerFromReport.h"
#include "BlockTypeLines.h"
#include "CalculateHousePlan.h"
#include "HouseTotals.h"
#include "LintelOrder.h"
#include "MathErrors.h"
#include "NamedFigures.h"
#include "NumberText.h"
#include "OrderArithmetic.h"
#include "OrderRules.h"
#include "OrderWords.h"

namespace calc {

namespace {

constexpr std::string_view TotalsFault = "итого по дому прервано ошибкой расчета";

// One block type as the house's totals list it.
struct BlockTypeFigures {
    Extended length, width, height;  // m
    Extended weight;                 // kg, one block
    Extended price;                  // roubles, one block
    Extended blockCount;             // the type's blocks, summed over its groups
};

const NamedFigure<BlockTypeFigures> BlockTypeFiguresRead[] = {
    {"house_block_length_m", &BlockTypeFigures::length},
    {"house_block_width_m", &BlockTypeFigures::width},
    {"house_block_height_m", &BlockTypeFigures::height},
    {"house_block_weight_kg", &BlockTypeFigures::weight},
    {"house_block_price_rub", &BlockTypeFigures::price},
    {"house_block_count", &BlockTypeFigures::blockCount},
};

struct HouseFigures {
    Extended mortarWeight;  // kg, every group's
};

const NamedFigure<HouseFigures> HouseFiguresRead[] = {
    {"house_mortar_weight_kg", &HouseFigures::mortarWeight},
};

// A group's block as its report prints it and its input gives it, to tell
// which of the totals' types the group is laid of.
struct GroupBlock {
    Extended length, width, height;  // m
    OrderBlock block;
};

const NamedFigure<GroupBlock> GroupBlockRead[] = {
    {"block_length_m", &GroupBlock::length},
    {"block_width_m", &GroupBlock::width},
    {"block_height_m", &GroupBlock::height},
};

// What an order from the plan takes in place of the reserve: each type's
// blocks the plans of its groups use, in the totals' order, and the bags of
// every group's levelling bed.
struct HousePlanned {
    std::vector<Extended> typeBlocks;
    Extended levellingBags;
};

// What one block type takes: its blocks to buy, pallets and their costs.
struct BlockTypeOrder {
    BlockTypeFigures type;
    Extended blocksToBuy;
    Extended pallets;
    Extended blocksCost;
    Extended depositCost;
};

// Every quantity of the house's order, formed in the order written.
struct HouseOrderQuantities {
    std::vector<BlockTypeOrder> types;
    Extended bags;
    std::optional<Extended> levellingBags;  // only in an order from the plan
    Extended trips;
    Extended bagsCost;
    Extended deliveryCost;
    LintelOrder lintels;  // every group's part, summed
    LintelCosts lintelCosts;
    Extended total;
    std::vector<std::string> notes;  // each naming its group
};

// The refusal of a step for one group names the group.
std::string OfGroup(const WallGroup& group, std::string_view reason) {
    return "«" + group.name + "»: " + std::string(reason);
}

template <class Step>
auto ForGroup(const WallGroup& group, Step step) {
    try {
        return step();
    } catch (const AnswerRefusal& refusal) {
        throw OrderWords.Refusal(OfGroup(group, refusal.reason));
    } catch (const FigureOutOfRange& outside) {
        throw OrderWords.Refusal(OfGroup(group, outside.belowZero ? OrderWords.belowZero : OrderWords.tooLarge));
    } catch (const EMathError&) {
        throw OrderWords.Refusal(OfGroup(group, OrderWords.tooLarge));
    }
}

// Why the house has no order for want of a report: the first group without
// a complete one, or a fault in the totals (or a report of another house).
std::optional<std::string> MissingReport(const Estimate& estimate, const HouseReport& report) {
    if (report.groups.size() != estimate.groups.size()) return std::string(NoCompleteReport);
    for (std::size_t i = 0; i < report.groups.size(); ++i) {
        const ReportPart& part = report.groups[i];
        if (!part.Complete()) return OfGroup(estimate.groups[i], part.fault ? NoCompleteReport : NoGroupReport);
    }
    if (report.totals.fault) return std::string(TotalsFault);
    return std::nullopt;
}

// A walls group's openings are checked against its walls' length, and its
// total-area box is not read, as its report does not read it.
CalcInput LintelInput(const WallGroup& group) {
    if (group.kind == WallGroupKind::Outline) return group.input;
    CalcInput input = group.input;
    input.CheckBox_S = false;
    input.Edit_b = group.wallLength;
    input.Edit_a = "0";
    return input;
}

// Only an outline group has a ring beam, when its own setting and the
// house's both ask for it.
OrderSettings GroupSettings(const WallGroup& group, const OrderSettings& settings) {
    OrderSettings own = settings;
    own.ringBeam = settings.ringBeam && group.kind == WallGroupKind::Outline && group.ringBeam;
    return own;
}

// A group's part: its report checked as its own order checks it, and the
// lintels over its openings and its ring beam, rounded as its own order
// rounds them.
LintelOrder GroupPart(const WallGroup& group, const ReportPart& part, const OrderSettings& settings) {
    return ForGroup(group, [&] {
        const std::optional<OrderReportQuantities> report = ReadNamedFigures(part.lines, OrderReportFigures);
        if (!report) RefuseOrder(NoCompleteReport);
        CheckOrderReport(*report);
        CheckedOrderBlock(group.input);
        CheckedBlocksPerPallet(report->blockLength, report->blockWidth, report->blockHeight, settings);
        return FormLintelOrder(OrderWallFigures(*report), LintelInput(group), GroupSettings(group, settings));
    });
}

// Sums of figures already rounded to their digit are rounded to it again,
// so that binary fractions of the sum do not print.
void AddPart(LintelOrder& sum, const LintelOrder& part) {
    sum.lintelUBlocks = sum.lintelUBlocks + part.lintelUBlocks;
    sum.ringBeamUBlocks = sum.ringBeamUBlocks + part.ringBeamUBlocks;
    sum.concrete = RoundToDigits(sum.concrete + part.concrete, Thousandths);
    sum.rebarLength = RoundToDigits(sum.rebarLength + part.rebarLength, Hundredths);
    sum.rebarMass = RoundToDigits(sum.rebarMass + part.rebarMass, Thousandths);
}

void AddGroupParts(const Estimate& estimate, const HouseReport& report, HouseOrderQuantities& q) {
    for (std::size_t i = 0; i < estimate.groups.size(); ++i) {
        const LintelOrder part = GroupPart(estimate.groups[i], report.groups[i], estimate.order);
        AddPart(q.lintels, part);
        for (const LineForm* note : part.notes) q.notes.push_back(OfGroup(estimate.groups[i], note->label));
    }
    q.lintelCosts = CostsOf(q.lintels, estimate.order);
}

std::vector<BlockTypeFigures> BlockTypesOf(const ReportPart& totals) {
    std::vector<BlockTypeFigures> types;
    for (const std::vector<ReportLine>& lines : SplitBlockTypes(totals.lines, HouseTotalBlockTypeLineForms()).types) {
        const std::optional<BlockTypeFigures> type = ReadNamedFigures(lines, BlockTypeFiguresRead);
        if (!type) RefuseOrder(NoCompleteReport);
        types.push_back(*type);
    }
    return types;
}

bool OfType(const BlockTypeFigures& type, const GroupBlock& group) {
    return SameValue(type.length, group.length) && SameValue(type.width, group.width) &&
           SameValue(type.height, group.height) && SameValue(type.weight, group.block.weight) &&
           SameValue(type.price, group.block.price);
}

std::size_t TypeOfGroup(const std::vector<BlockTypeFigures>& types, const WallGroup& group, const ReportPart& part) {
    std::optional<GroupBlock> block = ReadNamedFigures(part.lines, GroupBlockRead);
    if (!block) RefuseOrder(OfGroup(group, NoCompleteReport));
    block->block = CheckedOrderBlock(group.input);
    for (std::size_t i = 0; i < types.size(); ++i)
        if (OfType(types[i], *block)) return i;
    RefuseOrder(OfGroup(group, NoCompleteReport));
}

// Each group's plan, formed with the estimate's plan settings, summed by its
// block type.
HousePlanned PlannedOf(const Estimate& estimate, const HouseReport& report, const std::vector<BlockTypeFigures>& types) {
    const HousePlan plan = CalculateHousePlan(estimate, report, estimate.plan);
    HousePlanned planned{std::vector<Extended>(types.size(), Extended(0.0)), Extended(0.0)};
    for (std::size_t i = 0; i < estimate.groups.size(); ++i) {
        const WallGroup& group = estimate.groups[i];
        const PlannedQuantities own = ForGroup(group, [&] { return PlannedQuantitiesOf(plan.groups[i]); });
        Extended& typeBlocks = planned.typeBlocks[TypeOfGroup(types, group, report.groups[i])];
        typeBlocks = typeBlocks + own.blocksUsed;
        planned.levellingBags = planned.levellingBags + own.levellingBags;
    }
    return planned;
}

BlockTypeOrder OrderOfType(const BlockTypeFigures& type, const OrderSettings& settings,
                           std::optional<Extended> plannedBlocks) {
    const Extended blocksPerPallet = CheckedBlocksPerPallet(type.length, type.width, type.height, settings);
    const BlockPurchase purchase = plannedBlocks ? BuyPlannedBlocks(*plannedBlocks, blocksPerPallet, settings)
                                                 : BuyBlocks(type.blockCount, blocksPerPallet, settings);
    return {type, purchase.blocksToBuy, purchase.pallets, Roubles(purchase.blocksToBuy * type.price),
            Roubles(purchase.pallets * Extended(settings.palletDeposit))};
}

// The sums start from 0, which adds nothing: one type's cargo and costs are
// formed exactly as its own order forms them.
void FormBlocksAndDelivery(const std::vector<BlockTypeFigures>& types, const HouseFigures& house,
                           const Estimate& estimate, const std::optional<HousePlanned>& planned,
                           HouseOrderQuantities& q) {
    const OrderSettings& settings = estimate.order;
    Extended blocksCargo = 0.0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const BlockTypeFigures& type = types[i];
        q.types.push_back(OrderOfType(type, settings, planned ? std::optional(planned->typeBlocks[i]) : std::nullopt));
        blocksCargo = blocksCargo + q.types.back().blocksToBuy * type.weight;
    }
    q.bags = BagsFor(house.mortarWeight, settings);
    Extended cargo = blocksCargo + q.bags * Extended(settings.bagMass);
    if (planned) {
        q.levellingBags = planned->levellingBags;
        cargo = cargo + *q.levellingBags * Extended(estimate.plan.levellingBagMass);
    }
    q.trips = TripsFor(cargo, settings);
    q.bagsCost = Roubles(q.bags * Extended(settings.bagPrice));
    q.deliveryCost = Roubles(q.trips * Extended(settings.tripPrice));
}

void FormTotal(HouseOrderQuantities& q) {
    Extended typesCost = 0.0;
    for (const BlockTypeOrder& type : q.types) typesCost = typesCost + (type.blocksCost + type.depositCost);
    const Extended blocksTotal = (typesCost + q.bagsCost) + q.deliveryCost;
    const LintelCosts& lintels = q.lintelCosts;
    q.total = Roubles(((blocksTotal + lintels.uBlocks) + lintels.concrete) + lintels.rebar);
}

// The order's lines. A block type's start with the block, unrounded as the
// totals print it, and end with a blank line; its counts are whole and its
// costs in kopecks, as are the house's, so each prints as it is. The labels
// are the one group's order's; the names are its names with "house_" before
// them.
template <class Quantities>
struct HouseOrderRow {
    LineForm form;
    Extended Quantities::*quantity;
};

// The order starts with a heading and a blank line, as the totals do, so
// that its blocks are not read for the totals' just above it.
const LineForm HeadingLine{"Заказ материалов на дом:", {}, ""};
const LineForm BlockSizeLine{
    "Блок: ", {"house_order_block_length_m", "house_order_block_width_m", "house_order_block_height_m"}, " м"};
const LineForm BlockWeightLine{"Вес блока: ", {"house_order_block_weight_kg"}, " кг"};
const LineForm BlockPriceLine{"Цена блока: ", {"house_order_block_price_rub"}, " р"};

const HouseOrderRow<BlockTypeOrder> BlockTypeRows[] = {
    {{"Блоков к покупке: ", {"house_order_block_count"}, " шт"}, &BlockTypeOrder::blocksToBuy},
    {{"Поддонов: ", {"house_order_pallet_count"}, " шт"}, &BlockTypeOrder::pallets},
    {{"Стоимость блоков: ", {"house_order_blocks_cost_rub"}, " р"}, &BlockTypeOrder::blocksCost},
    {{"Залог за поддоны: ", {"house_order_pallet_deposit_rub"}, " р"}, &BlockTypeOrder::depositCost},
};

const HouseOrderRow<HouseOrderQuantities> HouseRows[] = {
    {{"Мешков сухой смеси: ", {"house_order_bag_count"}, " шт"}, &HouseOrderQuantities::bags},
    {{"Рейсов доставки: ", {"house_order_trip_count"}, " шт"}, &HouseOrderQuantities::trips},
    {{"Стоимость сухой смеси: ", {"house_order_bags_cost_rub"}, " р"}, &HouseOrderQuantities::bagsCost},
    {{"Стоимость доставки: ", {"house_order_delivery_cost_rub"}, " р"}, &HouseOrderQuantities::deliveryCost},
};

// Follows the dry mix's bags, in an order from the plan only.
const LineForm LevellingMixLine{"Мешков пескобетона для выравнивающего слоя: ", {"house_order_levelling_mix_bags"},
                                " шт"};

const HouseOrderRow<LintelOrder> LintelRows[] = {
    {{"U-блоков на перемычки: ", {"house_order_lintel_u_blocks"}, " шт"}, &LintelOrder::lintelUBlocks},
    {{"U-блоков на армопояс: ", {"house_order_ring_beam_u_blocks"}, " шт"}, &LintelOrder::ringBeamUBlocks},
    {{"Бетона в перемычки и армопояс: ", {"house_order_concrete_m3"}, " м3"}, &LintelOrder::concrete},
    {{"Арматуры: ", {"house_order_rebar_m"}, " м"}, &LintelOrder::rebarLength},
    {{"Вес арматуры: ", {"house_order_rebar_kg"}, " кг"}, &LintelOrder::rebarMass},
};

const HouseOrderRow<LintelCosts> LintelCostRows[] = {
    {{"Стоимость U-блоков: ", {"house_order_u_blocks_cost_rub"}, " р"}, &LintelCosts::uBlocks},
    {{"Стоимость бетона: ", {"house_order_concrete_cost_rub"}, " р"}, &LintelCosts::concrete},
    {{"Стоимость арматуры: ", {"house_order_rebar_cost_rub"}, " р"}, &LintelCosts::rebar},
};

const HouseOrderRow<HouseOrderQuantities> TotalRows[] = {
    {{"Итого по заказу: ", {"house_order_total_rub"}, " р"}, &HouseOrderQuantities::total},
};

template <class Quantities, std::size_t N>
void AppendRows(const HouseOrderRow<Quantities> (&rows)[N], const Quantities& q, std::vector<ReportLine>& lines) {
    for (const HouseOrderRow<Quantities>& row : rows) {
        CheckInRange(q.*row.quantity);
        lines.push_back(UnroundedLine(row.form, q.*row.quantity));
    }
}

// The house's rows, the levelling bed's bags after the dry mix's (the
// first of them) when the order is from the plan.
void AppendHouseRows(const HouseOrderQuantities& q, std::vector<ReportLine>& lines) {
    AppendRows(HouseRows, q, lines);
    if (!q.levellingBags) return;
    CheckInRange(*q.levellingBags);
    lines.insert(lines.end() - static_cast<std::ptrdiff_t>(std::size(HouseRows) - 1),
                 UnroundedLine(LevellingMixLine, *q.levellingBags));
}

void AppendBlockType(const BlockTypeOrder& order, std::vector<ReportLine>& lines) {
    const Extended size[] = {order.type.length, order.type.width, order.type.height};
    lines.push_back(UnroundedLine(BlockSizeLine, size));
    lines.push_back(UnroundedLine(BlockWeightLine, order.type.weight));
    lines.push_back(UnroundedLine(BlockPriceLine, order.type.price));
    AppendRows(BlockTypeRows, order, lines);
    lines.push_back(BlankLine);
}

MaterialOrder OrderLines(const HouseOrderQuantities& q) {
    MaterialOrder order;
    order.lines.push_back(ReportLine{&HeadingLine, {}});
    order.lines.push_back(BlankLine);
    for (const BlockTypeOrder& type : q.types) AppendBlockType(type, order.lines);
    AppendHouseRows(q, order.lines);
    AppendRows(LintelRows, q.lintels, order.lines);
    AppendRows(LintelCostRows, q.lintelCosts, order.lines);
    auto notes = std::make_shared<OwnedLineForms>();
    for (const std::string& note : q.notes) order.lines.push_back(ReportLine{&notes->AddText(note), {}});
    order.ownedForms = std::move(notes);
    AppendRows(TotalRows, q, order.lines);
    return order;
}

MaterialOrder FormHouseOrder(const Estimate& estimate, const HouseReport& report, const HouseFigures& house) {
    CheckOrderSettings(estimate.order);
    HouseOrderQuantities q;
    AddGroupParts(estimate, report, q);
    const std::vector<BlockTypeFigures> types = BlockTypesOf(report.totals);
    std::optional<HousePlanned> planned;
    if (estimate.plan.orderFromPlan) planned = PlannedOf(estimate, report, types);
    FormBlocksAndDelivery(types, house, estimate, planned, q);
    FormTotal(q);
    return OrderLines(q);
}

std::vector<const LineForm*> BlockTypeForms() {
    std::vector<const LineForm*> forms{&BlockSizeLine, &BlockWeightLine, &BlockPriceLine};
    for (const auto& row : BlockTypeRows) forms.push_back(&row.form);
    return forms;
}

std::vector<const LineForm*> AllForms() {
    std::vector<const LineForm*> forms{&HeadingLine};
    for (const LineForm* form : BlockTypeForms()) forms.push_back(form);
    for (const auto& row : HouseRows) forms.push_back(&row.form);
    for (const auto& row : LintelRows) forms.push_back(&row.form);
    for (const auto& row : LintelCostRows) forms.push_back(&row.form);
    for (const auto& row : TotalRows) forms.push_back(&row.form);
    return forms;
}

}  // namespace

MaterialOrder CalculateHouseOrder(const Estimate& estimate, const HouseReport& report) {
    if (const std::optional<std::string> reason = MissingReport(estimate, report))
        return {{}, OrderWords.Refusal(*reason).Text()};
    return AnswerFromReport<MaterialOrder>(report.totals.lines, OrderWords, HouseFiguresRead,
                                           [&](const HouseFigures& house) {
                                               return FormHouseOrder(estimate, report, house);
                                           });
}

std::span<const LineForm* const> HouseOrderLineForms() {
    static const std::vector<const LineForm*> forms = AllForms();
    return forms;
}

const LineForm& HouseOrderLevellingMixLineForm() { return LevellingMixLine; }

std::span<const LineForm* const> HouseOrderBlockTypeLineForms() {
    static const std::vector<const LineForm*> forms = BlockTypeForms();
    return forms;
}

}  // namespace calc
