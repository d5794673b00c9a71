#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "MasonryPlan.h"

namespace calc {

// The sizes a course is laid by, in mm.
struct LayingRule {
    std::int64_t blockLength = 0;
    std::int64_t joint = 0;
    std::int64_t minPiece = 0;
    std::int64_t bondOffset = 0;
};

// A stretch of a course between two ends (a run's end, an opening, a
// lintel), [start, end) in mm.
struct RunSegment {
    std::int64_t start = 0;
    std::int64_t end = 0;

    std::int64_t Length() const { return end - start; }
};

// Lays one segment left to right: a first piece, whole blocks, a closing
// piece, each piece at least the minimum and at most the block, a joint
// between two pieces. The first piece is a whole block where that keeps
// the rules; otherwise the first length, from the block down, that keeps
// every vertical joint the bond offset away from the joints in forbidden
// (sorted) and the closing piece no shorter than the minimum; failing
// that, the last two pieces are split anew as well; failing that (the
// course below laid in several stretches), piece by piece from the left,
// each the longest that keeps the bond, going back a piece where the rest
// cannot be laid. None when no layout keeps the rules.
std::optional<std::vector<PlanPiece>> LaySegment(RunSegment segment, const LayingRule& rule,
                                                 std::span<const std::int64_t> forbidden);

// The segments of the run [start, end) left between the blocked stretches
// (any order, any overlap), left to right; empty ones left out.
std::vector<RunSegment> SegmentsBetween(RunSegment run, std::vector<RunSegment> blocked);

// The vertical joints of a course that the courses above and below must
// keep the bond offset from, sorted: every joint between two pieces of a
// segment (at the end of the left piece), and with fixedEnds the run's
// ends that meet the crossing wall (not at the wall's own ends).
std::vector<std::int64_t> CourseJoints(const PlanCourse& course, std::int64_t joint, std::int64_t wallLength,
                                       bool fixedEnds);

}  // namespace calc
