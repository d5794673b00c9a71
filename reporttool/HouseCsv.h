#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ReportLine.h"
#include "calc/ThermalAnswer.h"

#include "HouseAnswer.h"

namespace reporttool {

// A house's answer as CSV (the estimates' CSV form, EstimateCsv.h), a table
// of its own, its header first: "part" ("group", "block_type" or "house"),
// the group's "name", "kind" and "floor", every report figure name and
// "error" (a group's fault or refusal, the totals'), the totals' figure
// names of a block type, then the house's own; with the order, its figure
// names of a block type, the house's own and "order_refusal"; with the
// heat-protection check, its figure names and "thermal_refusal". A row per
// group (its report, and an outline group's check), a row per block type
// (its totals and its order), then the house's row (its totals, its order
// or its refusal, and the check's refusal when the house has none). The
// columns stand in sections; a row fills the sections it has and leaves
// the others empty.
class HouseCsv {
public:
    explicit HouseCsv(const HouseAnswer& answer) : answer_(answer) {}

    std::string Text() const;

private:
    enum Section {
        ReportFigures,
        ReportError,
        TotalsType,
        TotalsHouse,
        OrderType,
        OrderHouse,
        OrderRefusal,
        ThermalFigures,
        ThermalRefusal,
        SectionCount
    };
    using Cells = std::vector<std::vector<std::string>>;  // per section

    std::vector<std::vector<std::string_view>> Sections() const;
    std::string Header() const;
    std::string Row(std::vector<std::string> cells, const Cells& sectionCells) const;
    std::string GroupRow(std::size_t index) const;
    std::string BlockTypeRow(const std::vector<calc::ReportLine>& totals, std::size_t index) const;
    std::string HouseRow() const;
    const calc::ThermalAnswer* ThermalOf(std::size_t group) const;

    const HouseAnswer& answer_;
};

}  // namespace reporttool
