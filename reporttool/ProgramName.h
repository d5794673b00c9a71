#pragma once

#include <string_view>

namespace reporttool {

// The name the report tool's messages on standard error start with.
constexpr std::string_view ProgramName = "blockcalc-report";

}  // namespace reporttool
