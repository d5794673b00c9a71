#pragma once

#include <vector>

#include "CalcInput.h"
#include "ReportLine.h"

namespace calc {

// A report the calculation ran to its end, with the input it was formed
// from: what the order and the heat-protection check are formed from, even
// when the inputs have been typed over since.
struct CompleteReport {
    std::vector<ReportLine> lines;
    CalcInput input;
};

}  // namespace calc
