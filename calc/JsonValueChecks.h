#pragma once

#include <cmath>
#include <limits>
#include <string_view>

namespace calc {

// Checks shared by the readers of JSON values (estimate files and the report
// tool's JSON lines), for what the JSON parser lets through unchanged.

// Whether a UTF-8 text holds a control character: C0 (U+0000 to U+001F)
// other than the tab, DEL or C1 (U+0080 to U+009F). A window field can hold
// a pasted tab, which number reading skips like a space; any other control
// character, a NUL above all, would be read differently by different readers.
inline bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return true;
        // C1 characters are U+0080 to U+009F: C2 80 to C2 9F.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
    }
    return false;
}

// Whether a number written in JSON's decimal form (the parser's own text of
// it) came out below the doubles' normal range although its digits are not
// all zero: "1e-400" is parsed as 0 and "1e-310" loses its digits, as
// silently as "1e400" is refused.
inline bool Underflows(double value, std::string_view written) {
    if (std::fabs(value) >= std::numeric_limits<double>::min()) return false;
    const std::string_view digits = written.substr(0, written.find_first_of("eE"));
    return digits.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace calc
