#pragma once

#include <string>
#include <string_view>

#include "estimate/InputRefusal.h"
#include "estimate/InputValueReader.h"

namespace reporttool {

// Input the tool cannot use: an unknown option or field name, a value of the
// wrong kind or a line that is not a JSON object. The message names the
// culprit and fits on one line. The readers of input values refuse with it.
using InputError = estimate::InputRefusal;

// A name or text as an input error quotes it, as every refusal does.
inline std::string Quoted(std::string_view text) { return estimate::InputValueReader::Quoted(text); }

}  // namespace reporttool
