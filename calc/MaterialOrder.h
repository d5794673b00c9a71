#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OwnedLineForms.h"
#include "ReportLine.h"

namespace calc {

// The order list formed from a report: its lines, in the form of report
// lines with named figures, or the reason no order was formed.
struct MaterialOrder {
    std::vector<ReportLine> lines;
    std::string refusal;  // empty when the order was formed
    // The forms of lines made for this order alone (the house's notes that
    // name their group), shared by every copy of it.
    std::shared_ptr<const OwnedLineForms> ownedForms{};

    bool Refused() const { return !refusal.empty(); }
};

}  // namespace calc
