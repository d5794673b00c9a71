#pragma once

#include <optional>

#include "CalcInput.h"
#include "CompleteReport.h"

namespace calc {

// The walls one set of inputs describes: the inputs as typed, and the last
// report of them that no fault ended (absent before the first calculation,
// after a fault and for an estimate just opened or started until it is
// calculated). A file keeps the inputs only.
struct WallGroup {
    CalcInput input;
    std::optional<CompleteReport> lastReport{};
};

}  // namespace calc
