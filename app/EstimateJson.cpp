#include "EstimateJson.h"

#include <nlohmann/json.hpp>

#include "calc/ReportFigures.h"

namespace reporttool {

namespace {

using OrderedJson = nlohmann::ordered_json;

// UTF-8 as it is, not \u escapes. Input texts never reach the report, but an
// error message may quote a byte the parser rejected, so such bytes are
// replaced rather than left to fail the output.
std::string ToJsonText(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// The report prints finite numbers as JSON writes them ("-2.5", "1.5E-7");
// JSON has no numbers for INF, -INF and NAN, which become strings.
std::string FiguresJson(const ReportOutcome& outcome) {
    std::string object = "{";
    for (const calc::Figure& figure : calc::Figures(outcome.lines)) {
        if (object.size() > 1) object += ',';
        object += ToJsonText(std::string(figure.name));
        object += ':';
        object += figure.number.finite ? figure.number.text : ToJsonText(figure.number.text);
    }
    return object + "}";
}

}  // namespace

std::string EstimateJson(const ReportOutcome& outcome, bool withFigures) {
    std::string object = "{\"report\":" + ToJsonText(calc::LineTexts(outcome.lines));
    if (withFigures) object += ",\"figures\":" + FiguresJson(outcome);
    if (outcome.fault) object += ",\"error\":" + ToJsonText(*outcome.fault);
    return object + "}";
}

std::string InputErrorJson(const std::string& message) {
    return ToJsonText(OrderedJson{{"input_error", message}});
}

}  // namespace reporttool
