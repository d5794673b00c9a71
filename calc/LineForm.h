#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calc {

// What a numeric report line prints around its numbers, and the stable
// English name of each number, in snake_case and ending in its unit, under
// which scripts and spreadsheets find it.
struct LineForm {
    std::string_view label;                 // as printed, with its trailing space
    std::array<std::string_view, 3> names;  // one per number, in print order; unused ones empty
    std::string_view unit;                  // as printed, with its leading space

    std::size_t NumberCount() const {
        std::size_t count = 0;
        while (count < names.size() && !names[count].empty()) ++count;
        return count;
    }
};

// Several numbers in one line are joined by this letter (the Cyrillic "х").
inline constexpr std::string_view NumberSeparator = "х";

}  // namespace calc
