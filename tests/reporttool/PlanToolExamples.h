#pragma once

#include <string>
#include <vector>

#include "calc/WallGroup.h"
#include "tests/HouseExample.h"

// What the tool's --plan and --drawing tests give it: the 6 x 4 m house of
// the engine's plan tests, 0.8 m high, without ring beam, as arguments and
// as a group.
namespace plan_tool_examples {

inline const std::vector<std::string> SmallHouse = {
    "building_length_m=6", "building_width_m=4",   "corner_height_m=0.8", "block_length_mm=625",
    "block_width_mm=300",  "block_height_mm=250", "mortar_joint_mm=10",  "ring_beam=false"};

inline std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

inline calc::WallGroup SmallHouseGroup() {
    calc::WallGroup group;
    group.input.Edit_b = "6";
    group.input.Edit_a = "4";
    group.input.Edit_h = "0.8";
    Block(group.input, "625", "300", "250", calc::CalcInput{}.Edit_BrickWeight.c_str(),
          calc::CalcInput{}.Edit_BrickPrice.c_str());
    group.input.ComboBox_SolutionThickness = "10";
    return group;
}

}  // namespace plan_tool_examples
