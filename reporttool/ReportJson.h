#pragma once

#include <span>

#include "calc/ReportLine.h"

#include "JsonWriter.h"

namespace reporttool {

// Report lines as a JSON array of their texts.
void WriteReportLines(JsonWriter& json, std::span<const calc::ReportLine> lines);

// The lines' named figures as members of the open object: each the very
// text its line prints, as a JSON number ("-2.5", "1.5E-7"); JSON has no
// numbers for INF, -INF and NAN, which become strings.
void WriteFigureKeys(JsonWriter& json, std::span<const calc::ReportLine> lines);

// The same figures as an object of their own.
void WriteFigureObject(JsonWriter& json, std::span<const calc::ReportLine> lines);

}  // namespace reporttool
