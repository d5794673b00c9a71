#pragma once

#include <cstdint>
#include <string>

#include "BlockCatalogue.h"

namespace calc {

// The window's values as the calculation reads them: one field per input
// control, named as the control. Texts are kept exactly as typed; counts are
// the whole-number value of a count field (not clamped); check boxes are their
// check state; ComboBox_Masonrymesh is the selected item index.
// Each field starts at the value the window shows when it opens: the block
// fields those of the first catalogue block, which the block list selects.
struct CalcInput {
    std::string Edit_b = "7";
    std::string Edit_a = "8";
    std::string Edit_h = "3";
    std::string Edit_S = "0";
    bool CheckBox_S = false;

    std::int32_t CSpinEdit_FrontCount = 0;
    std::string Edit_FrontWidth = "0";
    std::string Edit_FrontLong = "0";
    std::string Edit_FrontS = "0";
    bool CheckBox_FrontS = false;

    std::int32_t CSpinEdit_WindowCount = 0;
    std::string Edit_WindowHeight = "0";
    std::string Edit_WindowWidth = "0";
    std::string Edit_WindowS = "0";
    bool CheckBox_WindowS = false;

    std::int32_t CSpinEdit_DoorCount = 0;
    std::string Edit_DoorHeight = "0";
    std::string Edit_DoorWidth = "0";
    std::string Edit_DoorS = "0";
    bool CheckBox_DoorS = false;

    std::string ComboBox_WallThickness = "0,5";
    std::string ComboBox_SolutionThickness = "10";
    std::string Edit_BrickLong = BlockCatalogue[0].length;
    std::string Edit_BrickWidth = BlockCatalogue[0].width;
    std::string Edit_BrickHeight = BlockCatalogue[0].height;
    std::string Edit_BrickWeight = BlockCatalogue[0].weight;
    std::string Edit_BrickPrice = BlockCatalogue[0].price;
    std::int32_t ComboBox_Masonrymesh = 5;

    bool operator==(const CalcInput&) const = default;
};

}  // namespace calc
