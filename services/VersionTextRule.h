#pragma once

#include <string>

#include "VersionData.h"

namespace services {

// The key of the string table that belongs to a translation: language and
// code page as eight upper-case hexadecimal digits ("041904E3").
std::string StringTableKey(const VersionTranslation& translation);

// The version text shown to the user: the "FileVersion" string of the first
// translation's table, else its "ProductName" string, else the empty text.
// A string that is present but empty still counts as present.
std::string VersionTextOf(const VersionData& data);

}  // namespace services
