#pragma once

#include <string>

#include "ReportOutcome.h"

namespace reporttool {

// One estimate as a JSON object on one line, in UTF-8:
//   {"report":[...lines...]}, then "figures":{"name":number,...} when asked,
//   then "order":{"name":number,...} or "order":{"refusal":"..."} when an
//   order was formed, then "thermal":{"name":number,...} or
//   "thermal":{"refusal":"..."} when the heat-protection check was asked
//   for (without a conductivity, the norm's figures and "refusal" saying
//   what the verdict needs), then "error":"MESSAGE." after an arithmetic
//   fault.
// A figure is written as the very text its report line prints, as a JSON
// number, so no digit is lost or added by re-printing a binary value; a
// number the report prints as INF, -INF or NAN becomes a JSON string.
std::string EstimateJson(const ReportOutcome& outcome, bool withFigures);
// The same object added at the end of text, for callers that reuse one string.
void AppendEstimateJson(std::string& text, const ReportOutcome& outcome, bool withFigures);

// {"input_error":"MESSAGE"}
std::string InputErrorJson(const std::string& message);

}  // namespace reporttool
