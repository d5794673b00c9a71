/*
 * Runs the calculation and turns an EMathError into part of the result: the lines reported so far
 * are kept and the message becomes the fault. Other exceptions pass through to the caller.
 */
#include "ReportOutcome.h"

#include "calc/ArithmeticMode.h"
#include "calc/Calculation.h"
#include "calc/FullStop.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"

namespace reporttool {

ReportOutcome CalculateOutcome(const calc::CalcInput& input) {
    // Declared outside the try block so that the handler can still return the lines.
    calc::ReportLines report;
    try {
        calc::CalculateReport(input, report);
        return {std::move(report.lines), std::nullopt};
    } catch (const calc::EMathError& error) {
        calc::SetArithmeticMode();
        return {std::move(report.lines), calc::WithFullStop(error.what())};
    }
}

}  // namespace reporttool
