#include "InputChoicesJson.h"

#include "FormJson.h"

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "calc/CalcInput.h"
#include "calc/CalcInputFields.h"
#include "calc/OrderSettingFields.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "reporttool/InputError.h"
#include "reporttool/JsonLineInput.h"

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
    };
    return choices.dump();
}

std::string ReadEstimateFileJson(std::string_view fileText) {
    try {
        const calc::Estimate estimate = estimate::EstimateFile::Read(fileText);
        return json{{"inputs", InputValues(estimate.groups.front().input)}, {"order", OrderSettingValues(estimate.order)}}.dump();
    } catch (const estimate::EstimateFileError& error) {
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::string WriteEstimateFileJson(std::string_view inputLine, std::string_view openedFile) {
    try {
        // The page does not show the heat-protection settings: those of the
        // file it opened are written back as they were, not reset. Its one
        // form is the file's first wall group: only that group's inputs are
        // replaced, the house's other groups are written back as they were.
        calc::Estimate estimate = openedFile.empty() ? calc::Estimate{} : estimate::EstimateFile::Read(openedFile);
        estimate.groups.front().input = reporttool::ReadJsonLineInput(inputLine, &estimate.order);
        return json{{"file", estimate::EstimateFile::Write(estimate)}}.dump();
    } catch (const std::runtime_error& error) {
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

}  // namespace webmodule
