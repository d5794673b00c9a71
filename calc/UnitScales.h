#pragma once

namespace calc {

// How many of one unit make the next, for the figures that are typed or
// printed in one unit and formed in another. Each is exact in binary but
// the millimetre's share of a metre: 0.001 is the double nearest to it, and
// the report multiplies by that double, so its figures depend on it.
inline constexpr double MillimetresPerMetre = 1000.0;
inline constexpr double MetresPerMillimetre = 0.001;
inline constexpr double KilogramsPerTonne = 1000.0;

}  // namespace calc
