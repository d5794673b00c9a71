#include "CourseLayout.h"

#include <algorithm>
#include <unordered_set>

namespace calc {

namespace {

// Whether a joint keeps the offset from the nearest forbidden joint.
bool KeepsBond(std::int64_t joint, std::span<const std::int64_t> forbidden, std::int64_t offset) {
    const auto next = std::lower_bound(forbidden.begin(), forbidden.end(), joint);
    if (next != forbidden.end() && *next - joint < offset) return false;
    return next == forbidden.begin() || joint - *(next - 1) >= offset;
}

bool AllKeepBond(const std::vector<PlanPiece>& pieces, std::span<const std::int64_t> forbidden,
                 std::int64_t offset) {
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        if (!KeepsBond(pieces[i].x + pieces[i].length, forbidden, offset)) return false;
    return true;
}

void AddPiece(std::vector<PlanPiece>& pieces, std::int64_t x, std::int64_t length, std::int64_t blockLength) {
    pieces.push_back({x, length, length < blockLength});
}

// The first piece of length first, whole blocks, and the closing piece;
// none when the closing piece would be shorter than the minimum.
std::optional<std::vector<PlanPiece>> FromFirstPiece(RunSegment segment, const LayingRule& rule,
                                                     std::int64_t first) {
    std::vector<PlanPiece> pieces;
    AddPiece(pieces, segment.start, first, rule.blockLength);
    std::int64_t end = segment.start + first;
    while (end + rule.joint + rule.blockLength <= segment.end) {
        AddPiece(pieces, end + rule.joint, rule.blockLength, rule.blockLength);
        end += rule.joint + rule.blockLength;
    }
    if (end == segment.end) return pieces;
    const std::int64_t closing = segment.end - end - rule.joint;
    if (closing < rule.minPiece) return std::nullopt;
    AddPiece(pieces, end + rule.joint, closing, rule.blockLength);
    return pieces;
}

// The last two pieces split anew so that their joint lies at left pieces'
// length from the tail's start; none when either piece leaves the limits.
std::optional<std::vector<PlanPiece>> SplitTail(std::vector<PlanPiece> pieces, RunSegment segment,
                                                const LayingRule& rule, std::int64_t left) {
    if (pieces.size() < 3) return std::nullopt;
    pieces.pop_back();
    const std::int64_t tailStart = pieces.back().x;
    pieces.pop_back();
    const std::int64_t right = segment.end - tailStart - rule.joint - left;
    const auto fits = [&rule](std::int64_t length) {
        return length >= rule.minPiece && length <= rule.blockLength;
    };
    if (!fits(left) || !fits(right)) return std::nullopt;
    AddPiece(pieces, tailStart, left, rule.blockLength);
    AddPiece(pieces, tailStart + left + rule.joint, right, rule.blockLength);
    return pieces;
}

// Calls try(length) with the first pieces' lengths in the order tried: the
// whole block, then shorter by the bond offset and more, then the few
// lengths between; stops at the first for which it returns true.
template <class Try>
bool TryFirstPieceLengths(const LayingRule& rule, Try tryLength) {
    if (tryLength(rule.blockLength)) return true;
    for (std::int64_t l = rule.blockLength - rule.bondOffset; l >= rule.minPiece; --l)
        if (tryLength(l)) return true;
    for (std::int64_t l = rule.blockLength - 1; l > rule.blockLength - rule.bondOffset && l >= rule.minPiece; --l)
        if (tryLength(l)) return true;
    return false;
}

// Whether laying from a first piece of length first keeps the closing
// piece no shorter than the minimum and every joint the offset from the
// forbidden ones, found without laying the pieces.
bool FirstPieceFits(RunSegment segment, const LayingRule& rule, std::span<const std::int64_t> forbidden,
                    std::int64_t first) {
    std::int64_t end = segment.start + first;
    while (end + rule.joint + rule.blockLength <= segment.end) {
        if (!KeepsBond(end, forbidden, rule.bondOffset)) return false;
        end += rule.joint + rule.blockLength;
    }
    if (end == segment.end) return true;
    return segment.end - end - rule.joint >= rule.minPiece && KeepsBond(end, forbidden, rule.bondOffset);
}

// The left pieces' lengths of a split tail worth trying: those that put
// the tail's joint just the bond offset beside a forbidden joint, and the
// tail halved.
std::vector<std::int64_t> TailSplits(const std::vector<PlanPiece>& pieces, RunSegment segment,
                                     const LayingRule& rule, std::span<const std::int64_t> forbidden) {
    if (pieces.size() < 3) return {};
    const std::int64_t tailStart = pieces[pieces.size() - 2].x;
    std::vector<std::int64_t> lefts{(segment.end - tailStart - rule.joint) / 2};
    for (std::int64_t joint : forbidden) {
        if (joint <= tailStart || joint >= segment.end) continue;
        lefts.push_back(joint + rule.bondOffset - tailStart);
        lefts.push_back(joint - rule.bondOffset - tailStart);
    }
    return lefts;
}

std::optional<std::vector<PlanPiece>> WithSplitTail(RunSegment segment, const LayingRule& rule,
                                                    std::span<const std::int64_t> forbidden,
                                                    std::int64_t first) {
    // The tail's split needs the pieces as laid, a short closing piece too.
    const LayingRule anyClosing{rule.blockLength, rule.joint, 1, rule.bondOffset};
    const std::optional<std::vector<PlanPiece>> laid = FromFirstPiece(segment, anyClosing, first);
    if (!laid) return std::nullopt;
    for (std::int64_t left : TailSplits(*laid, segment, rule, forbidden)) {
        std::optional<std::vector<PlanPiece>> split = SplitTail(*laid, segment, rule, left);
        if (split && AllKeepBond(*split, forbidden, rule.bondOffset)) return split;
    }
    return std::nullopt;
}

// The most lengths the piece-by-piece search tries in one stretch before it
// gives the stretch up: far more than any wall of a house needs.
constexpr long MostLengthsTried = 4000000;

// Left to right, each piece the longest that puts its joint the bond
// offset away from every forbidden joint and leaves the rest no shorter
// than the minimum, the last piece filling what is left; where no length
// is left at a joint, back to the piece before it, one millimetre shorter
// (a joint from which the rest cannot be laid is remembered as such).
std::optional<std::vector<PlanPiece>> PieceByPiece(RunSegment segment, const LayingRule& rule,
                                                   std::span<const std::int64_t> forbidden) {
    const auto longest = [&](std::int64_t from) {
        return std::min(rule.blockLength, segment.end - from - rule.joint - rule.minPiece);
    };
    std::vector<RunSegment> laid;  // each piece as its start and end
    std::unordered_set<std::int64_t> deadEnds;
    std::int64_t start = segment.start;
    std::int64_t length = longest(start);
    for (long tried = 0; tried < MostLengthsTried; ++tried) {
        const std::int64_t rest = segment.end - start;
        if (rest <= rule.blockLength && rest >= rule.minPiece) {
            std::vector<PlanPiece> pieces;
            for (const RunSegment& piece : laid) AddPiece(pieces, piece.start, piece.Length(), rule.blockLength);
            AddPiece(pieces, start, rest, rule.blockLength);
            return pieces;
        }
        if (length >= rule.minPiece && rest > rule.blockLength) {
            const std::int64_t next = start + length + rule.joint;
            if (KeepsBond(start + length, forbidden, rule.bondOffset) && !deadEnds.contains(next)) {
                laid.push_back({start, start + length});
                start = next;
                length = longest(start);
            } else {
                --length;
            }
            continue;
        }
        deadEnds.insert(start);
        if (laid.empty()) return std::nullopt;
        start = laid.back().start;
        length = laid.back().Length() - 1;
        laid.pop_back();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<PlanPiece>> LaySegment(RunSegment segment, const LayingRule& rule,
                                                 std::span<const std::int64_t> forbidden) {
    const std::int64_t length = segment.Length();
    if (length < rule.minPiece) return std::nullopt;
    if (length <= rule.blockLength)
        return std::vector<PlanPiece>{{segment.start, length, length < rule.blockLength}};
    std::optional<std::vector<PlanPiece>> pieces;
    if (TryFirstPieceLengths(rule, [&](std::int64_t first) {
            if (FirstPieceFits(segment, rule, forbidden, first)) pieces = FromFirstPiece(segment, rule, first);
            return pieces.has_value();
        }))
        return pieces;
    if (TryFirstPieceLengths(rule, [&](std::int64_t first) {
            pieces = WithSplitTail(segment, rule, forbidden, first);
            return pieces.has_value();
        }))
        return pieces;
    return PieceByPiece(segment, rule, forbidden);
}

std::vector<RunSegment> SegmentsBetween(RunSegment run, std::vector<RunSegment> blocked) {
    std::sort(blocked.begin(), blocked.end(),
              [](const RunSegment& a, const RunSegment& b) { return a.start < b.start; });
    std::vector<RunSegment> segments;
    std::int64_t from = run.start;
    for (const RunSegment& stretch : blocked) {
        const std::int64_t start = std::clamp(stretch.start, run.start, run.end);
        if (start > from) segments.push_back({from, start});
        from = std::max(from, std::clamp(stretch.end, run.start, run.end));
    }
    if (run.end > from) segments.push_back({from, run.end});
    return segments;
}

std::vector<std::int64_t> CourseJoints(const PlanCourse& course, std::int64_t joint, std::int64_t wallLength,
                                       bool fixedEnds) {
    std::vector<std::int64_t> joints;
    if (fixedEnds && course.runStart > 0) joints.push_back(course.runStart);
    for (std::size_t i = 0; i + 1 < course.pieces.size(); ++i) {
        const PlanPiece& left = course.pieces[i];
        if (course.pieces[i + 1].x == left.x + left.length + joint) joints.push_back(left.x + left.length);
    }
    if (fixedEnds && course.runEnd < wallLength) joints.push_back(course.runEnd);
    std::sort(joints.begin(), joints.end());
    return joints;
}

}  // namespace calc
