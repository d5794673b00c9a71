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

// One setting of the heat-protection check, everything every reader and
// the dialog say of it: the name the report tool and estimate files give it
// (English, ending in its unit), where it lives (and so its kind and its
// start value), the values the dialog's box for a number takes, the
// dialog's words, and what it is for a reader of the report tool's help and
// manual. The town is text, the conditions a letter, the rest numbers; the
// climate and the conductivity may be absent. The boxes take what a builder
// types: the climate of any town of Russia, the conductivity of any block.
// The conductivity's range is also a rule: the check and the estimate files
// refuse one outside it, since no wall material has it.
struct ThermalSettingField {
    using Member = std::variant<std::string ThermalSettings::*, std::optional<double> ThermalSettings::*,
                                double ThermalSettings::*, OperatingConditions ThermalSettings::*>;
    std::string_view name;
    Member member;
    // A number's box: from lowest to highest with that many decimals.
    double lowest;
    double highest;
    int decimals;
    std::string_view label;
    // What the box shows when the setting holds no value: for the town the
    // hint of a climate typed instead, for a number whose box shows it at 0.
    std::string_view absent;
    // What it is, with its unit, for the help; {start} stands for the start
    // value, {lowest} and {highest} for the range (see SettingText.h).
    std::string_view help;
    bool climate = false;  // used only when no town is chosen
    // The manual's fuller words where it says more than the help; {towns}
    // stands for the number of towns in the table.
    std::string_view manual = {};
    bool rangeRefused = false;  // a value outside the range is refused, not only kept out of the box
};

// The words a number's box shows at 0 for a value not typed.
inline constexpr std::string_view NotTyped = "не задана";

// Every setting of the check, in the order of the estimate file and the help.
inline const std::array<ThermalSettingField, 6> ThermalSettingFields = {{
    {"town", &ThermalSettings::town, 0, 0, 0, "Город:", "свой климат",
     "regional centre of the town table (Москва; any letter case, ё or е, spaces around ignored)", false,
     "regional centre of the town table (Москва; any letter case, ё or е, spaces around ignored); an unknown "
     "town's refusal names the nearest; the table holds the "
     "heating period of {towns} regional centres from СП 131.13330.2020, table 3.1"},
    {"heating_mean_temp_c", &ThermalSettings::heatingMeanTemp, -60, 30, 1,
     "Средняя температура отопительного периода, °С:", {},
     "mean outdoor temperature of the heating period, °C, for a town not in the table", true},
    {"heating_days", &ThermalSettings::heatingDays, 0, 366, 0, "Продолжительность отопительного периода, сут:",
     NotTyped, "length of the heating period, days, for a town not in the table", true},
    {"indoor_temp_c", &ThermalSettings::indoorTemp, 0, 40, 1, "Температура внутри, °С:", {},
     "indoor temperature, °C ({start})"},
    {"conditions", &ThermalSettings::conditions, 0, 0, 0, "Условия эксплуатации:", {},
     "operating conditions of the wall, A or B ({start})"},
    {"conductivity_w_mk", &ThermalSettings::conductivity, 0.02, 3, 3, "Теплопроводность блока, Вт/(м·°С):", NotTyped,
     "thermal conductivity of the block under those conditions, W/(m·°C), {lowest} to {highest} (any wall "
     "material's), from its documents", false, {}, true},
}};

inline bool IsNumber(const ThermalSettingField& field) {
    return std::holds_alternative<double ThermalSettings::*>(field.member) ||
           std::holds_alternative<std::optional<double> ThermalSettings::*>(field.member);
}

// Whether the setting may be absent (null in JSON, not typed in the dialog).
inline bool MayBeAbsent(const ThermalSettingField& field) {
    return std::holds_alternative<std::optional<double> ThermalSettings::*>(field.member);
}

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

// What the dialog's list offers, A then B, in the letters of its language.
inline constexpr std::array<std::string_view, 2> ConditionsItems = {"А", "Б"};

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
