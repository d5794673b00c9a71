/*
 * Turns the "plan" object of an estimate into calc::PlanSettings and back, both ways driven by the
 * calc tables of setting fields. Reading starts from the default settings and overwrites those the
 * object names, so one refused key or value ends the whole read with an InputRefusal.
 */
#include "PlanObject.h"

#include <string>
#include <variant>

#include "calc/PlanSettingFields.h"
#include "calc/SettingText.h"

#include "InputRefusal.h"
#include "InputValueReader.h"

namespace estimate {

using nlohmann::json;

namespace {

[[noreturn]] void Refuse(std::string_view name, const json& value, std::string_view why) {
    throw InputRefusal(InputValueReader::Refusal(name, value, why));
}

const calc::PlanSettingField& SettingNamed(std::string_view name) {
    const calc::PlanSettingField* field = calc::PlanSettingByName(name);
    if (!field) throw InputRefusal("unknown plan setting " + InputValueReader::Quoted(name));
    return *field;
}

// Within the row's range, as the dialog's box holds it and the plan takes it.
double ReadNumber(const calc::PlanSettingField& field, const json& value) {
    const std::string range = calc::RangeText(field);
    if (!value.is_number()) Refuse(field.name, value, "not a number from " + range);
    const double number = value.get<double>();
    // Both bounds are allowed values. Written as a negated "within", the test also refuses a NaN,
    // for which each comparison is false.
    if (!(number >= field.lowest && number <= field.highest)) Refuse(field.name, value, "outside " + range);
    return number;
}

}  // namespace

calc::PlanSettings ReadPlanSettings(const json& estimate) {
    calc::PlanSettings settings;
    const auto plan = estimate.find(PlanKey);
    if (plan == estimate.end()) return settings;
    if (!plan->is_object()) Refuse(PlanKey, *plan, "not an object");
    for (const auto& item : plan->items()) {
        const calc::PlanSettingField& field = SettingNamed(item.key());
        const json& value = item.value();
        // Both ways of reading are passed as callables, so a value is read as a number or a flag
        // only when its reader is called.
        calc::SetPlanSetting(
            settings, field, [&] { return ReadNumber(field, value); },
            [&] { return InputValueReader::ReadFlag(field.name, value); });
    }
    return settings;
}

nlohmann::ordered_json PlanObject(const calc::PlanSettings& settings) {
    auto object = nlohmann::ordered_json::object();
    // Visiting the member pointer keeps the member's own type, so a flag is written as true or
    // false and not as a number.
    for (const calc::PlanSettingField& field : calc::PlanSettingFields)
        std::visit([&](auto member) { object[std::string(field.name)] = settings.*member; }, field.member);
    return object;
}

}  // namespace estimate
