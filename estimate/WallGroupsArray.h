#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/WallGroup.h"

namespace estimate {

// The wall groups of a version 2 estimate file, an array under "groups",
// one object a group, in the estimate's order:
//   "groups": [{"name": "Наружные стены", "kind": "outline", "floor": 1,
//               "building_length_m": "10", ..., "mesh_interval_index": 5,
//               "gable_shape": "triangle", "gable_top_width_m": "0",
//               "gable_break_height_m": "0", "ring_beam": true}, ...]
// Each object holds every key of its kind and no other: the name (1 to 100
// characters, no control character, unique in the estimate), the kind
// ("outline" or "walls"), the floor (1 to 99), the inputs under their input
// names (a walls group "wall_length_m" and "wall_height_m" in place of the
// building's length, width, corner height, total wall area and its check
// box), the gable shape ("triangle", "trapezoid" or "mansard") with its top
// width and break height as typed, and for an outline group its ring beam
// (true or false). Inputs are read as an estimate file's are
// (EstimateFileRules).

inline constexpr const char* GroupsKey = "groups";
inline constexpr std::size_t MaxWallGroups = 1000;
inline constexpr std::size_t MaxGroupNameCharacters = 100;
inline constexpr std::int32_t LowestFloor = 1;
inline constexpr std::int32_t HighestFloor = 99;

// The groups of an estimate's object, which holds "groups"; throws an
// InputRefusal naming the group by its index (and its name once read) and
// saying what is wrong.
std::vector<calc::WallGroup> ReadWallGroups(const nlohmann::json& estimate);

// The array as a file keeps it: each group's keys in the order above.
nlohmann::ordered_json WallGroupsArray(const std::vector<calc::WallGroup>& groups);

}  // namespace estimate
