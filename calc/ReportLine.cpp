/*
 * Makes report lines from a form and its values, and joins lines into text. Numbers are formatted
 * once, when the line is made; the text functions only join the stored pieces.
 */
#include "ReportLine.h"

#include "NumberText.h"

namespace calc {

namespace {

PrintedNumber Printed(Extended value) {
    return {FormatNumber(value), !value.IsNaN() && !value.IsInfinite(), value};
}

}  // namespace

std::string ReportLine::Text() const {
    std::string text;
    AppendText(text);
    return text;
}

void ReportLine::AppendText(std::string& text) const {
    if (form == nullptr) return;
    text += form->label;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += NumberSeparator;
        text += numbers[i].text;
    }
    text += form->unit;
}

// Rounds before the line is made, so the stored value matches the printed text: 7.128 with digit
// -2 is kept as 7.13.
ReportLine RoundedLine(const LineForm& form, Extended value, int digit) {
    return UnroundedLine(form, RoundToDigits(value, digit));
}

ReportLine UnroundedLine(const LineForm& form, Extended value) {
    return UnroundedLine(form, std::span<const Extended>(&value, 1));
}

ReportLine UnroundedLine(const LineForm& form, std::span<const Extended> values) {
    ReportLine line{&form, {}};
    for (const Extended& value : values) line.numbers.push_back(Printed(value));
    return line;
}

std::vector<std::string> LineTexts(std::span<const ReportLine> lines) {
    std::vector<std::string> texts;
    for (const ReportLine& line : lines) texts.push_back(line.Text());
    return texts;
}

std::string LinesOrRefusal(std::span<const ReportLine> lines, const std::string& refusal) {
    if (!refusal.empty()) return refusal;
    std::string text;
    for (const ReportLine& line : lines) {
        // The break goes before a line once there is text, so a blank line between two others
        // shows as an empty row.
        if (!text.empty()) text += '\n';
        text += line.Text();
    }
    return text;
}

}  // namespace calc
