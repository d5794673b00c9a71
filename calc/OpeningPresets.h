#pragma once

#include <array>

namespace calc {

// Standard opening sizes offered by the window and door lists: the texts
// written into the opening's width and height fields, in metres, with the
// decimal point and trailing zeros kept.
struct OpeningPreset {
    const char* width;
    const char* height;
};

// Entry k-1 belongs to item k of the window size list (item 0 is
// "Свои размеры"). Items 1 and 3 differ only in the number of sashes.
inline constexpr std::array<OpeningPreset, 6> WindowPresets = {{
    {"1.15", "1.90"},
    {"0.85", "1.15"},
    {"1.15", "1.90"},
    {"1.30", "2.20"},
    {"1.50", "1.90"},
    {"2.40", "2.10"},
}};

// Entry k-1 belongs to item k of the door size list (item 0 is
// "Свои размеры").
inline constexpr std::array<OpeningPreset, 3> DoorPresets = {{
    {"0.6", "2"},
    {"0.7", "2"},
    {"0.8", "2"},
}};

}  // namespace calc
