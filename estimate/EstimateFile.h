#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "calc/Estimate.h"

namespace estimate {

// An estimate kept as a file: one UTF-8 JSON object holding a format marker,
// a version, the inputs of the estimate's wall groups, the order settings as
// an object under "order", each under its name (see OrderSettingFields), and
// the heat-protection settings under "thermal" (see ThermalObject.h) when
// they differ from their start values, and the masonry plan's settings under
// "plan" (see PlanObject.h) likewise; a file without either object has
// their start values.
// Version 2 holds the groups, in order, as an array under "groups" (see
// WallGroupsArray.h):
//   {"format": "blockcalc-estimate", "version": 2,
//    "groups": [{"name": "Наружные стены", "kind": "outline", "floor": 1, ...}, ...],
//    "order": {...}}
// Version 1, written for an estimate of the one group it can hold (see
// FirstVersionHolds), has that group's 28 inputs at the top under their
// input names (see CalcInputFields):
//   {"format": "blockcalc-estimate", "version": 1, "building_length_m": "7", ...,
//    "order": {"reserve_percent": 5.0, "blocks_per_pallet": null, ...}}
// Texts are kept exactly as typed, check boxes as booleans, counts and the
// mesh item index as integers.
// Reading accepts only what the window can show: every input present, each
// of its kind, counts within the count field's range, list texts and the mesh
// index among the lists' items, order settings within their boxes' ranges,
// no other key and no key twice, no control character in a text and no
// number too small for a double. A file without "order" (as written before
// the order settings were kept) has the settings' start values.
class EstimateFile {
public:
    static constexpr std::string_view FormatMarker = "blockcalc-estimate";
    // The newest version this program reads, which it writes for a house
    // the first version cannot hold.
    static constexpr int Version = 2;
    static constexpr int FirstVersion = 1;
    static constexpr std::string_view Extension = ".blockcalc";
    static constexpr std::string_view MimeType = "application/x-blockcalc-estimate";
    // Holds a house of the most groups (MaxWallGroups), each of the longest
    // name (1.4 MB with the start values and four-byte characters).
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    // Whether the estimate is one group that version 1 can hold: an outline
    // of triangular gables, named FirstGroupName, on floor 1, with its ring
    // beam and the gables' top width and break height at their start values.
    // Such an estimate is written as version 1, as before houses of several
    // groups, so that its file is what it was and older readers open it.
    static bool FirstVersionHolds(const calc::Estimate& estimate);

    // The file's text: the object with two-space indentation, the marker
    // and version first, then the inputs in the window's order (in version
    // 2 the groups, each its name, kind, floor, inputs, gable shape and ring
    // beam), then every order setting, and a final line feed. Throws an
    // EstimateFileError when the result could not be read back (a text that
    // is not UTF-8, a count or a setting out of range, a group's name that
    // is empty or repeated, no group).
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

    // The text of the file at path, read as Load() reads it, not yet read as
    // an estimate; throws an EstimateFileError as Load() does.
    static std::string LoadText(const std::filesystem::path& path);
};

}  // namespace estimate
