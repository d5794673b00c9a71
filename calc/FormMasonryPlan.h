#pragma once

#include <cstdint>
#include <optional>

#include "Extended.h"
#include "MasonryPlan.h"
#include "OrderSettings.h"
#include "PlanSettings.h"
#include "WallGroup.h"

namespace calc {

// The most pieces one layer of a plan may hold: a larger plan (walls of
// kilometres) is refused before anything is laid.
constexpr double MostPlanPieces = 200000.0;

// The longest size a plan reads, m: beyond it a size is a slip.
constexpr double LongestPlannedSize = 100000.0;

// The largest block and joint a plan lays, mm: a block is not a beam (and
// the plan's sums of faces stay far inside their integers).
constexpr std::int64_t LargestPlannedBlock = 10000;
constexpr std::int64_t ThickestPlannedJoint = 1000;

// The course-by-course masonry plan of one wall group (docs/masonry-plan.md):
// its walls (an outline's four around the rectangle, corners bonded course
// by course; a walls group's one straight run), their courses on the
// levelling bed and the joints, the openings placed and their lintels, the
// mesh courses, the ring beam's course where the order has one, its gables'
// courses, the cut list and the figures. The order's settings give the
// lintels' bearing, the ring beam and the U-block's length. With the report's
// block count, a last line says how far the plan's count is from it.
// Refused, with the reason, for sizes or settings no plan can be laid by.
// Never raises a fault.
MasonryPlan FormMasonryPlan(const WallGroup& group, const PlanSettings& settings, const OrderSettings& order,
                            std::optional<Extended> reportBlockCount = std::nullopt);

}  // namespace calc
