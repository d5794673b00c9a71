#pragma once

#include <nlohmann/json.hpp>

namespace webmodule {

// What the page shows of a wall group beside the window's form, for
// the page's choices (#Choices):
//   "captions": {"name", "floor", "kind", "gable_shape", "ring_beam"},
//   "kinds": [{"name", "caption"}], "gable_shapes": [{"name", "caption"}],
//   "walls_texts", "gable_texts": [{"key", "caption", "unit"}],
//   "outline_controls": the form's controls a walls group does not read,
//   "input_names": {control name: the input's name in a file},
//   "starts": {"outline": group, "walls": group}, the objects of a version 2
//   file a new group of each kind starts from,
//   "lowest_floor", "highest_floor", "name_characters",
//   "name_faults": {"length", "taken" ({} the name typed)}, what the form
//   says of a name the group may not have.
nlohmann::json GroupFormJson();

}  // namespace webmodule
