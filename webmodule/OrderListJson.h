#pragma once

#include <string>
#include <string_view>

namespace webmodule {

// The order list of the page's input line, which carries the order settings
// beside the inputs (as blockcalc_answer takes them with the order), as one
// JSON object: {"text": the list as the window shows it, "csv": its figures
// as the window saves them, "refused": true when no order was formed (the
// text is then the reason)}, or {"error": "reason"} for a line the report
// tool would refuse. The line may hold the house's plan settings under
// "plan", as an estimate file does, for the order from the plan.
std::string OrderListJson(std::string_view inputLine);

}  // namespace webmodule
