#pragma once

#include <string>

namespace services {

// The version text of the running executable: the file version of its first
// translation, else its product name, else the empty text. Read anew on
// every call; never fails.
std::string ReadVersionText();

}  // namespace services
