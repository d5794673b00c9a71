#include "CheckedWrite.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "StreamError.h"

namespace reporttool {

// The stream keeps only a state bit; errno still holds the reason the last
// write(2) gave, so it is cleared first to tell a system error from none.
void WriteAndFlush(std::ostream& out, std::string_view text) {
    errno = 0;
    out << text << std::flush;
    if (out) return;
    const int reason = errno;
    std::string message = "cannot write standard output";
    if (reason != 0) message += std::string(": ") + std::strerror(reason);
    throw StreamError(message);
}

}  // namespace reporttool
