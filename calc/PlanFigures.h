#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Extended.h"
#include "LineForm.h"
#include "MasonryPlan.h"
#include "ReportLine.h"

namespace calc {

// The figures a plan prints, a group's or the house's sum: counts in
// pieces, heights in m, the levelling bed in m3 and bags.
struct PlanFigures {
    Extended courses;
    Extended wholeCoursesHeight;  // m
    Extended heightLeft;          // m
    Extended wholeBlocks;
    Extended cutPieces;
    Extended blocksCut;
    Extended blocksUsed;
    Extended wastePercent;
    Extended uBlocks;
    Extended levellingVolume;     // m3
    Extended levellingBags;
    std::optional<Extended> reportDifference;  // blocks used less the report's block count
};

// The figures of a group's plan from its counts and sizes.
PlanFigures FiguresOf(const MasonryPlan& plan, double bagMass, double mixPerM3,
                      std::optional<Extended> reportBlockCount);

// The house's figures: the groups' counts summed (the most courses of any
// group), the waste formed anew from the sums, the bags of the summed bed.
PlanFigures HouseFiguresOf(std::span<const MasonryPlan> plans, double bagMass, double mixPerM3,
                           std::optional<Extended> reportBlockCount);

// The figures' report lines, a group's (plan_...) or the house's
// (house_plan_...); the U-blocks' line only where the ring beam has any.
std::vector<ReportLine> PlanFigureLines(const PlanFigures& figures, bool house);

// The lines of a cut list: a group's pieces of one size, how many, and
// where they were cut from.
std::vector<std::string> CutListLines(std::span<const CutGroup> cutList, std::int64_t blockHeight);

// The forms of every plan line, the groups' then the house's.
std::span<const LineForm* const> PlanLineForms();

}  // namespace calc
