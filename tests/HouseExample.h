#pragma once

// The two-storey house worked by hand in docs/house.md: an outline ground
// floor, partitions as a walls group of another block, and an attic with
// mansard gables.

#include "calc/WallGroup.h"

inline void Block(calc::CalcInput& in, const char* length, const char* width, const char* height,
                  const char* weight, const char* price) {
    in.Edit_BrickLong = length;
    in.Edit_BrickWidth = width;
    in.Edit_BrickHeight = height;
    in.Edit_BrickWeight = weight;
    in.Edit_BrickPrice = price;
}

// Ground floor: outer walls 10 x 8 m, 3 m high, six windows 1.5 x 1.2 m and
// a door 2.1 x 1 m, of blocks 625 x 300 x 250 mm, 28 kg, 200 roubles.
inline calc::WallGroup GroundFloor() {
    calc::WallGroup g;
    g.name = "Первый этаж";
    g.input.Edit_b = "10";
    g.input.Edit_a = "8";
    g.input.Edit_h = "3";
    g.input.CSpinEdit_WindowCount = 6;
    g.input.Edit_WindowHeight = "1,5";
    g.input.Edit_WindowWidth = "1,2";
    g.input.CSpinEdit_DoorCount = 1;
    g.input.Edit_DoorHeight = "2,1";
    g.input.Edit_DoorWidth = "1";
    Block(g.input, "625", "300", "250", "28", "200");
    return g;
}

// Partitions on the ground floor: 20 m of walls 3 m high with three doors
// 2 x 0.9 m, of blocks 600 x 100 x 250 mm, 9 kg, 70 roubles.
inline calc::WallGroup Partitions() {
    calc::WallGroup g;
    g.name = "Перегородки";
    g.kind = calc::WallGroupKind::Walls;
    g.wallLength = "20";
    g.wallHeight = "3";
    g.input.CSpinEdit_DoorCount = 3;
    g.input.Edit_DoorHeight = "2";
    g.input.Edit_DoorWidth = "0,9";
    Block(g.input, "600", "100", "250", "9", "70");
    return g;
}

// The attic: knee walls 1.2 m high on the same outline, two mansard gables
// (base 8 m, break 6 m wide at 2 m, top at 4 m), two windows 1.2 x 1 m, of
// the ground floor's block typed otherwise ("625,0", "28,0").
inline calc::WallGroup Attic() {
    calc::WallGroup g;
    g.name = "Мансарда";
    g.floor = 2;
    g.input.Edit_b = "10";
    g.input.Edit_a = "8";
    g.input.Edit_h = "1,2";
    g.input.CSpinEdit_FrontCount = 2;
    g.input.Edit_FrontWidth = "8";
    g.input.Edit_FrontLong = "4";
    g.gableShape = calc::GableShape::Mansard;
    g.gableTopWidth = "6";
    g.gableBreakHeight = "2";
    g.input.CSpinEdit_WindowCount = 2;
    g.input.Edit_WindowHeight = "1,2";
    g.input.Edit_WindowWidth = "1";
    Block(g.input, "625,0", "300", "250", "28,0", "200");
    return g;
}
