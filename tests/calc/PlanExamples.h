#pragma once

#include "calc/OrderSettings.h"
#include "calc/WallGroup.h"

// The groups the plan's and the drawing's tests are worked by hand for.
namespace plan_examples {

// 625 x 300 x 250 blocks on a 10 mm joint, one layer (0.5 block thick, so
// the wall is 300 mm), mesh every 6th course.
inline calc::WallGroup WithBlocks(calc::WallGroup group, const char* width = "300") {
    group.input.Edit_BrickLong = "625";
    group.input.Edit_BrickWidth = width;
    group.input.Edit_BrickHeight = "250";
    group.input.ComboBox_SolutionThickness = "10";
    group.input.ComboBox_WallThickness = "0,5";
    group.input.ComboBox_Masonrymesh = 5;
    return group;
}

// A 6 x 4 m outline of those blocks.
inline calc::WallGroup SmallHouse(const char* height = "0.8") {
    calc::WallGroup group;
    group.input.Edit_b = "6";
    group.input.Edit_a = "4";
    group.input.Edit_h = height;
    return WithBlocks(group);
}

// A partition 3 m long and 2.8 m high of 625 x 100 x 250 blocks with a door
// 0.9 x 2.1 m.
inline calc::WallGroup PartitionWithADoor() {
    calc::WallGroup group;
    group.kind = calc::WallGroupKind::Walls;
    group.wallLength = "3";
    group.wallHeight = "2.8";
    group = WithBlocks(group, "100");
    group.input.CSpinEdit_DoorCount = 1;
    group.input.Edit_DoorHeight = "2.1";
    group.input.Edit_DoorWidth = "0.9";
    return group;
}

inline calc::OrderSettings NoRingBeam() {
    calc::OrderSettings order;
    order.ringBeam = false;
    return order;
}

}  // namespace plan_examples
