#pragma once

#include <span>
#include <string>
#include <vector>

#include "Extended.h"
#include "LineForm.h"

namespace calc {

// A number as a report line prints it.
struct PrintedNumber {
    std::string text;    // for example "3433.5", "1E-5", "-61" or "INF"
    bool finite = true;  // false for INF, -INF and NAN
    Extended value;      // the number printed, for callers that compute on
                         // from the report (the order) without reading text
};

// One report line as data, formed once by the calculation: the report's text
// and its named figures are both made from it. A line without a form is blank.
struct ReportLine {
    const LineForm* form = nullptr;
    std::vector<PrintedNumber> numbers;  // one per name of the form

    // Label, numbers and unit joined with nothing between (the label and unit
    // carry their own spaces); an empty string for a blank line.
    std::string Text() const;
    // The same text added at the end of text, for callers that form many
    // lines in one reused string.
    void AppendText(std::string& text) const;
};

inline const ReportLine BlankLine{};

ReportLine RoundedLine(const LineForm& form, Extended value, int digit);
ReportLine UnroundedLine(const LineForm& form, Extended value);
// A line of several numbers, each printed unrounded.
ReportLine UnroundedLine(const LineForm& form, std::span<const Extended> values);

// The texts of the lines, in order.
std::vector<std::string> LineTexts(std::span<const ReportLine> lines);

// An answer formed from a report (the order, the heat-protection check) as
// the window and the page show it: its lines one below the other, without a
// line end after the last, or the one line of its refusal when it has one.
std::string LinesOrRefusal(std::span<const ReportLine> lines, const std::string& refusal);

// Rounding of a line, as the power of ten of its last printed digit.
constexpr int WholeNumber = 0;
constexpr int Hundredths = -2;
constexpr int Thousandths = -3;

}  // namespace calc
