#pragma once

#include "Extended.h"

namespace calc {

// Every quantity of the masonry section, each held as a double: what the
// section prints and what the house's totals are summed from.
struct MasonryQuantities {
    Extended wallThickness;     // K, in blocks
    Extended joint;             // L, m
    Extended blockLength;       // Lb, m
    Extended blockWidth;        // Wb, m
    Extended blockHeight;       // Hb, m
    Extended blockWeight;       // Pw, kg
    Extended blockPrice;        // Pr, roubles
    Extended blockFace;         // F, m2
    Extended jointStrip;        // J, m2
    Extended mortarPerBlock;    // Mb, m3
    Extended blockCount;        // R, pieces
    Extended blocksWeight;      // kg
    Extended blocksPrice;       // roubles
    Extended mortarVolume;      // Vm, m3
    Extended mortarWeight;      // kg
    Extended totalWeight;       // Wt, kg
    Extended wallThicknessMm;   // T, mm
    Extended blocksVolume;      // m3
    Extended blocksPerCubicMetre;  // N1, pieces
    Extended cubicMetreWeight;  // kg
    Extended rows;              // n, not rounded
    Extended optimalHeight;     // mm
    Extended meshDivisor;       // d
    Extended foundationLoad;    // kg/cm2
    Extended meshLength;        // m
};

}  // namespace calc
