#pragma once

#include <string>
#include <vector>

#include "ReportLine.h"

namespace calc {

// The answer of the wall's heat-protection check, in the form of report
// lines with named figures, or the reason it was not formed. An answer
// formed without the block's conductivity stops at the norm: its last line
// says what is missing, and unanswered holds that line's text, so that a
// reader of the figures alone does not take the verdict's absence for one.
struct ThermalAnswer {
    std::vector<ReportLine> lines;
    std::string refusal;     // empty when the answer was formed
    std::string unanswered{};  // empty when the answer has the wall's resistance and the verdict

    bool Refused() const { return !refusal.empty(); }
};

}  // namespace calc
