#pragma once

#include <span>
#include <string_view>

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

// The town called name, ё and е taken as one letter; null when the table
// has no such town.
const ThermalTown* ThermalTownNamed(std::string_view name);

}  // namespace calc
