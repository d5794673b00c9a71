#pragma once

#include "CalcInput.h"
#include "OrderSettings.h"

namespace calc {

// One estimate as a file keeps it: the window's inputs and the settings of
// its order.
struct Estimate {
    CalcInput input;
    OrderSettings order;
};

}  // namespace calc
