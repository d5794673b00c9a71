#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ReportLine.h"

#include "ReportOutcome.h"

namespace reporttool {

// Estimates as CSV (RFC 4180: comma separated, CRLF line ends, fields with a
// comma, quote or line break quoted), UTF-8, so that a spreadsheet opens
// one estimate per row. Figures are written as their report lines print them,
// with a point as decimal separator; a figure the report did not reach is
// an empty cell.

// Every figure name in report order, then "error"; with the order, its
// figure names and "order_refusal" after them; with the heat-protection
// check, its figure names and "thermal_refusal" after those.
std::string CsvHeader(bool withOrder = false, bool withThermal = false);

// The estimate's figures; its fault's message, if any, in the error column;
// then the order's figures or its refusal, when it has an order, and the
// heat-protection check's, when it has one.
std::string CsvRow(const ReportOutcome& outcome);

// A row with no figures and the message in the error column.
std::string CsvErrorRow(const std::string& message, bool withOrder = false, bool withThermal = false);

// A message may quote a byte of the input that is not UTF-8; it is replaced
// by U+FFFD so the file stays valid UTF-8.
std::string ValidUtf8(const std::string& text);

// A cell per name, the figure's text as its line prints it; a figure the
// lines do not hold is empty.
std::vector<std::string> FigureCells(std::span<const calc::ReportLine> lines,
                                     const std::vector<std::string_view>& names);

}  // namespace reporttool
