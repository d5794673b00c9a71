#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "CalcInput.h"

namespace calc {

// An estimate kept as a file: one UTF-8 JSON object holding a format marker,
// a version and every one of the 28 inputs under its input name (see
// CalcInputFields), texts exactly as typed, check boxes as booleans, counts
// and the mesh item index as integers:
//   {"format": "blockcalc-estimate", "version": 1, "building_length_m": "7", ...}
// Reading accepts only what the window can show: every input present, each
// of its kind, counts within the count field's range, list texts and the mesh
// index among the lists' items, no other key and no key twice.
class EstimateFile {
public:
    static constexpr std::string_view FormatMarker = "blockcalc-estimate";
    static constexpr int Version = 1;
    static constexpr std::string_view Extension = ".blockcalc";
    static constexpr std::string_view MimeType = "application/x-blockcalc-estimate";
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    // The most a window field holds, in UTF-16 units.
    static constexpr std::size_t MaxTextUnits = 32767;

    // The file's text: the object with two-space indentation, the marker
    // and version first, then the inputs in the window's order, and a final
    // line feed. Throws an EstimateFileError when the result could not be
    // read back (a text that is not UTF-8, a count out of range).
    static std::string Write(const CalcInput& input);

    // The input described by a file's text; throws an EstimateFileError
    // saying what is wrong.
    static CalcInput Read(std::string_view text);

    // Reads the file at path, then its text as Read() does; throws an
    // EstimateFileError when the file cannot be read or is too large.
    static CalcInput Load(const std::filesystem::path& path);
};

}  // namespace calc
