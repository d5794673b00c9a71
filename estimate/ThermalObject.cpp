#include "ThermalObject.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include "calc/ThermalSettingFields.h"

#include "EstimateFileError.h"

namespace calc {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& reason) { throw EstimateFileError(reason); }

std::string Named(std::string_view name) { return "thermal setting \"" + std::string(name) + "\""; }

double ReadNumber(const ThermalSettingField& field, const json& value) {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        Refuse(Named(field.name) + " is " + value.dump(-1, ' ', false, json::error_handler_t::replace) +
               ", not a number");
    return value.get<double>();
}

std::string ReadText(const ThermalSettingField& field, const json& value) {
    if (!value.is_string()) Refuse(Named(field.name) + " is not a text");
    return value.get<std::string>();
}

OperatingConditions ReadConditions(const ThermalSettingField& field, const json& value) {
    const auto conditions = value.is_string() ? ConditionsNamed(value.get<std::string>()) : std::nullopt;
    if (!conditions) Refuse(Named(field.name) + " is not \"A\" or \"B\"");
    return *conditions;
}

bool MayBeNull(const ThermalSettingField& field) {
    return std::holds_alternative<std::optional<double> ThermalSettings::*>(field.member);
}

}  // namespace

ThermalSettings ReadThermalSettings(const json& estimate) {
    ThermalSettings settings;
    const auto thermal = estimate.find(ThermalKey);
    if (thermal == estimate.end()) return settings;
    if (!thermal->is_object()) Refuse("\"thermal\" is not an object");
    for (const auto& [key, value] : thermal->items())
        if (ThermalSettingByName(key) == nullptr) Refuse("unknown thermal setting \"" + key + "\"");
    for (const ThermalSettingField& field : ThermalSettingFields) {
        const auto value = thermal->find(field.name);
        if (value == thermal->end() || (value->is_null() && MayBeNull(field))) continue;
        SetThermalSetting(
            settings, field, [&] { return ReadText(field, *value); }, [&] { return ReadNumber(field, *value); },
            [&] { return ReadConditions(field, *value); });
    }
    return settings;
}

nlohmann::ordered_json ThermalObject(const ThermalSettings& settings) {
    auto object = nlohmann::ordered_json::object();
    for (const ThermalSettingField& field : ThermalSettingFields)
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                auto& written = object[std::string(field.name)];
                if constexpr (std::is_same_v<Value, std::optional<double>>)
                    written = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
                else if constexpr (std::is_same_v<Value, OperatingConditions>)
                    written = std::string(ConditionsLetter(value));
                else
                    written = value;
            },
            field.member);
    return object;
}

}  // namespace calc
