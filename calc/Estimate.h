#pragma once

#include "OrderSettings.h"
#include "ThermalSettings.h"
#include "WallGroup.h"

namespace calc {

// One estimate: its walls, the settings of its order and of the wall's
// heat-protection check. A file keeps all of it but the walls' last report.
struct Estimate {
    WallGroup wallGroup;
    OrderSettings order;
    ThermalSettings thermal{};
};

}  // namespace calc
