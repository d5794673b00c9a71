/*
 * Builds the report of a whole house, group by group, and then its totals. Each group yields its
 * own ReportPart and, unless a fault cuts it short, adds its quantities to one shared vector. The
 * totals read that vector only when every group's part is complete; otherwise they hold just a
 * refusal.
 */
#include "CalculateHouse.h"

#include <vector>

#include "FullStop.h"
#include "GroupCalculation.h"
#include "HouseTotals.h"
#include "MathErrors.h"
#include "ReportLines.h"

namespace calc {

namespace {

// One group's part of the report, and its quantities when it is complete.
ReportPart GroupPart(const WallGroup& group, std::vector<GroupCalculation>& calculations) {
    ReportLines lines;
    ReportPart part;
    try {
        GroupCalculation calculation = CalculateGroupReport(group, lines);
        // The refusal is copied before the next line moves the calculation away.
        part.refusal = calculation.refusal;
        calculations.push_back(std::move(calculation));
    } catch (const EMathError& error) {
        part.fault = WithFullStop(error.what());
    }
    // Runs after a fault too, so the lines written before it stay in the report.
    part.lines = std::move(lines.lines);
    return part;
}

ReportPart TotalsPart(const Estimate& estimate, const std::vector<GroupCalculation>& calculations) {
    ReportLines lines;
    ReportPart part;
    try {
        CalculateHouseTotals(estimate.groups, calculations, lines);
    } catch (const EMathError& error) {
        part.fault = WithFullStop(error.what());
    }
    part.lines = std::move(lines.lines);
    return part;
}

std::string TotalsRefusal(const WallGroup& group) {
    return std::string(HouseTotalsRefusalStart) + "нет отчета группы «" + group.name + "»";
}

}  // namespace

HouseReport CalculateHouse(const Estimate& estimate) {
    HouseReport house;
    std::vector<GroupCalculation> calculations;
    calculations.reserve(estimate.groups.size());
    for (const WallGroup& group : estimate.groups) {
        house.groups.push_back(GroupPart(group, calculations));
        // Names the first incomplete group; later ones leave that refusal as it is.
        if (!house.groups.back().Complete() && !house.totals.refusal) house.totals.refusal = TotalsRefusal(group);
    }
    if (!house.totals.refusal) house.totals = TotalsPart(estimate, calculations);
    return house;
}

}  // namespace calc
