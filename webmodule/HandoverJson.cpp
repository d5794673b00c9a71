/*
 * Answers four requests about an estimate with JSON text: a link fragment from a file's text, the
 * file's text back from a fragment, a link's QR code, and the printable sheet. Each function works
 * from its arguments alone and keeps nothing between calls. Failures thrown as std::exception
 * become an "error" object, except in LinkQrJson, which catches nothing and reports a missing code
 * as a "refusal".
 */
#include "HandoverJson.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "calc/EstimateSheet.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateLink.h"
#include "estimate/LinkQrCode.h"

namespace webmodule {
namespace {

using nlohmann::json;

// The version the window's title page prints too: the project's, given by the build.
constexpr const char* ProgramVersion = BLOCKCALC_VERSION;

// By default dump throws on bytes that are not UTF-8; the replace handler writes U+FFFD for them
// instead. ErrorJson runs inside catch blocks, where such a throw would leave the function with no
// answer. The -1 keeps the output on one line.
std::string Dumped(const json& object) { return object.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string ErrorJson(const std::exception& error) { return Dumped(json{{"error", error.what()}}); }

}  // namespace

std::string LinkFragmentJson(std::string_view fileText) {
    try {
        return Dumped(json{{"fragment", estimate::EstimateLink::Fragment(fileText)}});
    } catch (const std::exception& error) {
        return ErrorJson(error);
    }
}

std::string LinkFileJson(std::string_view fragment) {
    try {
        return Dumped(json{{"file", estimate::EstimateLink::FileText(fragment)}});
    } catch (const std::exception& error) {
        return ErrorJson(error);
    }
}

std::string LinkQrJson(std::string_view link) {
    const std::optional<estimate::LinkQrCode> code = estimate::LinkQrCode::Of(link);
    if (!code) return Dumped(json{{"refusal", estimate::LinkQrCode::TooLongRefusal}});
    return Dumped(json{{"svg", code->Svg()}});
}

std::string EstimateSheetJson(std::string_view request) {
    try {
        // Broken JSON, a missing key or a value that is not a string throws one of nlohmann's
        // exceptions, which derive from std::exception but not from std::runtime_error, so the
        // handler below has to catch the wider type.
        const json object = json::parse(request);
        const calc::Estimate estimate = estimate::EstimateFile::Read(object.at("file").get<std::string>());
        const calc::EstimateSheet sheet = calc::FormEstimateSheet(
            estimate, {.name = object.at("name").get<std::string>(), .date = object.at("date").get<std::string>(),
                       .version = ProgramVersion});
        json sections = json::array();
        for (const calc::SheetSection& section : sheet.sections)
            sections.push_back({{"heading", section.heading}, {"lines", section.lines}});
        return Dumped(json{{"name", sheet.name}, {"title", sheet.titleLines}, {"sections", sections}});
    } catch (const std::exception& error) {
        return ErrorJson(error);
    }
}

}  // namespace webmodule
