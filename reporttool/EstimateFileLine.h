#pragma once

#include <string_view>

#include "calc/Estimate.h"

namespace reporttool {

// The keys that make a JSON line an estimate file's object.
inline constexpr std::string_view EstimateFileKeys[] = {"format", "version"};

// The estimate of a JSON line holding an estimate file's object, read and
// refused as the file would be; throws an InputError with the reason.
calc::Estimate ReadEstimateFileLine(std::string_view line);

}  // namespace reporttool
