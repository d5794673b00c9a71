#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/OrderSettings.h"

// The worked example of docs/order.md: walls of 6 x 5 m (perimeter 22 m,
// two joints of 11.7 m stock bars), 0.625 x 0.3 x 0.25 m blocks half a block
// thick (t = 0.3 m), 3 windows 1.5 m wide and 2 doors 0.9 m wide (lintels of
// 2 m and 1.4 m, neither a multiple of the 0.625 m U-block), priced.
inline calc::CalcInput LintelExampleInput() {
    calc::CalcInput input;
    input.Edit_b = "6";
    input.Edit_a = "5";
    input.Edit_BrickWidth = "300";
    input.CSpinEdit_WindowCount = 3;
    input.Edit_WindowWidth = "1.5";
    input.Edit_WindowHeight = "1.4";
    input.CSpinEdit_DoorCount = 2;
    input.Edit_DoorWidth = "0.9";
    input.Edit_DoorHeight = "2.1";
    return input;
}

inline calc::OrderSettings LintelExampleSettings() {
    calc::OrderSettings settings;
    settings.uBlockPrice = 250;
    settings.concretePrice = 6000;
    settings.rebarPrice = 70000;
    return settings;
}

// Worked by hand. Channel (0.3 - 2 x 0.05) x (0.25 - 0.05) = 0.2 x 0.2 =
// 0.04 m2.
// Windows: L = 1.5 + 2 x 0.25 = 2 m, 2 / 0.625 = 3.2 -> 4 U-blocks each;
// doors: L = 1.4 m, 2.24 -> 3 each; 3 x 4 + 2 x 3 = 18 U-blocks.
// Ring beam: 22 / 0.625 = 35.2 -> 36 U-blocks.
// Concrete: 3 x 4 x 0.625 x 0.04 + 2 x 3 x 0.625 x 0.04 + 22 x 0.04 =
// 0.3 + 0.15 + 0.88 = 1.33 m3.
// Rebar: 3 x 2 x 2 + 2 x 2 x 1.4 = 17.6 m over the openings; 22 / 11.7 =
// 1.88 -> 2 joints of 40 x 12 mm = 0.48 m, 4 x (22 + 2 x 0.48) = 91.84 m
// around; 109.44 m, 109.44 x 0.00617 x 12^2 = 97.2352512 -> 97.236 kg.
// Costs: 54 x 250 = 13500; 1.33 x 6000 = 7980; 97.236 x 70000 / 1000 =
// 6806.52; the blocks cost nothing, so the total is 28286.52.
inline const std::vector<std::pair<std::string, std::string>> LintelExampleFigures = {
    {"order_total_rub", "28286.52"},       {"order_lintel_u_blocks", "18"},
    {"order_ring_beam_u_blocks", "36"},    {"order_concrete_m3", "1.33"},
    {"order_rebar_m", "109.44"},           {"order_rebar_kg", "97.236"},
    {"order_u_blocks_cost_rub", "13500"},  {"order_concrete_cost_rub", "7980"},
    {"order_rebar_cost_rub", "6806.52"},
};

// The lintels' and ring beam's lines, between the blocks' lines and the
// total, which ends the list.
inline const std::vector<std::string> LintelExampleLines = {
    "U-блоков на перемычки: 18 шт",
    "U-блоков на армопояс: 36 шт",
    "Бетона в перемычки и армопояс: 1.33 м3",
    "Арматуры: 109.44 м",
    "Вес арматуры: 97.236 кг",
    "Стоимость U-блоков: 13500 р",
    "Стоимость бетона: 7980 р",
    "Стоимость арматуры: 6806.52 р",
};
