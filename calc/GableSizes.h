#pragma once

#include <string_view>

#include "CalcInput.h"
#include "Extended.h"
#include "WallGroup.h"

namespace calc {

// The sizes of one gable, as read from its group's texts: the base
// (Edit_FrontWidth), the height (Edit_FrontLong) and the shape's own sizes,
// a trapezoid's top width or a mansard gable's break width
// (gableTopWidth) and a mansard gable's break height (gableBreakHeight).
// Rules and worked examples: docs/house.md.
struct GableSizes {
    GableShape shape = GableShape::Triangle;
    Extended base;         // b, m
    Extended height;       // h, m
    Extended topWidth;     // t or w, m; 0 for a triangle
    Extended breakHeight;  // k, m; 0 but for a mansard gable

    // Reads the base, the height, then the sizes the shape has, as the report
    // reads a number; a size the shape lacks is not read.
    static GableSizes Read(const CalcInput& input, GableShape shape, std::string_view topWidth,
                           std::string_view breakHeight);

    // One gable's area, held as a double: a triangle's (0.5 x b) x h, a
    // trapezoid's ((b + t) x 0.5) x h, a mansard gable's
    // ((b + w) x 0.5) x k + (w x (h - k)) x 0.5.
    Extended Area() const;

    // Why the sizes describe no gable of the shape, or empty when they do: a
    // size below zero, a top wider than the base, a break above the top. A
    // triangle's sizes are never refused (a negative one gives the negative
    // area the report has always printed); nor are infinities and NaNs, whose
    // arithmetic faults where the report forms them.
    std::string_view Contradiction() const;
};

// The start of a group's report refused for its gables' sizes; the reason
// follows it.
inline constexpr std::string_view GableRefusalStart = "Отчет не составлен: ";

}  // namespace calc
