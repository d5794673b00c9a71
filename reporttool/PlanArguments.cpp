/*
 * Separates the FIELD=VALUE arguments that name a plan setting from all others and turns them into
 * settings. The text before the first equals sign picks the field, and the field decides whether
 * the value is read as a number or a flag. Taking the arguments reads each value once just for its
 * checks; merging them over a base reads them again. The views taken point into the caller's text,
 * which must outlive them.
 */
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
    // from_chars stops at the first character it cannot use, so 1,5 ends at the comma and is
    // refused, and an empty value fails at once. It does accept inf and nan, which isfinite turns
    // away.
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

// The plan setting an argument names, or null for any other argument.
const calc::PlanSettingField* FieldOf(std::string_view argument) {
    const auto equals = argument.find('=');
    return equals == std::string_view::npos ? nullptr : calc::PlanSettingByName(argument.substr(0, equals));
}

void SetFrom(calc::PlanSettings& settings, const calc::PlanSettingField& field, std::string_view argument) {
    const std::string_view value = argument.substr(argument.find('=') + 1);
    calc::SetPlanSetting(
        settings, field, [&] { return ReadNumber(field, value); }, [&] { return ReadFlag(field, value); });
}

}  // namespace

std::vector<std::string_view> TakePlanArguments(std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> taken;
    std::vector<std::string_view> rest;
    for (std::string_view argument : arguments) (FieldOf(argument) ? taken : rest).push_back(argument);
    // Checked at once, so that a bad value is refused before any answer.
    PlanSettingsOver({}, taken);
    // Replaced only after the check, so a refused value leaves the caller's list as it was.
    arguments = std::move(rest);
    return taken;
}

// Each argument must name a plan setting, as those from TakePlanArguments do, since FieldOf gives
// null for others.
calc::PlanSettings PlanSettingsOver(calc::PlanSettings base, std::span<const std::string_view> planArguments) {
    for (std::string_view argument : planArguments) SetFrom(base, *FieldOf(argument), argument);
    return base;
}

}  // namespace reporttool
