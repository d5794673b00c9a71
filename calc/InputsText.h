#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "WallGroup.h"

namespace calc {

// What a document says for a total area given in place of sizes: the form's
// check box asks for it ("Ввести общую площадь"), a document states it.
inline constexpr std::string_view TotalAreaLineCaption = "Общая площадь";

// The words a document gives a check box's state.
inline constexpr std::string_view YesWord = "да";
inline constexpr std::string_view NoWord = "нет";

// A group's inputs as typed, the assumptions its report stands on: its kind,
// then each section of the form under its caption, one line
// "  Caption: value unit" per input the calculation reads (a walls group's
// length and height in place of the outline's sizes; a counted section's
// count alone while it is not above 0; a total area in place of the sizes
// it stands for), the gables' shape with the sizes that shape takes, and an
// outline group's ring beam. Captions and units are the form's own.
std::vector<std::string> GroupInputLines(const WallGroup& group);

}  // namespace calc
