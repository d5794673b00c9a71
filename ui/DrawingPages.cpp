#include "DrawingPages.h"

#include <algorithm>
#include <cmath>

namespace {

// How many parts of the given length cover the whole; a hair's overlap of
// rounding does not make a page of its own.
int PartsFor(double whole, double part)
{
    constexpr double Tolerance = 1e-9;
    return std::max(1, static_cast<int>(std::ceil(whole / part - Tolerance)));
}

} // namespace

std::vector<DrawingPage> SplitDrawing(double drawingWidth, double drawingHeight, int scale, double areaWidth,
                                      double areaHeight)
{
    const double partWidth = areaWidth * scale;
    const double partHeight = areaHeight * scale;
    const int columns = PartsFor(drawingWidth, partWidth);
    const int rows = PartsFor(drawingHeight, partHeight);
    std::vector<DrawingPage> pages;
    pages.reserve(static_cast<std::size_t>(columns * rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            pages.push_back({column * partWidth, row * partHeight, partWidth, partHeight});
    return pages;
}

int FittingScale(double drawingWidth, double areaWidth, std::span<const int> scales)
{
    for (int scale : scales)
        if (PartsFor(drawingWidth, areaWidth * scale) == 1)
            return scale;
    return scales.back();
}
