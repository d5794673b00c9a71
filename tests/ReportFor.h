#pragma once

#include <vector>

#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportLine.h"
#include "calc/ReportLines.h"

// The report the window shows for input: the lines before a fault stay, as
// in the window, so that what is formed from a report can be tested on an
// ended one too.
inline std::vector<calc::ReportLine> ReportFor(const calc::CalcInput& input) {
    calc::ReportLines report;
    try {
        calc::CalculateReport(input, report);
    } catch (const calc::EMathError&) {
        // The lines before the fault stay.
    }
    return report.lines;
}
