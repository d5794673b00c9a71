#pragma once

#include <string>
#include <vector>

#include "CalcReport.h"

namespace calc {

// A report kept as a list of lines, for callers without a window.
class ReportLines : public CalcReport {
public:
    void Append(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
};

}  // namespace calc
