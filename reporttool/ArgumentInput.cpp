#include "ArgumentInput.h"

#include <charconv>
#include <cstdint>
#include <string>

#include <cmath>

#include "FieldByName.h"
#include "InputError.h"
#include "calc/OrderSettingFields.h"
#include "calc/ThermalSettingFields.h"

namespace reporttool {

namespace {

std::int32_t ReadWholeNumber(std::string_view name, const calc::CalcInputField& field, std::string_view text) {
    // from_chars takes no plus sign, but "+3" is a plain way to write 3.
    std::string_view digits = text;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const WholeNumberRange range = WholeNumberRangeOf(field);
    if (error != std::errc() || end != digits.data() + digits.size() || !range.Holds(value))
        throw InputError(std::string(name) + ": " + Quoted(text) + " is not a whole number from " + range.Text());
    return value;
}

bool ReadCheckState(std::string_view name, std::string_view text) {
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    throw InputError(std::string(name) + ": " + Quoted(text) + " is not 0, 1, true or false");
}

double ReadSettingNumber(std::string_view name, std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw InputError(std::string(name) + ": " + Quoted(text) + " is not a number");
    return value;
}

void SetOrderSetting(calc::OrderSettings& order, const calc::OrderSettingField& field, std::string_view text) {
    calc::SetOrderSetting(
        order, field, [&] { return ReadSettingNumber(field.name, text); },
        [&] { return ReadCheckState(field.name, text); });
}

void SetThermalSetting(calc::ThermalSettings& thermal, const calc::ThermalSettingField& field, std::string_view text) {
    calc::SetThermalSetting(
        thermal, field, [&] { return std::string(text); }, [&] { return ReadSettingNumber(field.name, text); },
        [&] {
            const auto conditions = calc::ConditionsNamed(text);
            if (!conditions) throw InputError(std::string(field.name) + ": " + Quoted(text) + " is not A or B");
            return *conditions;
        });
}

void SetField(calc::CalcInput& input, std::string_view name, std::string_view text) {
    const calc::CalcInputField& field = FieldByName(name);
    calc::SetField(
        input, field, [&] { return std::string(text); }, [&] { return ReadCheckState(name, text); },
        [&] { return ReadWholeNumber(name, field, text); });
}

}  // namespace

calc::CalcInput ReadArgumentInput(std::span<const std::string_view> arguments, calc::OrderSettings* order,
                                  calc::ThermalSettings* thermal) {
    calc::CalcInput input;
    for (std::string_view argument : arguments) {
        const auto equals = argument.find('=');
        if (equals == std::string_view::npos)
            throw InputError("argument " + Quoted(argument) + " is not FIELD=VALUE");
        const std::string_view name = argument.substr(0, equals);
        const std::string_view value = argument.substr(equals + 1);
        if (const calc::OrderSettingField* setting = order ? calc::OrderSettingByName(name) : nullptr)
            SetOrderSetting(*order, *setting, value);
        else if (const calc::ThermalSettingField* field = thermal ? calc::ThermalSettingByName(name) : nullptr)
            SetThermalSetting(*thermal, *field, value);
        else
            SetField(input, name, value);
    }
    return input;
}

}  // namespace reporttool
