#pragma once

#include <type_traits>
#include <variant>

namespace calc {

// Sets the setting a table row names (field.member, a variant of members
// of the settings) to what the reader for its kind returns: readFlag() for
// a flag, readNumber() for a number, typed or absent. The order's and the
// plan's settings are read so.
template <class Settings, class Field, class ReadNumber, class ReadFlag>
void SetNumberOrFlag(Settings& settings, const Field& field, ReadNumber readNumber, ReadFlag readFlag) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, bool>)
                settings.*member = readFlag();
            else
                settings.*member = readNumber();
        },
        field.member);
}

}  // namespace calc
