#pragma once

#include <string>
#include <vector>

#include "Estimate.h"
#include "PlanSettings.h"

namespace calc {

// One part of the estimate's document (the смета): its heading and its
// lines, each exactly as the report, the order, the heat-protection check or
// the plan forms it.
struct SheetSection {
    std::string heading;
    std::vector<std::string> lines;
};

// What the title page says besides the estimate: its name (or its file's
// name), the date and the program's version, given by the front end.
struct SheetTitle {
    std::string name;
    std::string date;
    std::string version;
};

// The whole estimate as one document, in its order: the title page's lines,
// then for each wall group its inputs as typed and its report, the house's
// totals, the order with prices, the heat-protection answer, the plan's
// figures and cut list. The drawings follow it in each front end, drawn
// from the same plan. The window's PDF and printout and the page's print
// style sheet all lay out these lines; none forms a figure of its own.
struct EstimateSheet {
    std::string name;                    // on every page
    std::vector<std::string> titleLines; // the title page
    std::vector<SheetSection> sections;
};

EstimateSheet FormEstimateSheet(const Estimate& estimate, const SheetTitle& title);

}  // namespace calc
