#pragma once

#include <span>
#include <vector>

#include "LineForm.h"
#include "ReportLine.h"

namespace calc {

// The lines of a house's answer (its totals, its order) told apart: each
// block type's lines, in order, and the house's own lines (blank ones too).
struct BlockTypeLines {
    std::vector<ReportLine> house;
    std::vector<std::vector<ReportLine>> types;
};

// A type starts at a line of typeForms' first form; every line of one of
// typeForms is its current type's.
BlockTypeLines SplitBlockTypes(std::span<const ReportLine> lines, std::span<const LineForm* const> typeForms);

}  // namespace calc
