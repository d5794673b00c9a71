#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// A count field's text read as the window and the page read it: the whole
// text as a signed 32-bit integer, that is leading spaces, an optional sign,
// then decimal digits, or hexadecimal ones (either case) after a prefix "$",
// "0x" or "x" (either case), up to the end. Anything else, a number beyond 32
// bits included, is no count: the field then shows CountMin instead. The
// text is UTF-8; a character outside ASCII is never part of a count.
std::optional<std::int32_t> ReadCountText(std::string_view text);

}  // namespace calc
