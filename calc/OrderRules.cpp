/*
 * Turns the figures read from a report, or from a masonry plan, together with the user's settings
 * into what has to be bought: blocks, pallets, mortar bags, truck trips and the lintels' costs.
 * The checks have to run first, because the arithmetic divides by the blocks per pallet, the bag
 * mass and the truck capacity without testing them again. Blocks come by two routes, the report's
 * count with the reserve added or the plan's count as it stands, and both meet in BuyWhole. A
 * broken rule leaves through RefuseOrder as an exception, so no half-formed result reaches the
 * caller.
 */
#include "OrderRules.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "AnswerRefusal.h"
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
// The order from the plan without one: the plan's reason follows.
constexpr std::string_view NoPlan = "раскладка не составлена";
constexpr std::string_view PalletOfTooManyBlocks = "на поддон помещается больше {} блоков";
// Holds for blocks per pallet formed from the pallet volume as for a typed
// number: beyond it a wall's share of one pallet could be lost in the
// millionths and no blocks bought.
const Extended MostBlocksPerPallet = MostBlocksOnPallet;

const Extended Hundred = 100.0;

// A NaN fails the comparisons and a fraction differs from its truncation (48.5 against 48), so
// both are turned down.
bool IsWholeInPalletRange(double value) {
    return value >= 1.0 && value <= MostBlocksOnPallet && std::trunc(value) == value;
}

// Each predicate is true when its rule is broken. The comparisons are written as a negated good
// case so that a NaN, which compares false with everything, breaks the rule too. The pallet volume
// matters only when no number of blocks per pallet was typed.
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

// Formed only when the pallet's volume counts: a typed number of blocks
// per pallet holds for a block of any size.
// The blocks needed, already whole, bought in whole pallets where asked.
BlockPurchase BuyWhole(Extended blocksNeeded, Extended blocksPerPallet, const OrderSettings& settings) {
    BlockPurchase purchase;
    purchase.blocksWithReserve = blocksNeeded;
    // With 48 blocks to a pallet, 100 blocks need 2.083 pallets, so 3 are taken and 144 blocks
    // bought; without whole pallets the 100 stay.
    purchase.blocksToBuy = settings.wholePallets
                               ? WholeUp(purchase.blocksWithReserve / blocksPerPallet) * blocksPerPallet
                               : purchase.blocksWithReserve;
    // A part-filled pallet counts as one, so 100 loose blocks still stand on 3 pallets of 48.
    purchase.pallets = WholeUp(purchase.blocksToBuy / blocksPerPallet);
    return purchase;
}

const NamedFigure<PlannedQuantities> PlannedFigures[] = {
    {"plan_blocks_used", &PlannedQuantities::blocksUsed},
    {"plan_levelling_mix_bags", &PlannedQuantities::levellingBags},
};

// A typed number wins and the block's size is then not looked at. Otherwise a pallet of 1.8 m3
// holds 50 blocks of 0.036 m3. Rounding down can give 0 for a block larger than the pallet, which
// the caller has to catch before dividing.
Extended BlocksPerPallet(Extended length, Extended width, Extended height, const OrderSettings& settings) {
    if (settings.blocksPerPallet) return Extended(*settings.blocksPerPallet);
    const Extended blockVolume = (length * width) * height;
    if (!(blockVolume > Extended(0.0))) RefuseOrder(BlockWithoutVolume);
    return WholeDown(Extended(settings.palletVolume) / blockVolume);
}

}  // namespace

// The thickness is printed in millimetres and divided on reading, so 400 becomes 0.4 m like the
// other lengths.
const NamedFigure<OrderReportQuantities> OrderReportFigures[7] = {
    {"block_count", &OrderReportQuantities::blockCount},
    {"block_length_m", &OrderReportQuantities::blockLength},
    {"block_width_m", &OrderReportQuantities::blockWidth},
    {"block_height_m", &OrderReportQuantities::blockHeight},
    {"mortar_weight_kg", &OrderReportQuantities::mortarWeight},
    {"perimeter_m", &OrderReportQuantities::perimeter},
    {"wall_thickness_mm", &OrderReportQuantities::wallThickness, MillimetresPerMetre},
};

// Never returns. Callers rely on this, going on to use the value they have just tested.
void RefuseOrder(std::string_view reason) { throw OrderWords.Refusal(reason); }

void CheckOrderReport(const OrderReportQuantities& report) {
    if (report.blockCount.IsBelowZero()) RefuseOrder(NegativeBlockCount);
    if (report.blockLength.IsBelowZero() || report.blockWidth.IsBelowZero() || report.blockHeight.IsBelowZero())
        RefuseOrder(NegativeBlockSize);
    if (report.mortarWeight.IsBelowZero()) RefuseOrder(NegativeMortarWeight);
}

void CheckOrderSettings(const OrderSettings& settings) {
    if (auto reason = BrokenRuleReason(SettingRules, settings)) RefuseOrder(*reason);
    if (auto reason = LintelSettingsFault(settings)) RefuseOrder(*reason);
}

// A field holding no number reads as 0 and passes; only negative figures are refused.
OrderBlock CheckedOrderBlock(const CalcInput& input) {
    const OrderBlock block{ParseNumber(input.Edit_BrickWeight), ParseNumber(input.Edit_BrickPrice)};
    if (block.weight.IsBelowZero() || block.price.IsBelowZero()) RefuseOrder(NegativeBlockData);
    return block;
}

// The limits are applied to the result of either route, typed or formed from the volume, so the
// value returned is at least 1 and can be divided by.
Extended CheckedBlocksPerPallet(Extended length, Extended width, Extended height, const OrderSettings& settings) {
    const Extended blocksPerPallet = BlocksPerPallet(length, width, height, settings);
    if (blocksPerPallet < Extended(1.0)) RefuseOrder(BlockLargerThanPallet);
    if (blocksPerPallet > MostBlocksPerPallet)
        RefuseOrder(WithLimits(PalletOfTooManyBlocks, std::array{MostBlocksOnPallet}));
    return blocksPerPallet;
}

WallFigures OrderWallFigures(const OrderReportQuantities& report) {
    return {report.perimeter, report.wallThickness, report.blockLength, report.blockHeight};
}

// Not rounded here: 545 with a reserve of 5 percent gives 572.25, and the callers round up after
// their own step.
Extended WithReserve(Extended quantity, const OrderSettings& settings) {
    return quantity * (Hundred + Extended(settings.reservePercent)) / Hundred;
}

// The reserve is rounded to whole blocks before pallets are formed: 572.25 becomes 573, which at
// 48 to a pallet makes 12 pallets and 576 blocks.
BlockPurchase BuyBlocks(Extended blockCount, Extended blocksPerPallet, const OrderSettings& settings) {
    return BuyWhole(WholeUp(WithReserve(blockCount, settings)), blocksPerPallet, settings);
}

PlannedQuantities PlannedQuantitiesOf(const MasonryPlan& plan) {
    if (plan.refusal) {
        std::string_view reason = *plan.refusal;
        // The plan's own opening words are cut off so that the order's refusal doesn't say twice
        // that no plan was made.
        if (reason.starts_with(PlanRefusalStart)) reason.remove_prefix(PlanRefusalStart.size());
        RefuseOrder(std::string(NoPlan) + ": " + std::string(reason));
    }
    const std::optional<PlannedQuantities> planned = ReadNamedFigures(plan.lines, PlannedFigures);
    if (!planned) RefuseOrder(NoPlan);
    return *planned;
}

// No reserve is added to the plan's count. It has to be whole already, since BuyWhole passes it on
// unrounded when whole pallets aren't asked for.
BlockPurchase BuyPlannedBlocks(Extended blocksUsed, Extended blocksPerPallet, const OrderSettings& settings) {
    return BuyWhole(blocksUsed, blocksPerPallet, settings);
}

// 1000 kg with a 5 percent reserve is 1050 kg, or 42 bags of 25 kg.
Extended BagsFor(Extended mortarWeight, const OrderSettings& settings) {
    return WholeUp(WithReserve(mortarWeight, settings) / Extended(settings.bagMass));
}

Extended TripsFor(Extended cargo, const OrderSettings& settings) {
    return WholeUp(cargo / (Extended(settings.truckCapacity) * Extended(KilogramsPerTonne)));
}

// Each cost is rounded to kopecks on its own. Rebar is weighed in kilograms but priced by the
// tonne, so 250 kg at 60000 roubles costs 15000.
LintelCosts CostsOf(const LintelOrder& lintels, const OrderSettings& settings) {
    return {Roubles((lintels.lintelUBlocks + lintels.ringBeamUBlocks) * Extended(settings.uBlockPrice)),
            Roubles(lintels.concrete * Extended(settings.concretePrice)),
            Roubles(lintels.rebarMass * Extended(settings.rebarPrice) / Extended(KilogramsPerTonne))};
}

}  // namespace calc
