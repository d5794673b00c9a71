/*
 * Carries the thermal settings from an estimate's JSON and back. Reading hands each member of the
 * object to the caller's InputValueReader, while writing walks the ThermalSettingFields table,
 * which supplies the names.
 */
#include "ThermalObject.h"

#include <string>
#include <type_traits>
#include <variant>

#include "calc/ThermalSettingFields.h"

#include "InputRefusal.h"
#include "InputValueReader.h"

namespace estimate {

using nlohmann::json;

calc::ThermalSettings ReadThermalSettings(const json& estimate, InputValueReader& reader) {
    calc::ThermalSettings settings;
    const auto thermal = estimate.find(ThermalKey);
    if (thermal == estimate.end()) return settings;
    if (!thermal->is_object()) throw InputRefusal(InputValueReader::Refusal(ThermalKey, *thermal, "not an object"));
    // The library iterates an object's keys in sorted order, so of several bad settings the first
    // by name is refused.
    for (const auto& [key, value] : thermal->items()) reader.SetThermalSetting(settings, key, value);
    return settings;
}

nlohmann::ordered_json ThermalObject(const calc::ThermalSettings& settings) {
    auto object = nlohmann::ordered_json::object();
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields)
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                auto& written = object[std::string(field.name)];
                // The member's type picks the branch at compile time: an empty optional is written
                // as null instead of being left out.
                if constexpr (std::is_same_v<Value, std::optional<double>>)
                    written = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
                else if constexpr (std::is_same_v<Value, calc::OperatingConditions>)
                    written = std::string(calc::ConditionsLetter(value));
                else
                    written = value;
            },
            field.member);
    return object;
}

}  // namespace estimate
