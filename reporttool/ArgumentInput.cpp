#include "ArgumentInput.h"

#include <string>

#include "InputError.h"
#include "estimate/InputValueReader.h"

namespace reporttool {

calc::CalcInput ReadArgumentInput(std::span<const std::string_view> arguments, calc::OrderSettings* order) {
    calc::CalcInput input;
    calc::InputValueReader reader(calc::ArgumentRules);
    for (std::string_view argument : arguments) {
        const auto equals = argument.find('=');
        if (equals == std::string_view::npos)
            throw InputError("argument " + Quoted(argument) + " is not FIELD=VALUE");
        reader.SetInputOrSetting(input, order, argument.substr(0, equals), argument.substr(equals + 1));
    }
    return input;
}

}  // namespace reporttool
