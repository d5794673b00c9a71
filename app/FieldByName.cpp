/*
 * Looks a field up in calc::CalcInputFields by either of its two names, matched exactly; the first
 * match wins, and the reference returned points into that table.
 */
#include "FieldByName.h"

#include <algorithm>

#include "InputError.h"

namespace reporttool {

const calc::CalcInputField& FieldByName(std::string_view name) {
    const auto found = std::ranges::find_if(calc::CalcInputFields, [name](const calc::CalcInputField& field) {
        return field.inputName == name || field.controlName == name;
    });
    if (found == calc::CalcInputFields.end())
        throw InputError("unknown field " + Quoted(name));
    return *found;
}

}  // namespace reporttool
