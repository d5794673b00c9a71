/*
 * Splits arguments into name and value in the order given and has one reader store each in the
 * input or the optional settings.
 */
#include "ArgumentInput.h"

#include <string>

#include "InputError.h"
#include "estimate/InputValueReader.h"

namespace reporttool {

calc::CalcInput ReadArgumentInput(std::span<const std::string_view> arguments, calc::OrderSettings* order,
                                  calc::ThermalSettings* thermal) {
    calc::CalcInput input;
    estimate::InputValueReader reader(estimate::ArgumentRules);
    for (std::string_view argument : arguments) {
        // Only the first equals sign splits: "a=b=c" gives the name "a" and the value "b=c", and
        // "a=" gives an empty value.
        const auto equals = argument.find('=');
        if (equals == std::string_view::npos)
            throw InputError("argument " + Quoted(argument) + " is not FIELD=VALUE");
        const std::string_view name = argument.substr(0, equals);
        const std::string_view value = argument.substr(equals + 1);
        reader.SetInputOrSetting(input, order, name, value, thermal);
    }
    return input;
}

}  // namespace reporttool
