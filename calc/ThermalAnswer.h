#pragma once

#include <string>
#include <vector>

#include "ReportLine.h"

namespace calc {

// The answer of the wall's heat-protection check, in the form of report
// lines with named figures, or the reason it was not formed.
struct ThermalAnswer {
    std::vector<ReportLine> lines;
    std::string refusal;  // empty when the answer was formed

    bool Refused() const { return !refusal.empty(); }
};

}  // namespace calc
