#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "CalcInput.h"

namespace calc {

// One CalcInput field: the name of its window control, the name scripts and
// estimate files give it (English, ending in its unit), what it is for a
// reader of the report tool's help, and where it lives.
// Texts are strings, check boxes booleans; counts and the list index are
// both whole numbers.
struct CalcInputField {
    using Member = std::variant<std::string CalcInput::*, std::int32_t CalcInput::*, bool CalcInput::*>;
    const char* controlName;
    const char* inputName;
    const char* about;  // what the input is, with its unit
    Member member;
};

// A field's names and member, from the one spelling of the control's name.
#define BLOCKCALC_INPUT_FIELD(control, input, about) {#control, #input, about, &CalcInput::control}

// Every field of CalcInput, in the order the window reads its controls.
inline const std::array<CalcInputField, 28> CalcInputFields = {{
    BLOCKCALC_INPUT_FIELD(Edit_b, building_length_m, "length of the building, outside, m"),
    BLOCKCALC_INPUT_FIELD(Edit_a, building_width_m, "width of the building, outside, m"),
    BLOCKCALC_INPUT_FIELD(Edit_h, corner_height_m, "height of the walls at the corners, m"),
    BLOCKCALC_INPUT_FIELD(Edit_S, wall_total_area_m2, "total wall area, m2"),
    BLOCKCALC_INPUT_FIELD(CheckBox_S, walls_by_total_area, "walls given by their total area"),
    BLOCKCALC_INPUT_FIELD(CSpinEdit_FrontCount, gable_count, "number of gables"),
    BLOCKCALC_INPUT_FIELD(Edit_FrontWidth, gable_width_m, "width of one gable, m"),
    BLOCKCALC_INPUT_FIELD(Edit_FrontLong, gable_height_m, "height of one gable, m"),
    BLOCKCALC_INPUT_FIELD(Edit_FrontS, gable_total_area_m2, "total gable area, m2"),
    BLOCKCALC_INPUT_FIELD(CheckBox_FrontS, gables_by_total_area, "gables given by their total area"),
    BLOCKCALC_INPUT_FIELD(CSpinEdit_WindowCount, window_count, "number of windows"),
    BLOCKCALC_INPUT_FIELD(Edit_WindowHeight, window_height_m, "height of one window, m"),
    BLOCKCALC_INPUT_FIELD(Edit_WindowWidth, window_width_m, "width of one window, m"),
    BLOCKCALC_INPUT_FIELD(Edit_WindowS, window_total_area_m2, "total window area, m2"),
    BLOCKCALC_INPUT_FIELD(CheckBox_WindowS, windows_by_total_area, "windows given by their total area"),
    BLOCKCALC_INPUT_FIELD(CSpinEdit_DoorCount, door_count, "number of doors"),
    BLOCKCALC_INPUT_FIELD(Edit_DoorHeight, door_height_m, "height of one door, m"),
    BLOCKCALC_INPUT_FIELD(Edit_DoorWidth, door_width_m, "width of one door, m"),
    BLOCKCALC_INPUT_FIELD(Edit_DoorS, door_total_area_m2, "total door area, m2"),
    BLOCKCALC_INPUT_FIELD(CheckBox_DoorS, doors_by_total_area, "doors given by their total area"),
    BLOCKCALC_INPUT_FIELD(ComboBox_WallThickness, wall_thickness_blocks, "wall thickness, blocks"),
    BLOCKCALC_INPUT_FIELD(ComboBox_SolutionThickness, mortar_joint_mm, "mortar joint, mm"),
    BLOCKCALC_INPUT_FIELD(Edit_BrickLong, block_length_mm, "block length, mm"),
    BLOCKCALC_INPUT_FIELD(Edit_BrickWidth, block_width_mm, "block width, mm"),
    BLOCKCALC_INPUT_FIELD(Edit_BrickHeight, block_height_mm, "block height, mm"),
    BLOCKCALC_INPUT_FIELD(Edit_BrickWeight, block_weight_kg, "weight of one block, kg"),
    BLOCKCALC_INPUT_FIELD(Edit_BrickPrice, block_price_rub, "price of one block, roubles"),
    BLOCKCALC_INPUT_FIELD(ComboBox_Masonrymesh, mesh_interval_index, "masonry mesh interval, item of the list from 0"),
}};

#undef BLOCKCALC_INPUT_FIELD

// What kind of value the field takes: "text", "integer" or "boolean".
inline const char* KindName(const CalcInputField& field) {
    return std::visit(
        [](auto member) {
            using Value = std::remove_reference_t<decltype(CalcInput{}.*member)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return "text";
            else if constexpr (std::is_same_v<Value, bool>)
                return "boolean";
            else
                return "integer";
        },
        field.member);
}

// Sets a field to what the reader for its kind returns: readText() for a
// text, readCheckState() for a check box, readWholeNumber() for a count or
// the list index.
template <class ReadText, class ReadCheckState, class ReadWholeNumber>
void SetField(CalcInput& input, const CalcInputField& field, ReadText readText,
              ReadCheckState readCheckState, ReadWholeNumber readWholeNumber) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(input.*member)>;
            if constexpr (std::is_same_v<Value, std::string>)
                input.*member = readText();
            else if constexpr (std::is_same_v<Value, bool>)
                input.*member = readCheckState();
            else
                input.*member = readWholeNumber();
        },
        field.member);
}

}  // namespace calc
