#include "EstimateJson.h"

#include <algorithm>
#include <set>

#include "calc/ReportFigures.h"

#include "JsonWriter.h"

namespace reporttool {

namespace {

// Every answer repeats the labels and units of the same few line forms,
// constants of the program: whether they are plain JSON text is looked at
// once, not in every answer.
std::set<const calc::LineForm*> FormsOfPlainTexts() {
    std::set<const calc::LineForm*> forms;
    if (!JsonWriter::IsPlain(calc::NumberSeparator)) return forms;
    for (const calc::LineForm* form : calc::FigureLines())
        if (JsonWriter::IsPlain(form->label) && JsonWriter::IsPlain(form->unit)) forms.insert(form);
    return forms;
}

bool IsPlainLine(const calc::ReportLine& line) {
    static const std::set<const calc::LineForm*> plainForms = FormsOfPlainTexts();
    if (line.form == nullptr) return true;
    return plainForms.contains(line.form) &&
           std::all_of(line.numbers.begin(), line.numbers.end(),
                       [](const calc::PrintedNumber& number) { return JsonWriter::IsPlain(number.text); });
}

void WriteReport(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    json.BeginArray();
    for (const calc::ReportLine& line : lines) {
        if (IsPlainLine(line))
            json.PlainStringFormedBy([&line](std::string& out) { line.AppendText(out); });
        else
            json.String(line.Text());
    }
    json.EndArray();
}

// The report prints finite numbers as JSON writes them ("-2.5", "1.5E-7");
// JSON has no numbers for INF, -INF and NAN, which become strings.
void WriteFigureKeys(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    for (const calc::Figure& figure : calc::Figures(lines)) {
        json.Key(figure.name);
        if (figure.number.finite)
            json.Number(figure.number.text);
        else
            json.String(figure.number.text);
    }
}

void WriteFigures(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    json.BeginObject();
    WriteFigureKeys(json, lines);
    json.EndObject();
}

void WriteOrder(JsonWriter& json, const calc::MaterialOrder& order) {
    if (!order.Refused()) return WriteFigures(json, order.lines);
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
    WriteReport(json, outcome.lines);
    if (withFigures) {
        json.Key("figures");
        WriteFigures(json, outcome.lines);
    }
    if (outcome.order) {
        json.Key("order");
        WriteOrder(json, *outcome.order);
    }
    if (outcome.thermal) {
        json.Key("thermal");
        WriteThermal(json, *outcome.thermal);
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
