#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Extended.h"
#include "ReportFigures.h"
#include "ReportLine.h"

namespace calc {

// One figure of the report that an answer formed from it (the order, the
// heat-protection check) needs: the figure's name, the quantity it fills,
// and how many printed units make one unit of the quantity (1000 for a
// figure printed in mm and used in m).
template <class Quantities>
struct NamedFigure {
    std::string_view name;
    Extended Quantities::*quantity;
    double printedPerUnit = 1.0;
};

namespace named_figures {

// The first finite figure of that name: a report prints each name once.
inline std::optional<Extended> ValueNamed(std::span<const Figure> figures, std::string_view name) {
    for (const Figure& figure : figures)
        if (figure.name == name && figure.number.finite) return figure.number.value;
    return std::nullopt;
}

}  // namespace named_figures

// The quantities the rows name, read from the report's figures as the
// report prints them; absent when the report lacks one of them, a fault
// having ended it early.
template <class Quantities, std::size_t N>
std::optional<Quantities> ReadNamedFigures(std::span<const ReportLine> report,
                                           const NamedFigure<Quantities> (&rows)[N]) {
    const std::vector<Figure> figures = Figures(report);
    Quantities quantities{};
    for (const NamedFigure<Quantities>& row : rows) {
        const std::optional<Extended> value = named_figures::ValueNamed(figures, row.name);
        if (!value) return std::nullopt;
        quantities.*row.quantity = row.printedPerUnit == 1.0 ? *value : *value / Extended(row.printedPerUnit);
    }
    return quantities;
}

}  // namespace calc
