#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services {

// What an executable says about itself: fixed version numbers, string tables
// keyed by language and code page, and the list of translations it offers.
// The first translation names the string table that is shown to the user.

struct FixedVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t patch = 0;
    std::uint16_t build = 0;
};

struct VersionString {
    std::string name;
    std::string value;
};

// Key: language and code page as eight upper-case hexadecimal digits,
// "041904E3" for Russian in code page 1251.
struct VersionStringTable {
    std::string key;
    std::vector<VersionString> strings;
};

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

struct VersionData {
    FixedVersion fileVersion;
    FixedVersion productVersion;
    std::vector<VersionStringTable> stringTables;
    std::vector<VersionTranslation> translations;
};

}  // namespace services
