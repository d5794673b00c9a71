#include "FieldByName.h"

#include <algorithm>
#include <string>

#include "InputError.h"

namespace reporttool {

const calc::CalcInputField& FieldByName(std::string_view name) {
    const auto found = std::ranges::find_if(
        calc::CalcInputFields, [name](const calc::CalcInputField& field) { return field.controlName == name; });
    if (found == calc::CalcInputFields.end())
        throw InputError("unknown field \"" + std::string(name) + "\"");
    return *found;
}

}  // namespace reporttool
