#pragma once

#include <string>
#include <string_view>

namespace webmodule {

// What the page hands over: the estimate's link and its QR code, and the
// estimate's one document (the смета) that its print style sheet lays out.

// The link fragment (without '#') holding an estimate file's text:
// {"fragment": "..."}, or {"error": "reason"}.
std::string LinkFragmentJson(std::string_view fileText);

// The estimate file's text a link's fragment holds, before the file is read:
// {"file": "text"}, or {"error": "reason"} for a damaged, truncated,
// oversized or foreign fragment.
std::string LinkFileJson(std::string_view fragment);

// A link's QR code as an SVG document: {"svg": "..."}, or {"refusal":
// "reason"} when the link is too long for a QR code.
std::string LinkQrJson(std::string_view link);

// The estimate's document for {"file": file text, "name": the estimate's
// name, "date": the date to print}: {"name", "title": [lines], "sections":
// [{"heading", "lines": [...]}]} (calc::EstimateSheet), or {"error"}.
std::string EstimateSheetJson(std::string_view request);

}  // namespace webmodule
