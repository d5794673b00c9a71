/*
 * Writes a calculation outcome, or a message about rejected input, as one JSON object through a
 * JsonWriter that appends to a string. The report lines come first, as an array of texts; the
 * figures found in those same lines, the order and the fault follow when present. The writer
 * places the commas, so the optional parts can be left out freely.
 */
#include "EstimateJson.h"

#include "calc/ReportFigures.h"

#include "JsonWriter.h"

namespace reporttool {

namespace {

// The line texts are formed one after the other in one string.
void WriteReport(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    json.BeginArray();
    std::string text;
    for (const calc::ReportLine& line : lines) {
        text.clear();
        line.AppendText(text);
        json.String(text);
    }
    json.EndArray();
}

// The report prints finite numbers as JSON writes them ("-2.5", "1.5E-7");
// JSON has no numbers for INF, -INF and NAN, which become strings.
void WriteFigures(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    json.BeginObject();
    for (const calc::Figure& figure : calc::Figures(lines)) {
        json.Key(figure.name);
        if (figure.number.finite)
            json.Number(figure.number.text);
        else
            json.String(figure.number.text);
    }
    json.EndObject();
}

// A refused order becomes an object with the single key "refusal"; otherwise the order's own lines
// yield its figures, in the same form as the report's.
void WriteOrder(JsonWriter& json, const calc::MaterialOrder& order) {
    if (!order.Refused()) return WriteFigures(json, order.lines);
    json.BeginObject();
    json.Key("refusal");
    json.String(order.refusal);
    json.EndObject();
}

}  // namespace

std::string EstimateJson(const ReportOutcome& outcome, bool withFigures) {
    std::string text;
    AppendEstimateJson(text, outcome, withFigures);
    return text;
}

// Adds to the end of text and keeps what it already holds. No line end is written; batch mode adds
// its own.
void AppendEstimateJson(std::string& text, const ReportOutcome& outcome, bool withFigures) {
    JsonWriter json(text);
    json.BeginObject();
    json.Key("report");
    WriteReport(json, outcome.lines);
    if (withFigures) {
        json.Key("figures");
        WriteFigures(json, outcome.lines);
    }
    if (outcome.order) {
        json.Key("order");
        WriteOrder(json, *outcome.order);
    }
    // A fault does not replace the report: the lines reached before it are already written above.
    if (outcome.fault) {
        json.Key("error");
        json.String(*outcome.fault);
    }
    json.EndObject();
}

// The key differs from a fault's "error", so a reader can tell rejected input from a calculation
// that broke off.
std::string InputErrorJson(const std::string& message) {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    json.Key("input_error");
    json.String(message);
    json.EndObject();
    return text;
}

}  // namespace reporttool
