#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "ThermalSettings.h"

namespace calc {

// One setting of the heat-protection check: the name the report tool and
// estimate files give it (English, ending in its unit), where it lives, and
// what it is for a reader of the report tool's help. The town is text, the
// conditions a letter, the rest numbers; the climate and the conductivity
// may be absent.
struct ThermalSettingField {
    using Member = std::variant<std::string ThermalSettings::*, std::optional<double> ThermalSettings::*,
                                double ThermalSettings::*, OperatingConditions ThermalSettings::*>;
    std::string_view name;
    Member member;
    std::string_view about;  // what it is, with its unit and start value
};

// Every setting of the check, in the order the window shows them.
inline const std::array<ThermalSettingField, 6> ThermalSettingFields = {{
    {"town", &ThermalSettings::town, "regional centre, as the town table writes it (Москва)"},
    {"heating_mean_temp_c", &ThermalSettings::heatingMeanTemp,
     "mean outdoor temperature of the heating period, °C, for a town not in the table"},
    {"heating_days", &ThermalSettings::heatingDays, "length of the heating period, days, for a town not in the table"},
    {"indoor_temp_c", &ThermalSettings::indoorTemp, "indoor temperature, °C (20)"},
    {"conditions", &ThermalSettings::conditions, "operating conditions of the wall, A or B (B)"},
    {"conductivity_w_mk", &ThermalSettings::conductivity,
     "thermal conductivity of the block under those conditions, W/(m·°C), from its documents"},
}};

// The setting called name, or null when no setting has that name.
inline const ThermalSettingField* ThermalSettingByName(std::string_view name) {
    const auto found = std::find_if(ThermalSettingFields.begin(), ThermalSettingFields.end(),
                                    [name](const ThermalSettingField& field) { return field.name == name; });
    return found == ThermalSettingFields.end() ? nullptr : &*found;
}

// The conditions a letter names: A or B, Latin or Cyrillic; none for
// anything else.
inline std::optional<OperatingConditions> ConditionsNamed(std::string_view letter) {
    if (letter == "A" || letter == "А") return OperatingConditions::A;
    if (letter == "B" || letter == "Б") return OperatingConditions::B;
    return std::nullopt;
}

inline std::string_view ConditionsLetter(OperatingConditions conditions) {
    return conditions == OperatingConditions::A ? "A" : "B";
}

// Sets the setting to what the reader for its kind returns: readText() for
// the town, readNumber() for a number, readConditions() for the conditions.
template <class ReadText, class ReadNumber, class ReadConditions>
void SetThermalSetting(ThermalSettings& settings, const ThermalSettingField& field, ReadText readText,
                       ReadNumber readNumber, ReadConditions readConditions) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, std::string>)
                settings.*member = readText();
            else if constexpr (std::is_same_v<Value, OperatingConditions>)
                settings.*member = readConditions();
            else
                settings.*member = readNumber();
        },
        field.member);
}

}  // namespace calc
