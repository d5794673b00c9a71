#pragma once

#include <optional>

namespace calc {

// The most blocks one pallet holds, typed or formed from the pallet volume.
// Real pallets hold tens to a few thousand; a larger number is a typing slip
// that would buy far more than the wall takes.
constexpr double MostBlocksOnPallet = 10000.0;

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

    bool operator==(const OrderSettings&) const = default;
};

}  // namespace calc
