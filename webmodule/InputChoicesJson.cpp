#include "InputChoicesJson.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "calc/BlockCatalogue.h"
#include "calc/CalcInput.h"
#include "calc/CalcInputFields.h"
#include "calc/InputChoices.h"
#include "calc/OpeningPresets.h"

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

json StartValues() {
    const calc::CalcInput start;
    json values = json::object();
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit([&](auto member) { values[field.controlName] = start.*member; }, field.member);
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
        {"start", StartValues()},
        {"count_min", calc::CountMin},
        {"count_max", calc::CountMax},
    };
    return choices.dump();
}

}  // namespace webmodule
