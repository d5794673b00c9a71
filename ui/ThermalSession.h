#pragma once

#include "calc/ThermalSettings.h"

// The heat-protection settings of the estimate the window shows: those of
// the file it opened, kept so that saving writes them back unchanged; a new
// estimate starts from the start values.
struct ThermalSession {
    static inline calc::ThermalSettings settings{};
};
