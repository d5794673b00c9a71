#include "PlanArguments.h"

#include <charconv>
#include <cmath>
#include <string>

#include "calc/PlanSettingFields.h"
#include "calc/SettingText.h"

#include "InputError.h"

namespace reporttool {

namespace {

std::string Shown(std::string_view name, std::string_view value) {
    return "\"" + std::string(name) + "\" is \"" + std::string(value) + "\"";
}

double ReadNumber(const calc::PlanSettingField& field, std::string_view value) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
        throw InputError(Shown(field.name, value) + ", not a number");
    if (!(number >= field.lowest && number <= field.highest))
        throw InputError(Shown(field.name, value) + ", outside " + calc::NumberText(field.lowest) + " to " +
                         calc::NumberText(field.highest));
    return number;
}

bool ReadFlag(const calc::PlanSettingField& field, std::string_view value) {
    if (value == "1" || value == "true") return true;
    if (value == "0" || value == "false") return false;
    throw InputError(Shown(field.name, value) + ", not 0, 1, false or true");
}

}  // namespace

calc::PlanSettings TakePlanSettings(std::vector<std::string_view>& arguments) {
    calc::PlanSettings settings;
    std::vector<std::string_view> rest;
    for (std::string_view argument : arguments) {
        const auto equals = argument.find('=');
        const calc::PlanSettingField* field =
            equals == std::string_view::npos ? nullptr : calc::PlanSettingByName(argument.substr(0, equals));
        if (!field) {
            rest.push_back(argument);
            continue;
        }
        const std::string_view value = argument.substr(equals + 1);
        calc::SetPlanSetting(
            settings, *field, [&] { return ReadNumber(*field, value); }, [&] { return ReadFlag(*field, value); });
    }
    arguments = std::move(rest);
    return settings;
}

}  // namespace reporttool
