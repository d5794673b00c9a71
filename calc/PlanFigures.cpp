/*
 * Turns the integer counts and millimetre sizes of a masonry plan into printable figures, and
 * those figures into report lines. A group's figures come straight from its plan. The house's are
 * gathered from its groups', with waste and bags computed again from the sums. One table of rows
 * drives the printing: each row ties a label, two names and a rounding to a member of the figures,
 * and line forms are built from it once, in the same order. Lines are then formed by walking the
 * table and the forms with one index. The cut list is worded separately, without forms.
 */
#include "PlanFigures.h"

#include <algorithm>

#include "NumberText.h"
#include "OrderArithmetic.h"

namespace calc {

namespace {

constexpr double MillimetresPerMetreHere = 1000.0;
constexpr double CubicMillimetresPerCubicMetre = 1e9;

// One figure's line: its words, its names for a group and for the house,
// the quantity and the last printed digit.
struct PlanRow {
    std::string_view label;
    std::string_view name;
    std::string_view houseName;
    std::string_view unit;
    Extended PlanFigures::*quantity;
    int digit;
};

// The order here is the order of the printed lines and of the forms. A new figure needs only a
// member in PlanFigures, its computation for group and house, and a row here.
const PlanRow PlanRows[] = {
    {"Рядов кладки по раскладке: ", "plan_course_count", "house_plan_course_count", " шт", &PlanFigures::courses,
     WholeNumber},
    {"Высота целых рядов с выравнивающим слоем: ", "plan_whole_courses_height_m",
     "house_plan_whole_courses_height_m", " м", &PlanFigures::wholeCoursesHeight, Thousandths},
    {"Остаток высоты над целыми рядами: ", "plan_height_left_m", "house_plan_height_left_m", " м",
     &PlanFigures::heightLeft, Thousandths},
    {"Целых блоков по раскладке: ", "plan_whole_blocks", "house_plan_whole_blocks", " шт",
     &PlanFigures::wholeBlocks, WholeNumber},
    {"Резаных кусков: ", "plan_cut_pieces", "house_plan_cut_pieces", " шт", &PlanFigures::cutPieces, WholeNumber},
    {"Блоков на резку: ", "plan_cut_blocks", "house_plan_cut_blocks", " шт", &PlanFigures::blocksCut, WholeNumber},
    {"Блоков по раскладке: ", "plan_blocks_used", "house_plan_blocks_used", " шт", &PlanFigures::blocksUsed,
     WholeNumber},
    {"Отходы при резке: ", "plan_waste_percent", "house_plan_waste_percent", " %", &PlanFigures::wastePercent,
     Hundredths},
    {"U-блоков армопояса по раскладке: ", "plan_ring_beam_u_blocks", "house_plan_ring_beam_u_blocks", " шт",
     &PlanFigures::uBlocks, WholeNumber},
    {"Раствор выравнивающего слоя: ", "plan_levelling_mortar_m3", "house_plan_levelling_mortar_m3", " м3",
     &PlanFigures::levellingVolume, Thousandths},
    {"Мешков смеси для выравнивающего слоя: ", "plan_levelling_mix_bags", "house_plan_levelling_mix_bags", " шт",
     &PlanFigures::levellingBags, WholeNumber},
};

// Kept out of PlanRows because its figure is an optional, which a pointer to an Extended member
// cannot name. Its quantity is null and must not be dereferenced, so PlanFigureLines prints this
// row by itself.
const PlanRow DifferenceRow{"Разница с количеством блоков отчета: ", "plan_block_difference",
                            "house_plan_block_difference", " шт", nullptr, WholeNumber};

constexpr std::size_t RowCount = std::size(PlanRows);

LineForm FormOf(const PlanRow& row, bool house) {
    return {row.label, {house ? row.houseName : row.name}, row.unit};
}

struct PlanForms {
    std::vector<LineForm> group;
    std::vector<LineForm> house;
    LineForm groupDifference;
    LineForm houseDifference;
};

// Built on first use and kept for the whole run, because report lines and PlanLineForms hold
// pointers to these forms. The vectors must not change after this, or those pointers would dangle.
const PlanForms& Forms() {
    static const PlanForms forms = [] {
        PlanForms all;
        for (const PlanRow& row : PlanRows) {
            all.group.push_back(FormOf(row, false));
            all.house.push_back(FormOf(row, true));
        }
        all.groupDifference = FormOf(DifferenceRow, false);
        all.houseDifference = FormOf(DifferenceRow, true);
        return all;
    }();
    return forms;
}

Extended Count(std::int64_t n) { return Extended::FromInteger(n); }

Extended Metres(std::int64_t millimetres) { return Count(millimetres) / Extended(MillimetresPerMetreHere); }

// Waste, %: the block face bought but not laid, of all bought.
Extended WastePercent(std::int64_t blocksUsed, std::int64_t blockFace, std::int64_t laidFace) {
    // With no blocks bought the division below would be by zero, so the waste is 0. Otherwise, 10
    // blocks of 600 x 250 mm give 1,500,000 mm2 bought; with 1,350,000 laid the waste is 10 %.
    if (blocksUsed == 0) return 0.0;
    const Extended bought = Count(blocksUsed) * Count(blockFace);
    return ((bought - Count(laidFace)) / bought) * Extended(100.0);
}

// Length, thickness and bed height are all in mm, so a bed 10,000 long, 300 wide and 20 high is
// 60,000,000 mm3, or 0.06 m3.
Extended LevellingVolume(const MasonryPlan& plan) {
    const Extended bedSection = Count(plan.counts.levellingLength) * Count(plan.wallThickness);
    return (bedSection * Count(plan.levellingBed)) / Extended(CubicMillimetresPerCubicMetre);
}

// Mass of mix over mass of one bag, made whole only at the end: 0.06 m3 at 1800 kg per m3 is 108
// kg, which is 4.32 bags of 25 kg before WholeUp.
Extended Bags(Extended volume, double bagMass, double mixPerM3) {
    return WholeUp((volume * Extended(mixPerM3)) / Extended(bagMass));
}

// A missing report count stays missing, so that its line is left out and not printed as 0. The
// result is negative when the plan uses fewer blocks than the report counted.
std::optional<Extended> Difference(Extended blocksUsed, std::optional<Extended> reportBlockCount) {
    if (!reportBlockCount) return std::nullopt;
    return blocksUsed - *reportBlockCount;
}

}  // namespace

PlanFigures FiguresOf(const MasonryPlan& plan, double bagMass, double mixPerM3,
                      std::optional<Extended> reportBlockCount) {
    const PlanCounts& c = plan.counts;
    PlanFigures f;
    f.courses = Count(c.courses);
    f.wholeCoursesHeight = Metres(c.wholeCoursesHeight);
    f.heightLeft = Metres(c.heightLeft);
    f.wholeBlocks = Count(c.wholeBlocks);
    f.cutPieces = Count(c.cutPieces);
    f.blocksCut = Count(c.blocksCut);
    f.blocksUsed = Count(c.blocksUsed);
    f.wastePercent = WastePercent(c.blocksUsed, plan.blockLength * plan.blockHeight, c.laidFace);
    f.uBlocks = Count(c.uBlocks);
    f.levellingVolume = LevellingVolume(plan);
    f.levellingBags = Bags(f.levellingVolume, bagMass, mixPerM3);
    f.reportDifference = Difference(f.blocksUsed, reportBlockCount);
    return f;
}

PlanFigures HouseFiguresOf(std::span<const MasonryPlan> plans, double bagMass, double mixPerM3,
                           std::optional<Extended> reportBlockCount) {
    PlanFigures f;
    Extended bought = 0.0;
    Extended laid = 0.0;
    for (const MasonryPlan& plan : plans) {
        // No report count is passed, since the one given is compared with the house's sum below.
        // The group's own waste and bags are not used either.
        const PlanFigures own = FiguresOf(plan, bagMass, mixPerM3, std::nullopt);
        // These three are maxima, each taken by itself, so they may come from different groups and
        // need not add up to the height of any one wall.
        if (own.courses > f.courses) f.courses = own.courses;
        if (own.wholeCoursesHeight > f.wholeCoursesHeight) f.wholeCoursesHeight = own.wholeCoursesHeight;
        if (own.heightLeft > f.heightLeft) f.heightLeft = own.heightLeft;
        f.wholeBlocks = f.wholeBlocks + own.wholeBlocks;
        f.cutPieces = f.cutPieces + own.cutPieces;
        f.blocksCut = f.blocksCut + own.blocksCut;
        f.blocksUsed = f.blocksUsed + own.blocksUsed;
        f.uBlocks = f.uBlocks + own.uBlocks;
        f.levellingVolume = f.levellingVolume + own.levellingVolume;
        // Face areas are summed, not blocks, because block sizes may differ from group to group.
        bought = bought + Count(plan.counts.blocksUsed) * Count(plan.blockLength * plan.blockHeight);
        laid = laid + Count(plan.counts.laidFace);
    }
    // Weighted by area, not an average of percentages: 10 % of 1.5 m2 and 2 % of 4.5 m2 give 0.24
    // of 6 m2, or 4 %. A house without plans or blocks gets 0.
    f.wastePercent = bought.IsZero() ? Extended(0.0) : ((bought - laid) / bought) * Extended(100.0);
    // Taken from the summed volume so that part bags are not rounded group by group: two groups
    // needing 4.32 bags each come to 8.64 together.
    f.levellingBags = Bags(f.levellingVolume, bagMass, mixPerM3);
    f.reportDifference = Difference(f.blocksUsed, reportBlockCount);
    return f;
}

std::vector<ReportLine> PlanFigureLines(const PlanFigures& figures, bool house) {
    const PlanForms& forms = Forms();
    const std::vector<LineForm>& rows = house ? forms.house : forms.group;
    std::vector<ReportLine> lines;
    // One index serves both PlanRows and the forms, which holds only while Forms() adds exactly
    // one form per row in table order.
    for (std::size_t i = 0; i < RowCount; ++i) {
        if (PlanRows[i].quantity == &PlanFigures::uBlocks && figures.uBlocks.IsZero()) continue;
        lines.push_back(RoundedLine(rows[i], figures.*PlanRows[i].quantity, PlanRows[i].digit));
    }
    if (figures.reportDifference)
        lines.push_back(RoundedLine(house ? forms.houseDifference : forms.groupDifference,
                                    *figures.reportDifference, WholeNumber));
    return lines;
}

std::vector<std::string> CutListLines(std::span<const CutGroup> cutList, std::int64_t blockHeight) {
    std::vector<std::string> lines;
    for (const CutGroup& group : cutList) {
        std::string size = FormatNumber(Count(group.length));
        // The height is shown only for pieces also cut in height: with 250 mm blocks, a 300 x 250
        // piece reads as 300 alone, while a 300 x 120 one shows both numbers.
        if (group.height != blockHeight)
            size += std::string(NumberSeparator) + FormatNumber(Count(group.height));
        lines.push_back("Куски " + size + " мм: " + FormatNumber(Count(group.count)) + " шт (из целых блоков " +
                        FormatNumber(Count(group.fromBlocks)) + ", из обрезков " +
                        FormatNumber(Count(group.fromOffcuts)) + ")");
    }
    return lines;
}

// Lists the U-blocks' and the difference's forms even though a given report may omit those lines.
// The pointers and the span stay valid because both the forms and this vector are static.
std::span<const LineForm* const> PlanLineForms() {
    static const std::vector<const LineForm*> all = [] {
        const PlanForms& forms = Forms();
        std::vector<const LineForm*> pointers;
        for (const LineForm& form : forms.group) pointers.push_back(&form);
        pointers.push_back(&forms.groupDifference);
        for (const LineForm& form : forms.house) pointers.push_back(&form);
        pointers.push_back(&forms.houseDifference);
        return pointers;
    }();
    return all;
}

}  // namespace calc
