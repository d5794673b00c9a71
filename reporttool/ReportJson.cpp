/*
 * Writes report lines and their named figures through a JsonWriter. A line found to be plain JSON
 * text is formed straight into the output, while another is first built as a string of its own and
 * handed over to be escaped.
 */
#include "ReportJson.h"

#include <algorithm>
#include <set>

#include "calc/ReportFigures.h"

namespace reporttool {

namespace {

// Every answer repeats the labels and units of the same few line forms,
// constants of the program: whether they are plain JSON text is looked at
// once, not in every answer.
std::set<const calc::LineForm*> FormsOfPlainTexts() {
    std::set<const calc::LineForm*> forms;
    // The separator belongs to no single form, so if it is not plain the set stays empty and no
    // line with a form takes the direct way.
    if (!JsonWriter::IsPlain(calc::NumberSeparator)) return forms;
    for (const calc::LineForm* form : calc::FigureLines())
        if (JsonWriter::IsPlain(form->label) && JsonWriter::IsPlain(form->unit)) forms.insert(form);
    return forms;
}

bool IsPlainLine(const calc::ReportLine& line) {
    static const std::set<const calc::LineForm*> plainForms = FormsOfPlainTexts();
    if (line.form == nullptr) return true;
    // Forms are compared by address: one that is not among calc::FigureLines() counts as not
    // plain, whatever its texts. The numbers differ from answer to answer, so they are looked at
    // for each line.
    return plainForms.contains(line.form) &&
           std::all_of(line.numbers.begin(), line.numbers.end(),
                       [](const calc::PrintedNumber& number) { return JsonWriter::IsPlain(number.text); });
}

}  // namespace

void WriteReportLines(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    json.BeginArray();
    for (const calc::ReportLine& line : lines) {
        if (IsPlainLine(line))
            json.PlainStringFormedBy([&line](std::string& out) { line.AppendText(out); });
        else
            json.String(line.Text());
    }
    json.EndArray();
}

void WriteFigureKeys(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    for (const calc::Figure& figure : calc::Figures(lines)) {
        json.Key(figure.name);
        if (figure.number.finite)
            json.Number(figure.number.text);
        else
            json.String(figure.number.text);
    }
}

void WriteFigureObject(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    json.BeginObject();
    WriteFigureKeys(json, lines);
    json.EndObject();
}

}  // namespace reporttool
