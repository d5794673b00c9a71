#pragma once

#include "calc/OrderSettings.h"

// Every order setting away from its start value, each one the order dialog
// can show, so that a file keeping them opens as it was saved.
inline calc::OrderSettings PricedOrder() {
    calc::OrderSettings order;
    order.reservePercent = 7.5;
    order.blocksPerPallet = 150;
    order.wholePallets = false;
    order.palletDeposit = 300;
    order.bagMass = 40;
    order.bagPrice = 450.5;
    order.truckCapacity = 10;
    order.tripPrice = 5000;
    order.lintelBearing = 0.3;
    order.uBlockLength = 0.5;
    order.uBlockShell = 0.06;
    order.lintelBars = 3;
    order.ringBeam = false;
    order.ringBeamBars = 6;
    order.rebarStock = 6;
    order.rebarDiameter = 10;
    order.uBlockPrice = 180.5;
    order.concretePrice = 5500;
    order.rebarPrice = 65000;
    return order;
}
