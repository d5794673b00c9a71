#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace calc {

// A town of the table data/thermal/towns.csv (СП 131.13330.2020, table 3.1):
// the length and mean outdoor temperature of its heating period, the days
// with a mean daily temperature of 8 °C or less. The build embeds the table.
struct ThermalTown {
    std::string_view name;
    int heatingDays;
    double heatingMeanTemp;  // °C
};

// Every town of the table, in the table's order (alphabetical).
std::span<const ThermalTown> ThermalTowns();

// The town called name, as a builder types it: letter case (Cyrillic and
// Latin), spaces before and after, and ё for е or е for ё do not matter.
// Null when the table has no such town.
const ThermalTown* ThermalTownNamed(std::string_view name);

// The count towns whose folded names are nearest to name's by edit distance
// (one letter added, dropped or changed is one step), nearest first and in
// the table's order where equally near: what a builder who mistyped a town
// most likely meant.
std::vector<const ThermalTown*> ThermalTownsNearest(std::string_view name, std::size_t count);

// Whether name, folded as ThermalTownNamed folds it, is empty: no town.
bool IsNoTown(std::string_view name);

}  // namespace calc
