#include "CutList.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace calc {

namespace {

// The pieces of one size summed, longest (then tallest) first.
std::vector<CutGroup> Grouped(const std::vector<PieceToCut>& pieces) {
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t, std::greater<>> counts;
    for (const PieceToCut& piece : pieces) counts[{piece.length, piece.height}] += piece.count;
    std::vector<CutGroup> groups;
    for (const auto& [size, count] : counts) groups.push_back({size.first, size.second, count, 0, 0});
    return groups;
}

// Cuts the group's pieces one by one from the off-cuts on hand or whole
// blocks, keeping what is left long enough.
void CutGroupFromStock(CutGroup& group, std::multiset<std::int64_t>& offcuts, std::int64_t blockLength,
                       std::int64_t minPiece) {
    for (std::int64_t n = 0; n < group.count; ++n) {
        std::int64_t stock = blockLength;
        const auto offcut = offcuts.lower_bound(group.length);
        if (offcut != offcuts.end()) {
            stock = *offcut;
            offcuts.erase(offcut);
            ++group.fromOffcuts;
        } else {
            ++group.fromBlocks;
        }
        const std::int64_t left = stock - group.length;
        if (left >= minPiece) offcuts.insert(left);
    }
}

}  // namespace

std::vector<CutGroup> FormCutList(const std::vector<PieceToCut>& pieces, std::int64_t blockLength,
                                  std::int64_t blockHeight, std::int64_t minPiece) {
    std::vector<CutGroup> groups = Grouped(pieces);
    std::multiset<std::int64_t> offcuts;
    for (CutGroup& group : groups) {
        if (group.height == blockHeight)
            CutGroupFromStock(group, offcuts, blockLength, minPiece);
        else
            group.fromBlocks = group.count;
    }
    return groups;
}

}  // namespace calc
