#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CalcInput.h"
#include "Extended.h"
#include "LineForm.h"
#include "OrderSettings.h"

namespace calc {

// The report's figures, as printed, that the lintels and ring beam are
// formed from.
struct WallFigures {
    Extended perimeter;      // m; 0 for walls given by area
    Extended wallThickness;  // m
    Extended blockLength;    // m
    Extended blockHeight;    // m
};

// What the lintels over the openings and the ring beam take, bought beside
// the report's blocks, and a line for each part that was not counted, with
// the reason. Concrete, rebar length and rebar mass are rounded up to the
// digit they print with.
struct LintelOrder {
    Extended lintelUBlocks;
    Extended ringBeamUBlocks;
    Extended concrete;     // m3
    Extended rebarLength;  // m
    Extended rebarMass;    // kg
    std::vector<const LineForm*> notes;
};

// The reason the settings of the lintels and ring beam make no order, if
// they make none.
std::optional<std::string> LintelSettingsFault(const OrderSettings& settings);

// Throws AnswerRefusal for openings or a U-block that make no order, or
// FigureOutOfRange for a figure outside the order's range. The input gives the openings and the
// walls' outline, read as the report reads them.
LintelOrder FormLintelOrder(const WallFigures& walls, const CalcInput& input, const OrderSettings& settings);

}  // namespace calc
