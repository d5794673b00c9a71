#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace reporttool {

// How estimates are written. Text is the report's own lines (in batch mode,
// the JSON lines that hold them); json and csv add the named figures.
enum class OutputFormat { Text, Json, Csv };

struct FormatChoice {
    OutputFormat format = OutputFormat::Text;
    std::vector<std::string_view> otherArguments;  // in their order
};

// Takes every "--format NAME" and "--format=NAME" out of the arguments; of
// several, the last counts. NAME is text, json or csv. Throws an InputError
// for a missing or unknown name.
FormatChoice TakeFormatOption(std::span<const std::string_view> arguments);

}  // namespace reporttool
