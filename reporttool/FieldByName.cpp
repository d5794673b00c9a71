/*
 * Finds a field in the calc table by either of its two names, and tells from the CalcInput member
 * behind a field which whole numbers it may hold.
 */
#include "FieldByName.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <variant>

#include "calc/InputChoices.h"

#include "InputError.h"

namespace reporttool {

const calc::CalcInputField& FieldByName(std::string_view name) {
    const auto found = std::find_if(calc::CalcInputFields.begin(), calc::CalcInputFields.end(), [name](const calc::CalcInputField& field) {
        return field.inputName == name || field.controlName == name;
    });
    if (found == calc::CalcInputFields.end())
        throw InputError("unknown field " + Quoted(name));
    return *found;
}

std::string WholeNumberRange::Text() const { return std::to_string(lowest) + " to " + std::to_string(highest); }

WholeNumberRange WholeNumberRangeOf(const calc::CalcInputField& field) {
    // get_if gives null when the field's member is not a 32-bit integer; such a field falls
    // through to the full range, as the counts do.
    const auto* member = std::get_if<std::int32_t calc::CalcInput::*>(&field.member);
    // A list of six items gives -1 to 5.
    if (member && *member == &calc::CalcInput::ComboBox_Masonrymesh)
        return {-1, static_cast<std::int32_t>(std::ssize(calc::MasonrymeshItems) - 1)};
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
}

}  // namespace reporttool
