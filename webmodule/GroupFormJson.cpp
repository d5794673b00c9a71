/*
 * Gathers what a form needs for a wall group's own fields: captions, choices, limits, fault texts
 * and the objects a new group starts from. GroupFormJson puts the single captions and limits in
 * directly and calls a helper for each table. The start objects come from the estimate's own group
 * writer, so their keys and values are those the writer gives. Controls and inputs are matched
 * through calc::CalcInputFields.
 */
#include "GroupFormJson.h"

#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcInputFields.h"
#include "calc/WallGroupFields.h"
#include "estimate/WallGroupsArray.h"

namespace webmodule {

namespace {

using nlohmann::json;

json Texts(const auto& texts) {
    json rows = json::array();
    for (const calc::WallGroupText& text : texts)
        rows.push_back({{"key", text.key}, {"caption", text.caption}, {"unit", text.unit}});
    return rows;
}

json Kinds() {
    json kinds = json::array();
    for (const calc::WallGroupKindCaption& kind : calc::WallGroupKindCaptions)
        kinds.push_back({{"name", calc::KindName(kind.kind)}, {"caption", kind.caption}});
    return kinds;
}

json GableShapes() {
    json shapes = json::array();
    for (const calc::GableShapeName& shape : calc::GableShapeNames)
        shapes.push_back({{"name", shape.name}, {"caption", shape.caption}});
    return shapes;
}

json InputNames() {
    // Keyed by control name, so if two rows shared a control, the later row's input name would
    // replace the earlier one.
    json names = json::object();
    for (const calc::CalcInputField& field : calc::CalcInputFields) names[field.controlName] = field.inputName;
    return names;
}

json OutlineControls() {
    json controls = json::array();
    // The fields form the outer loop, so the controls come in the order of the fields and not of
    // OutlineInputNames; a name there that matches no field adds nothing.
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        for (std::string_view name : calc::OutlineInputNames)
            if (field.inputName == name) controls.push_back(field.controlName);
    return controls;
}

json Starts() {
    // Only the second group gets a kind. The first stays as constructed and is handed out as
    // "outline", so this relies on the kind a new WallGroup has by default.
    std::vector<calc::WallGroup> groups(2);
    groups.back().kind = calc::WallGroupKind::Walls;
    // Going through text gives a plain json value whichever json type the writer returns; the
    // array keeps the order of the groups, which the two at() calls below count on.
    const json starts = json::parse(estimate::WallGroupsArray(groups).dump());
    return {{"outline", starts.at(0)}, {"walls", starts.at(1)}};
}

// The faults of a name, the longest name's characters filled in; {} in
// "taken" stands for the name typed.
json NameFaults() {
    std::string length(calc::GroupNameLengthFault);
    // The caption must hold "{}": without it find gives npos and replace throws std::out_of_range.
    // Only the first "{}" is filled in.
    length.replace(length.find("{}"), 2, std::to_string(estimate::MaxGroupNameCharacters));
    return {{"length", length}, {"taken", calc::GroupNameTakenFault}};
}

}  // namespace

json GroupFormJson() {
    return {
        {"captions",
         {{"name", calc::GroupNameCaption},
          {"floor", calc::GroupFloorCaption},
          {"kind", calc::GroupKindCaption},
          {"gable_shape", calc::GableShapeCaption},
          {"ring_beam", calc::RingBeamCaption}}},
        {"kinds", Kinds()},
        {"gable_shapes", GableShapes()},
        {"walls_texts", Texts(calc::WallsTexts)},
        {"gable_texts", Texts(calc::GableTexts)},
        {"outline_controls", OutlineControls()},
        {"input_names", InputNames()},
        {"starts", Starts()},
        {"lowest_floor", estimate::LowestFloor},
        {"highest_floor", estimate::HighestFloor},
        {"name_characters", estimate::MaxGroupNameCharacters},
        {"name_faults", NameFaults()},
    };
}

}  // namespace webmodule
