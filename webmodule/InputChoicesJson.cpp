#include "InputChoicesJson.h"

#include "FormJson.h"
#include "GroupFormJson.h"
#include "PurchaseLinesJson.h"

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "calc/CalcInput.h"
#include "calc/CalcInputFields.h"
#include "calc/OrderSettingFields.h"
#include "calc/PlanSettingFields.h"
#include "calc/ThermalSettingFields.h"
#include "estimate/EstimateFile.h"
#include "estimate/PlanObject.h"
#include "estimate/ThermalObject.h"

namespace webmodule {

namespace {

using nlohmann::json;

// An order setting's value: a number, null for one that holds none, or a flag.
json SettingValue(double value) { return value; }
json SettingValue(std::optional<double> value) { return value ? json(*value) : json(nullptr); }
json SettingValue(bool value) { return value; }

json OrderSettingValues(const calc::OrderSettings& settings) {
    json values = json::object();
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        std::visit([&](auto member) { values[std::string(field.name)] = SettingValue(settings.*member); },
                   field.member);
    return values;
}

// What the page reads an order setting's field by, in the window's order
// (the fields themselves are in the page's markup).
json OrderSettingControls() {
    json controls = json::array();
    for (const calc::OrderSettingField& field : calc::OrderSettingFields) {
        controls.push_back({{"name", field.name},
                            {"absent", field.absent},
                            {"flag", calc::IsFlag(field)},
                            {"lowest", field.lowest},
                            {"highest", field.highest},
                            {"decimals", field.decimals}});
    }
    return controls;
}

// A heat-protection setting's kind, as the page builds its control: the
// town a text, the conditions a list, the rest numbers.
const char* ThermalKind(const calc::ThermalSettingField& field) {
    if (calc::IsNumber(field)) return "number";
    return std::holds_alternative<std::string calc::ThermalSettings::*>(field.member) ? "text" : "conditions";
}

json ConditionsItems() {
    json items = json::array();
    for (const calc::OperatingConditions conditions : {calc::OperatingConditions::A, calc::OperatingConditions::B})
        items.push_back({{"value", calc::ConditionsLetter(conditions)},
                         {"caption", calc::ConditionsItems[static_cast<int>(conditions)]}});
    return items;
}

// The heat-protection settings as the window's check dialog shows them, in
// its order.
json ThermalSettingControls() {
    json controls = json::array();
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields) {
        json control = {{"name", field.name},       {"label", field.label},       {"absent", field.absent},
                        {"kind", ThermalKind(field)}, {"lowest", field.lowest},   {"highest", field.highest},
                        {"decimals", field.decimals}, {"climate", field.climate}, {"may_be_absent", calc::MayBeAbsent(field)}};
        if (control["kind"] == "conditions") control["items"] = ConditionsItems();
        controls.push_back(control);
    }
    return controls;
}

// The plan settings as the window's dialog shows them, in its order.
json PlanSettingControls() {
    json controls = json::array();
    for (const calc::PlanSettingField& field : calc::PlanSettingFields)
        controls.push_back({{"name", field.name},       {"label", field.label},     {"flag", calc::IsFlag(field)},
                            {"lowest", field.lowest},   {"highest", field.highest}, {"decimals", field.decimals}});
    return controls;
}

}  // namespace

json InputValues(const calc::CalcInput& input) {
    json values = json::object();
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit([&](auto member) { values[field.controlName] = input.*member; }, field.member);
    return values;
}

std::string InputChoicesJson() {
    const json choices = {
        {"form", FormJson()},
        {"start", InputValues(calc::CalcInput{})},
        {"max_file_bytes", estimate::EstimateFile::MaxFileBytes},
        {"order_settings", OrderSettingControls()},
        {"order_start", OrderSettingValues(calc::OrderSettings{})},
        {"thermal_settings", ThermalSettingControls()},
        {"thermal_start", json::parse(estimate::ThermalObject(calc::ThermalSettings{}).dump())},
        {"plan_settings", PlanSettingControls()},
        {"plan_start", json::parse(estimate::PlanObject(calc::PlanSettings{}).dump())},
        {"group_form", GroupFormJson()},
        {"purchase_lines", PurchaseLinesJson()},
    };
    return choices.dump();
}

}  // namespace webmodule
