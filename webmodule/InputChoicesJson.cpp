#include "InputChoicesJson.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "calc/BlockCatalogue.h"
#include "calc/CalcInput.h"
#include "calc/CalcInputFields.h"
#include "calc/InputChoices.h"
#include "calc/OpeningPresets.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "reporttool/InputError.h"
#include "reporttool/JsonLineInput.h"

namespace webmodule {

namespace {

using nlohmann::json;

json Blocks() {
    json blocks = json::array();
    for (const calc::BlockCatalogueEntry& block : calc::BlockCatalogue)
        blocks.push_back({{"caption", calc::BlockCaption(block)},
                          {"density", block.density},
                          {"length", block.length},
                          {"width", block.width},
                          {"height", block.height},
                          {"weight", block.weight},
                          {"price", block.price}});
    return blocks;
}

template <class Presets, class CaptionOf>
json Openings(const Presets& presets, CaptionOf captionOf) {
    json openings = json::array();
    for (const calc::OpeningPreset& preset : presets)
        openings.push_back({{"caption", captionOf(preset)}, {"width", preset.width}, {"height", preset.height}});
    return openings;
}

template <class Items>
json ListItems(const Items& items) {
    json list = json::array();
    for (const char* item : items) list.push_back(item);
    return list;
}

json InputValues(const calc::CalcInput& input) {
    json values = json::object();
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit([&](auto member) { values[field.controlName] = input.*member; }, field.member);
    return values;
}

}  // namespace

std::string InputChoicesJson() {
    const json choices = {
        {"blocks", Blocks()},
        {"windows", Openings(calc::WindowPresets, calc::WindowPresetCaption)},
        {"doors", Openings(calc::DoorPresets, calc::DoorPresetCaption)},
        {"wall_thickness", ListItems(calc::WallThicknessItems)},
        {"mortar_joint", ListItems(calc::SolutionThicknessItems)},
        {"mesh", ListItems(calc::MasonrymeshItems)},
        {"start", InputValues(calc::CalcInput{})},
        {"count_min", calc::CountMin},
        {"count_max", calc::CountMax},
    };
    return choices.dump();
}

std::string ReadEstimateFileJson(std::string_view fileText) {
    try {
        return json{{"inputs", InputValues(calc::EstimateFile::Read(fileText).input)}}.dump();
    } catch (const calc::EstimateFileError& error) {
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::string WriteEstimateFileJson(std::string_view inputLine, std::string_view openedFile) {
    try {
        // The page shows the inputs alone: the other settings of the file it
        // opened are written back as they were, not reset.
        calc::Estimate estimate = openedFile.empty() ? calc::Estimate{} : calc::EstimateFile::Read(openedFile);
        estimate.input = reporttool::ReadJsonLineInput(inputLine);
        return json{{"file", calc::EstimateFile::Write(estimate)}}.dump();
    } catch (const std::runtime_error& error) {
        return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

}  // namespace webmodule
