#pragma once

#include "CalcInput.h"
#include "OrderSettings.h"
#include "ThermalSettings.h"

namespace calc {

// One estimate as a file keeps it: the window's inputs, the settings of
// its order and of the wall's heat-protection check.
struct Estimate {
    CalcInput input;
    OrderSettings order;
    ThermalSettings thermal{};
};

}  // namespace calc
