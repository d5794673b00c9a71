#include "GableSizes.h"

#include <string>

#include "NumberText.h"

namespace calc {

namespace {

const Extended Half = 0.5L;

Extended Read(std::string_view text) { return ParseNumber(text); }

// Ordered comparisons of the report's quantities without a fault: false
// whenever a NaN takes part.
bool Below(Extended a, Extended b) { return !a.IsNaN() && !b.IsNaN() && a < b; }

bool BelowZero(Extended value) { return Below(value, 0.0); }

// The reasons, in the order they are checked.
constexpr std::string_view NegativeSize = "размер фронтона меньше нуля";
constexpr std::string_view TopWiderThanBase = "верх фронтона шире его основания";
constexpr std::string_view BreakWiderThanBase = "ширина фронтона на изломе больше его основания";
constexpr std::string_view BreakAboveTop = "излом фронтона выше его верха";

}  // namespace

GableSizes GableSizes::Read(const CalcInput& input, GableShape shape, std::string_view topWidth,
                            std::string_view breakHeight) {
    GableSizes sizes;
    sizes.shape = shape;
    sizes.base = calc::Read(input.Edit_FrontWidth);
    sizes.height = calc::Read(input.Edit_FrontLong);
    if (shape != GableShape::Triangle) sizes.topWidth = calc::Read(topWidth);
    if (shape == GableShape::Mansard) sizes.breakHeight = calc::Read(breakHeight);
    return sizes;
}

// Operands that could both fault are formed in statements of their own, left
// before right, so that the first fault in the written order is the one
// raised.
Extended GableSizes::Area() const {
    switch (shape) {
    case GableShape::Triangle:
        return Hold((Half * base) * height);
    case GableShape::Trapezoid:
        return Hold(((base + topWidth) * Half) * height);
    case GableShape::Mansard: {
        Extended lower = ((base + topWidth) * Half) * breakHeight;
        Extended upperHeight = height - breakHeight;
        Extended upper = (topWidth * upperHeight) * Half;
        return Hold(lower + upper);
    }
    }
    return 0.0;
}

std::string_view GableSizes::Contradiction() const {
    if (shape == GableShape::Triangle) return {};
    if (BelowZero(base) || BelowZero(height) || BelowZero(topWidth) || BelowZero(breakHeight))
        return NegativeSize;
    if (Below(base, topWidth)) return shape == GableShape::Trapezoid ? TopWiderThanBase : BreakWiderThanBase;
    if (Below(height, breakHeight)) return BreakAboveTop;
    return {};
}

}  // namespace calc
