#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace estimate {

// Deeper nesting is refused: no input takes an array or object, and the
// bound keeps the parser's work small.
inline constexpr std::size_t MaxJsonNesting = 64;

// The JSON object a text holds, read alike for every reader of inputs (an
// estimate file, a JSON line of the report tool). Throws an InputRefusal for
// a NUL byte (which the parser would take for the end of the text), text
// that is not valid JSON in UTF-8 or holds more than the object, a number
// beyond the range of a double or too small for one (which the parser would
// silently read as 0), arrays and objects nested more than MaxJsonNesting deep, anything
// but an object, and a key that an object holds twice (of which the parsed
// object would silently keep one value). A UTF-8 byte-order mark at the
// start is skipped.
// Values are kept two levels deep: the object's members, and those of an
// object or array among them (an estimate file's "order"); an array or
// object deeper down is kept empty, since no input or setting takes one,
// but for the objects of a "groups" array at the top level (an estimate
// file's wall groups), whose members are kept as well.
nlohmann::json ReadJsonObject(std::string_view text);

}  // namespace estimate
