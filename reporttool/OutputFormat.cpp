/*
 * Separates the output format from the other command-line arguments in one pass, turning its name
 * into an enum value through a table. Both spellings of the option share that lookup. The
 * remaining arguments are views of the caller's text, which must outlive the result.
 */
#include "OutputFormat.h"

#include <string>

#include "InputError.h"

namespace reporttool {

namespace {

constexpr std::string_view Option = "--format";

struct FormatName {
    std::string_view name;
    OutputFormat format;
};

constexpr FormatName FormatNames[] = {
    {"text", OutputFormat::Text},
    {"json", OutputFormat::Json},
    {"csv", OutputFormat::Csv},
};

OutputFormat ReadFormatName(std::string_view name) {
    for (const FormatName& known : FormatNames)
        if (known.name == name) return known.format;
    throw InputError("unknown format " + Quoted(name) + " (text, json or csv)");
}

}  // namespace

FormatChoice TakeFormatOption(std::span<const std::string_view> arguments) {
    FormatChoice choice;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == Option) {
            if (i + 1 == arguments.size()) throw InputError("--format needs a name: text, json or csv");
            // The index moves on to the name, so the name is consumed here even if it looks like
            // an option itself.
            choice.format = ReadFormatName(arguments[++i]);
        } else if (argument.starts_with(Option) && argument.substr(Option.size()).starts_with('=')) {
            // The equals sign must follow directly: --formats=csv goes to the other arguments,
            // while --format= gives an empty name, which the table refuses.
            choice.format = ReadFormatName(argument.substr(Option.size() + 1));
        } else {
            choice.otherArguments.push_back(argument);
        }
    }
    return choice;
}

}  // namespace reporttool
