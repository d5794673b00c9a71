#include "ReportOutcome.h"

#include "ArithmeticMode.h"
#include "Calculation.h"
#include "MathErrors.h"
#include "ReportLines.h"

namespace reporttool {

ReportOutcome CalculateOutcome(const calc::CalcInput& input) {
    calc::ReportLines report;
    try {
        calc::CalculateReport(input, report);
        return {std::move(report.lines), std::nullopt};
    } catch (const calc::EMathError& error) {
        calc::SetArithmeticMode();
        return {std::move(report.lines), std::string(error.what()) + "."};
    }
}

}  // namespace reporttool
