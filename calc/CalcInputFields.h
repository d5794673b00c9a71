#pragma once

#include <array>
#include <cstdint>
#include <string>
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

// Every field of CalcInput, in the order the window reads its controls.
inline const std::array<CalcInputField, 28> CalcInputFields = {{
    {"Edit_b", &CalcInput::Edit_b},
    {"Edit_a", &CalcInput::Edit_a},
    {"Edit_h", &CalcInput::Edit_h},
    {"Edit_S", &CalcInput::Edit_S},
    {"CheckBox_S", &CalcInput::CheckBox_S},
    {"CSpinEdit_FrontCount", &CalcInput::CSpinEdit_FrontCount},
    {"Edit_FrontWidth", &CalcInput::Edit_FrontWidth},
    {"Edit_FrontLong", &CalcInput::Edit_FrontLong},
    {"Edit_FrontS", &CalcInput::Edit_FrontS},
    {"CheckBox_FrontS", &CalcInput::CheckBox_FrontS},
    {"CSpinEdit_WindowCount", &CalcInput::CSpinEdit_WindowCount},
    {"Edit_WindowHeight", &CalcInput::Edit_WindowHeight},
    {"Edit_WindowWidth", &CalcInput::Edit_WindowWidth},
    {"Edit_WindowS", &CalcInput::Edit_WindowS},
    {"CheckBox_WindowS", &CalcInput::CheckBox_WindowS},
    {"CSpinEdit_DoorCount", &CalcInput::CSpinEdit_DoorCount},
    {"Edit_DoorHeight", &CalcInput::Edit_DoorHeight},
    {"Edit_DoorWidth", &CalcInput::Edit_DoorWidth},
    {"Edit_DoorS", &CalcInput::Edit_DoorS},
    {"CheckBox_DoorS", &CalcInput::CheckBox_DoorS},
    {"ComboBox_WallThickness", &CalcInput::ComboBox_WallThickness},
    {"ComboBox_SolutionThickness", &CalcInput::ComboBox_SolutionThickness},
    {"Edit_BrickLong", &CalcInput::Edit_BrickLong},
    {"Edit_BrickWidth", &CalcInput::Edit_BrickWidth},
    {"Edit_BrickHeight", &CalcInput::Edit_BrickHeight},
    {"Edit_BrickWeight", &CalcInput::Edit_BrickWeight},
    {"Edit_BrickPrice", &CalcInput::Edit_BrickPrice},
    {"ComboBox_Masonrymesh", &CalcInput::ComboBox_Masonrymesh},
}};

}  // namespace calc
