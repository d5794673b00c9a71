/*
 * Lays a house's answer out as one CSV table. Sections decides which columns exist, and both
 * Header and Row walk its list, which keeps the cells under their names. GroupRow, BlockTypeRow
 * and HouseRow each fill the sections they have figures for and leave the padding to Row. The
 * figures are read from the HouseAnswer held by reference, which must outlive this object.
 */
#include "HouseCsv.h"

#include <algorithm>
#include <span>

#include "calc/BlockTypeLines.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/HouseTotals.h"
#include "calc/ReportFigures.h"
#include "calc/ThermalCheck.h"
#include "estimate/CsvRecord.h"

#include "EstimateCsv.h"

namespace reporttool {

namespace {

// The forms of the lines that are not a block type's.
std::vector<const calc::LineForm*> HouseOwnForms(std::span<const calc::LineForm* const> all,
                                                 std::span<const calc::LineForm* const> blockType) {
    // Forms are compared by address, so both lists must point to the same LineForm objects. The
    // order of the full list is kept: from A, B, C with B as a block type's form, A and C remain.
    std::vector<const calc::LineForm*> own;
    for (const calc::LineForm* form : all)
        if (std::find(blockType.begin(), blockType.end(), form) == blockType.end()) own.push_back(form);
    return own;
}

// This list and the ones below serve both the header and the cells, so a change to one moves names
// and figures together.
std::vector<std::string_view> TotalsTypeNames() { return calc::FigureNames(calc::HouseTotalBlockTypeLineForms()); }

std::vector<std::string_view> TotalsHouseNames() {
    return calc::FigureNames(HouseOwnForms(calc::HouseTotalLineForms(), calc::HouseTotalBlockTypeLineForms()));
}

std::vector<std::string_view> OrderTypeNames() { return calc::FigureNames(calc::HouseOrderBlockTypeLineForms()); }

std::vector<std::string_view> OrderHouseNames() {
    return calc::FigureNames(HouseOwnForms(calc::HouseOrderLineForms(), calc::HouseOrderBlockTypeLineForms()));
}

std::vector<std::string_view> ThermalNames() { return calc::FigureNames(calc::ThermalLineForms()); }

// One "error" column carries either text: a fault wins over a refusal, and a part with neither
// gives an empty cell.
std::string PartText(const calc::ReportPart& part) { return part.fault ? *part.fault : part.refusal.value_or(""); }

}  // namespace

std::string HouseCsv::Text() const {
    std::string text = Header();
    const calc::HouseReport& report = answer_.Report();
    for (std::size_t i = 0; i < report.groups.size(); ++i) text += GroupRow(i);
    const auto types = calc::SplitBlockTypes(report.totals.lines, calc::HouseTotalBlockTypeLineForms()).types;
    // The index goes along with the lines because BlockTypeRow uses it to find the same type in
    // the order. Totals without block types give no such rows, and the house's row follows the
    // groups directly.
    for (std::size_t i = 0; i < types.size(); ++i) text += BlockTypeRow(types[i], i);
    return text + HouseRow();
}

std::vector<std::vector<std::string_view>> HouseCsv::Sections() const {
    // The list has an entry for each section from the start. Parts not asked for stay empty and
    // add no columns, while the enum values remain valid indexes.
    std::vector<std::vector<std::string_view>> sections(SectionCount);
    sections[ReportFigures] = calc::FigureNames();
    sections[ReportError] = {"error"};
    sections[TotalsType] = TotalsTypeNames();
    sections[TotalsHouse] = TotalsHouseNames();
    if (answer_.Order()) {
        sections[OrderType] = OrderTypeNames();
        sections[OrderHouse] = OrderHouseNames();
        sections[OrderRefusal] = {"order_refusal"};
    }
    if (answer_.Thermal()) {
        sections[ThermalFigures] = ThermalNames();
        sections[ThermalRefusal] = {"thermal_refusal"};
    }
    return sections;
}

std::string HouseCsv::Header() const {
    // These four names must match, in number and order, the four cells that each row method passes
    // first to Row.
    std::vector<std::string> names{"part", "name", "kind", "floor"};
    for (const std::vector<std::string_view>& section : Sections())
        for (std::string_view name : section) names.emplace_back(name);
    return estimate::CsvRecord(names);
}

std::string HouseCsv::Row(std::vector<std::string> cells, const Cells& sectionCells) const {
    const auto sections = Sections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const std::vector<std::string>& own = sectionCells[s];
        // The number of cells follows the section's names, not the row's own cells. A section of
        // three columns for which the row has one cell gives that cell and two empty ones, so each
        // row is as wide as the header.
        for (std::size_t c = 0; c < sections[s].size(); ++c)
            cells.push_back(c < own.size() ? ValidUtf8(own[c]) : std::string());
    }
    return estimate::CsvRecord(cells);
}

std::string HouseCsv::GroupRow(std::size_t index) const {
    const calc::WallGroup& group = answer_.AnsweredEstimate().groups[index];
    const calc::ReportPart& part = answer_.Report().groups[index];
    Cells cells(SectionCount);
    cells[ReportFigures] = FigureCells(part.lines, calc::FigureNames());
    cells[ReportError] = {PartText(part)};
    // A null result, for a group the check did not cover or when no check was asked for, leaves
    // both thermal sections empty.
    if (const calc::ThermalAnswer* thermal = ThermalOf(index)) {
        cells[ThermalFigures] = FigureCells(thermal->lines, ThermalNames());
        cells[ThermalRefusal] = {thermal->Refused() ? thermal->refusal : thermal->unanswered};
    }
    return Row({"group", group.name, std::string(calc::KindName(group.kind)), std::to_string(group.floor)}, cells);
}

// The order's types stand in the totals' order, as it is formed from them.
std::string HouseCsv::BlockTypeRow(const std::vector<calc::ReportLine>& totals, std::size_t index) const {
    Cells cells(SectionCount);
    cells[TotalsType] = FigureCells(totals, TotalsTypeNames());
    // A refused order is not split into types; its refusal stands in the house's row instead.
    if (answer_.Order() && !answer_.Order()->Refused()) {
        const auto types = calc::SplitBlockTypes(answer_.Order()->lines, calc::HouseOrderBlockTypeLineForms()).types;
        // The order may have fewer types than the totals: with three types there and two in the
        // order, the third row keeps its order cells empty.
        if (index < types.size()) cells[OrderType] = FigureCells(types[index], OrderTypeNames());
    }
    return Row({"block_type", "", "", ""}, cells);
}

std::string HouseCsv::HouseRow() const {
    const calc::ReportPart& totals = answer_.Report().totals;
    Cells cells(SectionCount);
    cells[ReportError] = {PartText(totals)};
    // The totals' lines are passed whole, and the names given limit the row to the house's own
    // columns.
    cells[TotalsHouse] = FigureCells(totals.lines, TotalsHouseNames());
    if (const auto& order = answer_.Order()) {
        cells[OrderHouse] = FigureCells(order->lines, OrderHouseNames());
        cells[OrderRefusal] = {order->refusal};
    }
    // This is the refusal of the check as a whole; what a single group lacks stands in that
    // group's row.
    if (answer_.Thermal()) cells[ThermalRefusal] = {answer_.Thermal()->refusal};
    return Row({"house", "", "", ""}, cells);
}

// Searches by the stored group index, since an entry's place in the check's list need not be its
// place in the estimate. The pointer leads into the HouseAnswer and is valid only as long as that
// is.
const calc::ThermalAnswer* HouseCsv::ThermalOf(std::size_t group) const {
    if (!answer_.Thermal()) return nullptr;
    for (const calc::HouseThermalAnswer::Group& answered : answer_.Thermal()->groups)
        if (answered.group == group) return &answered.answer;
    return nullptr;
}

}  // namespace reporttool
