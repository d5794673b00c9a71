#pragma once

#include <optional>
#include <string>

namespace calc {

// The operating conditions of a wall (A dry, B humid): the block's
// documents give its thermal conductivity for each.
enum class OperatingConditions { A, B };

// What the builder sets for the wall's heat-protection check: where the
// house stands (a town of the table, or the heating period typed), the
// indoor temperature, and the block's thermal conductivity.
struct ThermalSettings {
    std::string town;                        // empty when the climate is typed
    std::optional<double> heatingMeanTemp;   // °C, for a town not in the table
    std::optional<double> heatingDays;       // days, for a town not in the table
    double indoorTemp = 20.0;                // °C
    OperatingConditions conditions = OperatingConditions::B;
    std::optional<double> conductivity;      // W/(m·°C), typed from the block's documents

    bool operator==(const ThermalSettings&) const = default;
};

}  // namespace calc
