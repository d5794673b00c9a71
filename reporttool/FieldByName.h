#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/CalcInputFields.h"

namespace reporttool {

// The CalcInput field called name, by its input name (building_length_m) or
// its control name (Edit_b); an InputError for a name no field has.
const calc::CalcInputField& FieldByName(std::string_view name);

// The whole numbers the tool takes for a count or the mesh item index:
// any 32-bit count, read by the report as it is; for the mesh, an item of
// its list or -1 for none selected, as the window can hold, since any other
// index would end the report with a fault that says nothing of the input.
struct WholeNumberRange {
    std::int32_t lowest;
    std::int32_t highest;

    bool Holds(std::int64_t value) const { return value >= lowest && value <= highest; }
    std::string Text() const;  // "-1 to 5"
};

WholeNumberRange WholeNumberRangeOf(const calc::CalcInputField& field);

}  // namespace reporttool
