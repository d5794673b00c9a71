#include "HouseTotals.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ArithmeticModeGuard.h"
#include "Calculation.h"
#include "ReportLine.h"

namespace calc {

namespace {

// A sum of the groups' quantities in the extended format, held once at the
// end like every quantity of the report. It starts from its first term, so
// that a sum of one term is that term exactly.
class Sum {
public:
    void Add(Extended term) { total_ = total_ ? *total_ + term : term; }
    Extended Held() const { return Hold(Unheld()); }
    Extended Unheld() const { return total_.value_or(Extended(0.0)); }
    bool Empty() const { return !total_; }

private:
    std::optional<Extended> total_;
};

// One type of block: its sizes, weight and price as the report read them,
// and the sums of the groups laid of it.
struct BlockType {
    Extended length;  // m
    Extended width;   // m
    Extended height;  // m
    Extended weight;  // kg, one block
    Extended price;   // roubles, one block
    Sum count{};
    Sum volume{};
    Sum blocksWeight{};
    Sum blocksPrice{};
};

bool OfType(const BlockType& type, const MasonryQuantities& q) {
    return SameValue(type.length, q.blockLength) && SameValue(type.width, q.blockWidth) &&
           SameValue(type.height, q.blockHeight) && SameValue(type.weight, q.blockWeight) &&
           SameValue(type.price, q.blockPrice);
}

// A house has few types of block: a search through them is the cheapest.
std::vector<BlockType> BlockTypes(std::span<const GroupCalculation> calculations) {
    std::vector<BlockType> types;
    for (const GroupCalculation& calculation : calculations) {
        const MasonryQuantities& q = calculation.masonry;
        auto type = std::find_if(types.begin(), types.end(), [&](const BlockType& t) { return OfType(t, q); });
        if (type == types.end())
            type = types.insert(types.end(), {q.blockLength, q.blockWidth, q.blockHeight, q.blockWeight, q.blockPrice});
        type->count.Add(q.blockCount);
        type->volume.Add(q.blocksVolume);
        type->blocksWeight.Add(q.blocksWeight);
        type->blocksPrice.Add(q.blocksPrice);
    }
    return types;
}

// The weight every outline group puts on the outer walls' foundation, and
// the strip under the lowest floor's outline groups it rests on. A group
// given by a total area has no outline: its weight counts, its strip not.
struct OuterWallsLoad {
    Sum weight;  // kg
    Sum strip;   // cm2
};

OuterWallsLoad OuterWalls(std::span<const WallGroup> groups, std::span<const GroupCalculation> calculations) {
    OuterWallsLoad load;
    std::optional<std::int32_t> lowestFloor;
    for (const WallGroup& group : groups)
        if (group.kind == WallGroupKind::Outline) lowestFloor = std::min(group.floor, lowestFloor.value_or(group.floor));

    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].kind != WallGroupKind::Outline) continue;
        const GroupCalculation& calculation = calculations[i];
        load.weight.Add(calculation.masonry.totalWeight);
        if (groups[i].floor == lowestFloor && !calculation.areas.TypedWallArea)
            load.strip.Add(FoundationStripArea(calculation.masonry.wallThicknessMm, calculation.areas.Perimeter));
    }
    return load;
}

// Without a strip (no outline group, or only ones given by a total area)
// the load is 0, as a group's report prints it without an outline. The
// weight is held, as a group's total weight is; the strip is not, as a
// group's is not: with one outline group this is its own load exactly.
Extended FoundationLoad(const OuterWallsLoad& load) {
    if (load.strip.Empty()) return 0.0;
    Extended weight = load.weight.Held();
    return Hold(weight / load.strip.Unheld());
}

const LineForm HeadingLine{"Итого по дому:", {}, ""};
const LineForm BlockSizeLine{"Блок: ", {"house_block_length_m", "house_block_width_m", "house_block_height_m"}, " м"};
const LineForm BlockWeightLine{"Вес блока: ", {"house_block_weight_kg"}, " кг"};
const LineForm BlockPriceLine{"Цена блока: ", {"house_block_price_rub"}, " р"};
const LineForm BlockCountLine{"Количество блоков: ", {"house_block_count"}, " шт"};
const LineForm BlocksVolumeLine{"Объем блоков: ", {"house_blocks_volume_m3"}, " м3"};
const LineForm BlocksWeightLine{"Вес блоков: ", {"house_blocks_weight_kg"}, " кг"};
const LineForm BlocksPriceLine{"Цена блоков: ", {"house_blocks_price_rub"}, " р"};
const LineForm MortarVolumeLine{"Раствор: ", {"house_mortar_volume_m3"}, " м3"};
const LineForm MortarWeightLine{"Вес раствора: ", {"house_mortar_weight_kg"}, " кг"};
const LineForm TotalWeightLine{"Общий вес стен дома: ", {"house_total_weight_kg"}, " кг"};
const LineForm FoundationLoadLine{"Нагрузка на фундамент от наружных стен: ", {"house_foundation_load_kg_cm2"},
                                  " кг/см2"};

const LineForm* const TotalLineForms[] = {
    &HeadingLine,      &BlockSizeLine,    &BlockWeightLine,  &BlockPriceLine,  &BlockCountLine,
    &BlocksVolumeLine, &BlocksWeightLine, &BlocksPriceLine,  &MortarVolumeLine, &MortarWeightLine,
    &TotalWeightLine,  &FoundationLoadLine,
};

const std::span<const LineForm* const> BlockTypeLineForms{TotalLineForms + 1, TotalLineForms + 8};

// A block type's lines: what it is, unrounded as the report prints a block's
// size, then its sums rounded as the report rounds a group's.
void AppendBlockType(const BlockType& type, CalcReport& report) {
    const Extended size[] = {type.length, type.width, type.height};
    report.Append(UnroundedLine(BlockSizeLine, size));
    report.Append(UnroundedLine(BlockWeightLine, type.weight));
    report.Append(UnroundedLine(BlockPriceLine, type.price));
    report.Append(RoundedLine(BlockCountLine, type.count.Held(), WholeNumber));
    report.Append(RoundedLine(BlocksVolumeLine, type.volume.Held(), Thousandths));
    report.Append(RoundedLine(BlocksWeightLine, type.blocksWeight.Held(), Thousandths));
    report.Append(RoundedLine(BlocksPriceLine, type.blocksPrice.Held(), Hundredths));
    report.Append(BlankLine);
}

void AppendHouse(std::span<const WallGroup> groups, std::span<const GroupCalculation> calculations,
                 CalcReport& report) {
    Sum mortarVolume, mortarWeight, totalWeight;
    for (const GroupCalculation& calculation : calculations) {
        mortarVolume.Add(calculation.masonry.mortarVolume);
        mortarWeight.Add(calculation.masonry.mortarWeight);
        totalWeight.Add(calculation.masonry.totalWeight);
    }
    report.Append(RoundedLine(MortarVolumeLine, mortarVolume.Held(), Thousandths));
    report.Append(RoundedLine(MortarWeightLine, mortarWeight.Held(), Thousandths));
    report.Append(RoundedLine(TotalWeightLine, totalWeight.Held(), Thousandths));
    report.Append(RoundedLine(FoundationLoadLine, FoundationLoad(OuterWalls(groups, calculations)), Thousandths));
    report.Append(BlankLine);
}

}  // namespace

bool SameValue(Extended a, Extended b) { return !a.IsNaN() && !b.IsNaN() && !(a < b) && !(b < a); }

void CalculateHouseTotals(std::span<const WallGroup> groups, std::span<const GroupCalculation> calculations,
                          CalcReport& report) {
    const ArithmeticModeGuard guard;
    report.Append(UnroundedLine(HeadingLine, std::span<const Extended>{}));
    report.Append(BlankLine);
    for (const BlockType& type : BlockTypes(calculations)) AppendBlockType(type, report);
    AppendHouse(groups, calculations, report);
}

std::span<const LineForm* const> HouseTotalLineForms() { return TotalLineForms; }

std::span<const LineForm* const> HouseTotalBlockTypeLineForms() { return BlockTypeLineForms; }

}  // namespace calc
