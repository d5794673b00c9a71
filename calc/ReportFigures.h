#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LineForm.h"
#include "ReportLine.h"

namespace calc {

// The report seen as named figures: each number a line prints, under the
// name its line's form gives it. A figure's value is the number's text
// exactly as the line prints it, so the figures can never disagree with the
// report.

// The form of every numeric line the report can hold, in report order.
std::span<const LineForm* const> FigureLines();

// Every figure name, in report order.
std::vector<std::string_view> FigureNames();

// The line with the names of its figures in braces in place of the
// numbers: the wall area line reads "{wall_area_m2}" between its label and
// its unit.
std::string FigureLinePattern(const LineForm& form);

struct Figure {
    std::string_view name;
    const PrintedNumber& number;
};

// The figures of the lines, in line order; a blank line has none.
std::vector<Figure> Figures(std::span<const ReportLine> lines);

}  // namespace calc
