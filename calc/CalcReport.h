#pragma once

#include "ReportLine.h"

namespace calc {

// Where the calculation writes its report: lines are appended one at a time,
// in report order, so a window can show each line as soon as it exists.
class CalcReport {
public:
    virtual ~CalcReport() = default;
    virtual void Append(const ReportLine& line) = 0;
};

}  // namespace calc
