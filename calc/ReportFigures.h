#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A report line seen as figures: each number the line prints gets a stable
// English name, in snake_case and ending in its unit, for scripts and
// spreadsheets. A figure's value is the number's text exactly as the line
// prints it, so the named figures can never disagree with the report.
struct FigureLine {
    std::string_view label;                 // the line's label, as printed
    std::array<std::string_view, 3> names;  // one per number, in print order; unused ones empty
    std::string_view unit;                  // the line's unit, as printed

    std::size_t NumberCount() const;
};

// Several numbers in one line are joined by this letter (the Cyrillic "х").
inline constexpr std::string_view FigureSeparator = "х";

// Every numeric line the report can hold, in report order.
std::span<const FigureLine> FigureLines();

// Every figure name, in report order.
std::vector<std::string_view> FigureNames();

// The line with the names of its figures in place of the numbers, for
// example "Площадь стен: {wall_area_m2} м2".
std::string FigureLinePattern(const FigureLine& line);

struct Figure {
    std::string_view name;
    std::string number;  // the printed text, for example "3433.5", "1E-5" or "-61"
};

// The figures of the report's lines, in line order. A blank line has none;
// a line the report cannot print (no known label and unit) is a fault of
// the program and throws std::logic_error.
std::vector<Figure> ReadFigures(std::span<const std::string> lines);

}  // namespace calc
