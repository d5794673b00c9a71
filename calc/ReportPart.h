#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ReportLine.h"

namespace calc {

// One part of a house's report, a group's or the totals': its lines as far
// as the calculation came, and what ended it early. A fault keeps the lines
// before it; a refusal comes before any line.
struct ReportPart {
    std::vector<ReportLine> lines;
    std::optional<std::string> fault{};    // the fault's message with its full stop
    std::optional<std::string> refusal{};  // the whole text, start and reason

    bool Complete() const { return !fault && !refusal; }
};

}  // namespace calc
