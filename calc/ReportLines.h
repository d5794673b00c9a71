#pragma once

#include <string>
#include <vector>

#include "CalcReport.h"

namespace calc {

// A report kept as a list of lines, for callers without a window.
class ReportLines : public CalcReport {
public:
    void Append(const ReportLine& line) override { lines.push_back(line); }

    // The lines as the report prints them, in UTF-8.
    std::vector<std::string> Texts() const { return LineTexts(lines); }

    std::vector<ReportLine> lines;
};

}  // namespace calc
