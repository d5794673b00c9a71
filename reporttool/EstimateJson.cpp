#include "EstimateJson.h"

#include "JsonWriter.h"
#include "PlanJson.h"
#include "ReportJson.h"

namespace reporttool {

namespace {

void WriteOrder(JsonWriter& json, const calc::MaterialOrder& order) {
    if (!order.Refused()) return WriteFigureObject(json, order.lines);
    json.BeginObject();
    json.Key("refusal");
    json.String(order.refusal);
    json.EndObject();
}

// A refused check is its refusal; an answer without the wall's part is the
// figures it has and, under "refusal", what it lacks, so that a reader
// looking for a refusal before a verdict finds one.
void WriteThermal(JsonWriter& json, const calc::ThermalAnswer& answer) {
    json.BeginObject();
    if (!answer.Refused()) WriteFigureKeys(json, answer.lines);
    const std::string& refusal = answer.Refused() ? answer.refusal : answer.unanswered;
    if (!refusal.empty()) {
        json.Key("refusal");
        json.String(refusal);
    }
    json.EndObject();
}

}  // namespace

std::string EstimateJson(const ReportOutcome& outcome, bool withFigures) {
    std::string text;
    AppendEstimateJson(text, outcome, withFigures);
    return text;
}

void AppendEstimateJson(std::string& text, const ReportOutcome& outcome, bool withFigures) {
    JsonWriter json(text);
    json.BeginObject();
    json.Key("report");
    WriteReportLines(json, outcome.lines);
    if (withFigures) {
        json.Key("figures");
        WriteFigureObject(json, outcome.lines);
    }
    if (outcome.order) {
        json.Key("order");
        WriteOrder(json, *outcome.order);
    }
    if (outcome.thermal) {
        json.Key("thermal");
        WriteThermal(json, *outcome.thermal);
    }
    if (outcome.plan) {
        json.Key("plan");
        WritePlan(json, *outcome.plan);
    }
    if (outcome.fault) {
        json.Key("error");
        json.String(*outcome.fault);
    }
    json.EndObject();
}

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
