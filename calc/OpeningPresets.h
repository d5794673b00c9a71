#pragma once

#include <array>
#include <string>

namespace calc {

// A standard opening size offered by the window and door lists: the texts
// written into the opening's width and height fields, in metres, with the
// decimal point and trailing zeros kept. A window also names its sashes.
struct OpeningPreset {
    const char* width;
    const char* height;
    const char* sashes = "";
};

// Entry k-1 belongs to item k of the window size list (item 0 is
// "Свои размеры"). Entries 1 and 3 differ only in their sashes.
inline constexpr std::array<OpeningPreset, 6> WindowPresets = {{
    {"1.15", "1.90", "Одностворчатые"},
    {"0.85", "1.15", "Одностворчатые"},
    {"1.15", "1.90", "Двустворчатые"},
    {"1.30", "2.20", "Двустворчатые"},
    {"1.50", "1.90", "Двустворчатые"},
    {"2.40", "2.10", "Трехстворчатые"},
}};

// Entry k-1 belongs to item k of the door size list (item 0 is
// "Свои размеры").
inline constexpr std::array<OpeningPreset, 3> DoorPresets = {{
    {"0.6", "2"},
    {"0.7", "2"},
    {"0.8", "2"},
}};

namespace detail {

inline std::string WithDecimalComma(std::string number) {
    for (char& c : number)
        if (c == '.') c = ',';
    return number;
}

}  // namespace detail

// A window list item: the sizes with a decimal comma, joined by the Cyrillic
// letter "х", then the unit and the sashes ("1,15 х 1,90 м Одностворчатые").
inline std::string WindowPresetCaption(const OpeningPreset& preset) {
    return detail::WithDecimalComma(preset.width) + " х " + detail::WithDecimalComma(preset.height) +
           " м " + preset.sashes;
}

// A door list item: the sizes as the fields get them, joined by the Latin
// letter "x" ("0.6 x 2").
inline std::string DoorPresetCaption(const OpeningPreset& preset) {
    return std::string(preset.width) + " x " + preset.height;
}

}  // namespace calc
