#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "CalcInput.h"

namespace calc {

// One CalcInput field: its name (the control's name) and where it lives.
// Texts are strings, check boxes booleans; counts and the list index are
// both whole numbers.
struct CalcInputField {
    using Member = std::variant<std::string CalcInput::*, std::int32_t CalcInput::*, bool CalcInput::*>;
    const char* name;
    Member member;
};

// A field's name and member, from the one spelling of its name.
#define BLOCKCALC_INPUT_FIELD(name) {#name, &CalcInput::name}

// Every field of CalcInput, in the order the window reads its controls.
inline const std::array<CalcInputField, 28> CalcInputFields = {{
    BLOCKCALC_INPUT_FIELD(Edit_b),
    BLOCKCALC_INPUT_FIELD(Edit_a),
    BLOCKCALC_INPUT_FIELD(Edit_h),
    BLOCKCALC_INPUT_FIELD(Edit_S),
    BLOCKCALC_INPUT_FIELD(CheckBox_S),
    BLOCKCALC_INPUT_FIELD(CSpinEdit_FrontCount),
    BLOCKCALC_INPUT_FIELD(Edit_FrontWidth),
    BLOCKCALC_INPUT_FIELD(Edit_FrontLong),
    BLOCKCALC_INPUT_FIELD(Edit_FrontS),
    BLOCKCALC_INPUT_FIELD(CheckBox_FrontS),
    BLOCKCALC_INPUT_FIELD(CSpinEdit_WindowCount),
    BLOCKCALC_INPUT_FIELD(Edit_WindowHeight),
    BLOCKCALC_INPUT_FIELD(Edit_WindowWidth),
    BLOCKCALC_INPUT_FIELD(Edit_WindowS),
    BLOCKCALC_INPUT_FIELD(CheckBox_WindowS),
    BLOCKCALC_INPUT_FIELD(CSpinEdit_DoorCount),
    BLOCKCALC_INPUT_FIELD(Edit_DoorHeight),
    BLOCKCALC_INPUT_FIELD(Edit_DoorWidth),
    BLOCKCALC_INPUT_FIELD(Edit_DoorS),
    BLOCKCALC_INPUT_FIELD(CheckBox_DoorS),
    BLOCKCALC_INPUT_FIELD(ComboBox_WallThickness),
    BLOCKCALC_INPUT_FIELD(ComboBox_SolutionThickness),
    BLOCKCALC_INPUT_FIELD(Edit_BrickLong),
    BLOCKCALC_INPUT_FIELD(Edit_BrickWidth),
    BLOCKCALC_INPUT_FIELD(Edit_BrickHeight),
    BLOCKCALC_INPUT_FIELD(Edit_BrickWeight),
    BLOCKCALC_INPUT_FIELD(Edit_BrickPrice),
    BLOCKCALC_INPUT_FIELD(ComboBox_Masonrymesh),
}};

#undef BLOCKCALC_INPUT_FIELD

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
