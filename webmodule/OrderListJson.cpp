/*
 * Forms the order list for one input line: the line is parsed into inputs and settings,
 * calculated, and packed as JSON.
 */
#include "OrderListJson.h"

#include <nlohmann/json.hpp>

#include "calc/OrderSettings.h"
#include "estimate/OrderListCsv.h"
#include "reporttool/InputError.h"
#include "reporttool/JsonLineInput.h"
#include "reporttool/ReportOutcome.h"

namespace webmodule {

std::string OrderListJson(std::string_view inputLine) {
    using nlohmann::json;
    try {
        // Filled by ReadJsonLineInput through the pointer, so parsing has to come before the
        // calculation that takes the same settings.
        calc::OrderSettings settings;
        const calc::CalcInput input = reporttool::ReadJsonLineInput(inputLine, &settings);
        const calc::MaterialOrder order = *reporttool::CalculateOutcome(input, &settings).order;
        return json{{"text", calc::LinesOrRefusal(order.lines, order.refusal)},
                    {"csv", estimate::OrderListCsv(order)},
                    {"refused", order.Refused()}}
            .dump();
    } catch (const reporttool::InputError& error) {
        // With the replace handler, invalid UTF-8 in the message becomes U+FFFD; the default
        // strict handler would throw from here.
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

}  // namespace webmodule
