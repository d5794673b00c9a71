#pragma once

#include <cstdint>
#include <vector>

#include "MasonryPlan.h"

namespace calc {

// A piece to cut, as many times as it is laid.
struct PieceToCut {
    std::int64_t length = 0;
    std::int64_t height = 0;
    std::int64_t count = 0;
};

// The cut list of the pieces, grouped by length and height, longest first,
// each group saying how many of its pieces came from whole blocks and how
// many from off-cuts (docs/masonry-plan.md, the greedy rule): the pieces of
// the block's height, longest first, each from the shortest off-cut on hand
// that is long enough, else from a whole block; what is left of the stock
// is kept as an off-cut when no shorter than the minimum piece, else is
// waste. A piece cut in height takes a whole block of its own.
std::vector<CutGroup> FormCutList(const std::vector<PieceToCut>& pieces, std::int64_t blockLength,
                                  std::int64_t blockHeight, std::int64_t minPiece);

}  // namespace calc
