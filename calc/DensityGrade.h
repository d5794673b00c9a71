#pragma once

#include <optional>

#include "CalcInput.h"
#include "Extended.h"

namespace calc {

// The density grades a block is given, in kg/m3 (D300 to D700).
inline constexpr int LightestGrade = 300;
inline constexpr int HeaviestGrade = 700;
inline constexpr int GradeStep = 100;

// The block's density grade in kg/m3 (500 for D500): a block whose size and
// weight fields are exactly a catalogue entry's has that entry's grade; any
// other has the grade of its density, weight ÷ volume, taken to the nearest
// grade up. None for a density above D700, or a block without weight or
// volume. The volume is that of the report's block sizes, in m.
std::optional<int> DensityGrade(const CalcInput& input, Extended blockVolume);

}  // namespace calc
