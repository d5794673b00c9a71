#pragma once

#include <optional>

namespace calc {

// The most blocks one pallet holds, typed or formed from the pallet volume.
// Real pallets hold tens to a few thousand; a larger number is a typing slip
// that would buy far more than the wall takes.
constexpr double MostBlocksOnPallet = 10000.0;

// The ranges of the lintels' and ring beam's settings: beyond them a value is
// a slip (a U-block is a block, not a beam; rebar is sold in bars of 2 to 30 m
// and diameters of 6 to 40 mm).
constexpr double LongestLintelBearing = 1.0;  // m
constexpr double LongestUBlock = 2.0;         // m
constexpr double ThickestUBlockShell = 0.5;   // m
constexpr double MostBars = 20.0;
constexpr double ShortestRebarStock = 2.0;    // m
constexpr double LongestRebarStock = 30.0;    // m
constexpr double ThinnestRebar = 6.0;         // mm
constexpr double ThickestRebar = 40.0;        // mm

// What the builder sets for an order, each starting at the value a builder
// would expect. Values are read as the report reads its fields.
struct OrderSettings {
    double reservePercent = 5.0;           // added to the blocks and the dry mix
    std::optional<double> blocksPerPallet;  // typed; when absent, formed from palletVolume
    double palletVolume = 1.8;             // m3
    bool wholePallets = true;              // blocks bought in whole pallets, else whole blocks
    double palletDeposit = 0.0;            // roubles per pallet
    double bagMass = 25.0;                 // kg of dry mix per bag
    double bagPrice = 0.0;                 // roubles per bag
    double truckCapacity = 20.0;           // t per trip
    double tripPrice = 0.0;                // roubles per trip

    // Lintels over the openings and the ring beam, cast in U-blocks.
    double lintelBearing = 0.25;           // m a lintel rests on the wall at each side
    std::optional<double> uBlockLength;    // m; when absent, the block's length in the report
    double uBlockShell = 0.05;             // m, the U-block's side and bottom
    double lintelBars = 2.0;               // rebar bars in one lintel
    bool ringBeam = true;                  // a ring beam along the walls' outline
    double ringBeamBars = 4.0;             // rebar bars around the ring beam
    double rebarStock = 11.7;              // m, length of one stock bar
    double rebarDiameter = 12.0;           // mm
    double uBlockPrice = 0.0;              // roubles per U-block
    double concretePrice = 0.0;            // roubles per m3
    double rebarPrice = 0.0;               // roubles per t

    bool operator==(const OrderSettings&) const = default;
};

}  // namespace calc
