/*
 * Turns one JSON input line into an order list answer: the plan settings are split off first, the
 * rest of the line is read as inputs and order settings, and both go into one calculation. An
 * input error from any of these steps becomes the error object instead.
 */
#include "OrderListJson.h"

#include <nlohmann/json.hpp>

#include "calc/OrderSettings.h"
#include "estimate/InputRefusal.h"
#include "estimate/OrderListCsv.h"
#include "estimate/PlanObject.h"
#include "reporttool/InputError.h"
#include "reporttool/JsonLineInput.h"
#include "reporttool/ReportOutcome.h"

namespace webmodule {

namespace {

using nlohmann::json;

// The plan settings under "plan", taken out of the line, whose other keys
// are the report tool's.
calc::PlanSettings TakePlanSettings(std::string& line) {
    // Without exceptions a malformed line parses to a discarded value, which is no object, so the
    // line stays untouched and ReadJsonLineInput is left to judge it.
    json object = json::parse(line, nullptr, false);
    if (!object.is_object() || !object.contains(estimate::PlanKey)) return {};
    try {
        const calc::PlanSettings plan = estimate::ReadPlanSettings(object);
        object.erase(estimate::PlanKey);
        line = object.dump();
        return plan;
    } catch (const estimate::InputRefusal& refusal) {
        // Rethrown as the one type OrderListJson catches.
        throw reporttool::InputError(refusal.what());
    }
}

}  // namespace

std::string OrderListJson(std::string_view inputLine) {
    try {
        std::string line(inputLine);
        // Must run before ReadJsonLineInput, since it rewrites the line without the plan key.
        const calc::PlanSettings plan = TakePlanSettings(line);
        calc::OrderSettings settings;
        const calc::CalcInput input = reporttool::ReadJsonLineInput(line, &settings);
        const calc::MaterialOrder order = *reporttool::CalculateOutcome(input, &settings, nullptr, plan).order;
        return json{{"text", calc::LinesOrRefusal(order.lines, order.refusal)},
                    {"csv", estimate::OrderListCsv(order)},
                    {"refused", order.Refused()}}
            .dump();
    } catch (const reporttool::InputError& error) {
        // The replace handler puts U+FFFD for invalid UTF-8 in the message, where the default dump
        // would throw out of this handler.
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

}  // namespace webmodule
