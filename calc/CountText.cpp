/*
 * Turns the text of a count field into a signed 32-bit number in one pass from the left.
 * ReadCountText takes spaces, sign and hexadecimal prefix off its view in that order, then adds up
 * the remaining characters through DigitValue. The first character that is no digit of the base
 * ends the reading without a result.
 */
#include "CountText.h"

#include <array>
#include <limits>

namespace calc {

namespace {

// The base doubles as the mark for no digit: a character outside the three ranges fails the same
// test as a digit too large, such as 'a' (10) in base 10.
std::optional<int> DigitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    if (value >= base) return std::nullopt;
    return value;
}

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// Takes a hexadecimal prefix off the front of the text; tells whether there
// was one.
bool TakeHexPrefix(std::string_view& text) {
    constexpr std::array<std::string_view, 3> prefixes = {"$", "0x", "x"};
    for (const std::string_view prefix : prefixes) {
        if (StartsWithIgnoringCase(text, prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::int32_t> ReadCountText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The prefix follows the sign: "-$10" is -16, while "$-10" fails at its '-'.
    const int base = TakeHexPrefix(text) ? 16 : 10;
    // Without this a lone sign or prefix would pass the loop and read as 0.
    if (text.empty()) return std::nullopt;

    // The negative limit is one larger, 2147483648, so that the lowest 32-bit value can be read.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t magnitude = 0;
    for (const char c : text) {
        const std::optional<int> digit = DigitValue(c, base);
        if (!digit) return std::nullopt;
        magnitude = magnitude * base + *digit;
        // Checked after each digit, so the 64-bit magnitude can't overflow however long the text
        // is.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace calc
