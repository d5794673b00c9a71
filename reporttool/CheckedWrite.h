#pragma once

#include <ostream>
#include <string_view>

namespace reporttool {

// Writes text and flushes it; throws a StreamError naming the system's reason
// when the stream cannot take it (a full disk, a closed or broken pipe).
void WriteAndFlush(std::ostream& out, std::string_view text);

}  // namespace reporttool
