#pragma once

#include <span>
#include <string_view>

#include "CalcReport.h"
#include "Extended.h"
#include "GroupCalculation.h"
#include "LineForm.h"
#include "WallGroup.h"

namespace calc {

// The house's totals (docs/house.md), summed from the groups' quantities as
// their reports printed them, each sum held as a double and rounded as the
// report rounds the same quantity: for each type of block (groups whose
// block sizes, weight and price read as the same numbers) its blocks, their
// volume, weight and price, in the order the types first occur; then the
// house's mortar, its total weight and the load of its outline groups on
// the foundation under the lowest floor's outline groups. groups and
// calculations run in step; every calculation is complete. A fault
// propagates, the lines before it staying in the report.
void CalculateHouseTotals(std::span<const WallGroup> groups, std::span<const GroupCalculation> calculations,
                          CalcReport& report);

// Whether two of a block's numbers are one type's: told apart by value,
// "0,625" and "0.625" being the same size.
bool SameValue(Extended a, Extended b);

// The form of every totals line, in order (a block type's lines once).
std::span<const LineForm* const> HouseTotalLineForms();

// The forms of the lines one block type has in the totals, the first the
// line each type starts with (SplitBlockTypes).
std::span<const LineForm* const> HouseTotalBlockTypeLineForms();

// The start of the totals' refusal when a group has no complete report; the
// reason names the group.
inline constexpr std::string_view HouseTotalsRefusalStart = "Итого по дому не посчитано: ";

}  // namespace calc
