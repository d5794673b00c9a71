#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "calc/Estimate.h"

namespace estimate {

// An estimate kept as a file: one UTF-8 JSON object holding a format marker,
// a version, every one of the 28 inputs under its input name (see
// CalcInputFields), texts exactly as typed, check boxes as booleans, counts
// and the mesh item index as integers, and the order settings as an object
// under "order", each under its name (see OrderSettingFields):
//   {"format": "blockcalc-estimate", "version": 1, "building_length_m": "7", ...,
//    "order": {"reserve_percent": 5.0, "blocks_per_pallet": null, ...}}
// Reading accepts only what the window can show: every input present, each
// of its kind, counts within the count field's range, list texts and the mesh
// index among the lists' items, order settings within their boxes' ranges,
// no other key and no key twice, no control character in a text and no
// number too small for a double. A file without "order" (as written before
// the order settings were kept) has the settings' start values. The
// heat-protection settings follow under "thermal" (see ThermalObject.h)
// when they differ from their start values; a file without the object has
// the start values.
class EstimateFile {
public:
    static constexpr std::string_view FormatMarker = "blockcalc-estimate";
    static constexpr int Version = 1;
    static constexpr std::string_view Extension = ".blockcalc";
    static constexpr std::string_view MimeType = "application/x-blockcalc-estimate";
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // The file's text: the object with two-space indentation, the marker
    // and version first, then the inputs in the window's order, then every
    // order setting, and a final line feed. Throws an EstimateFileError when
    // the result could not be read back (a text that is not UTF-8, a count
    // or a setting out of range).
    static std::string Write(const calc::Estimate& estimate);

    // The estimate described by a file's text, read as ReadJsonObject and
    // InputValueReader read it (EstimateFileRules); throws an
    // EstimateFileError saying what is wrong.
    static calc::Estimate Read(std::string_view text);

    // The estimate described by a file's object, as read by ReadJsonObject
    // (a JSON line holding one); throws an InputRefusal saying what is wrong.
    static calc::Estimate FromObject(const nlohmann::json& object);

    // Reads the file at path, then its text as Read() does; throws an
    // EstimateFileError when the file cannot be read, is not a regular file
    // (a FIFO, a device: refused without waiting on it) or is too large.
    static calc::Estimate Load(const std::filesystem::path& path);
};

}  // namespace estimate
