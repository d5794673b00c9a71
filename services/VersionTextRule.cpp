/*
 * Picks the version text from data already read: the first translation becomes a key, the key
 * selects a string table, and that table is searched by name.
 */
#include "VersionTextRule.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace services {

namespace {

// The pointer leads into data and is valid only as long as data is unchanged.
const VersionStringTable* FindTable(const VersionData& data, const std::string& key)
{
    const auto table = std::ranges::find(data.stringTables, key, &VersionStringTable::key);
    return table == data.stringTables.end() ? nullptr : &*table;
}

std::optional<std::string> FindString(const VersionStringTable& table, const std::string& name)
{
    const auto string = std::ranges::find(table.strings, name, &VersionString::name);
    if (string == table.strings.end())
        return std::nullopt;
    return string->value;
}

}  // namespace

std::string StringTableKey(const VersionTranslation& translation)
{
    // Eight digits and the terminating zero: language 0x0419 with code page 1251 (0x04E3) gives
    // "041904E3".
    char key[9];
    std::snprintf(key, sizeof key, "%04X%04X", unsigned{translation.language},
                  unsigned{translation.codePage});
    return key;
}

std::string VersionTextOf(const VersionData& data)
{
    // front() needs at least one translation.
    if (data.translations.empty())
        return {};
    const VersionStringTable* table = FindTable(data, StringTableKey(data.translations.front()));
    if (table == nullptr)
        return {};
    if (auto fileVersion = FindString(*table, "FileVersion"))
        return *fileVersion;
    if (auto productName = FindString(*table, "ProductName"))
        return *productName;
    return {};
}

}  // namespace services
