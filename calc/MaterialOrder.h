#pragma once

#include <string>
#include <vector>

#include "ReportLine.h"

namespace calc {

// The order list formed from a report: its lines, in the form of report
// lines with named figures, or the reason no order was formed.
struct MaterialOrder {
    std::vector<ReportLine> lines;
    std::string refusal;  // empty when the order was formed

    bool Refused() const { return !refusal.empty(); }
};

}  // namespace calc
