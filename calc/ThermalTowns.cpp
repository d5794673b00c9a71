#include "ThermalTowns.h"

#include <algorithm>
#include <array>
#include <string>

namespace calc {

namespace {

// Made at build time from data/thermal/towns.csv, one {name, days,
// temperature} row per town.
constexpr ThermalTown TownTable[] = {
#include "calc/ThermalTownRows.inc"
};

// The name with every ё written е, so that a name typed either way is found.
std::string WithoutYo(std::string_view name) {
    std::string text(name);
    for (const auto& [yo, ye] : std::array{std::pair{"ё", "е"}, std::pair{"Ё", "Е"}}) {
        for (auto at = text.find(yo); at != std::string::npos; at = text.find(yo, at))
            text.replace(at, std::string_view(yo).size(), ye);
    }
    return text;
}

}  // namespace

std::span<const ThermalTown> ThermalTowns() { return TownTable; }

const ThermalTown* ThermalTownNamed(std::string_view name) {
    const std::string wanted = WithoutYo(name);
    const auto found = std::find_if(std::begin(TownTable), std::end(TownTable), [&](const ThermalTown& town) { return WithoutYo(town.name) == wanted; });
    return found == std::end(TownTable) ? nullptr : &*found;
}

}  // namespace calc
