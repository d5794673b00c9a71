#include "EstimateJson.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "ReportFigures.h"

namespace reporttool {

namespace {

using OrderedJson = nlohmann::ordered_json;

// UTF-8 as it is, not \u escapes. Input texts never reach the report, but an
// error message may quote a byte the parser rejected, so such bytes are
// replaced rather than left to fail the output.
std::string ToJsonText(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool IsJsonNumber(const std::string& text) {
    static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    return std::regex_match(text, number);
}

std::string FiguresJson(const ReportOutcome& outcome) {
    std::string object = "{";
    for (const calc::Figure& figure : calc::ReadFigures(outcome.lines)) {
        if (object.size() > 1) object += ',';
        object += ToJsonText(std::string(figure.name));
        object += ':';
        object += IsJsonNumber(figure.number) ? figure.number : ToJsonText(figure.number);
    }
    return object + "}";
}

}  // namespace

std::string EstimateJson(const ReportOutcome& outcome, bool withFigures) {
    std::string object = "{\"report\":" + ToJsonText(outcome.lines);
    if (withFigures) object += ",\"figures\":" + FiguresJson(outcome);
    if (outcome.fault) object += ",\"error\":" + ToJsonText(*outcome.fault);
    return object + "}";
}

std::string InputErrorJson(const std::string& message) {
    return ToJsonText(OrderedJson{{"input_error", message}});
}

}  // namespace reporttool
