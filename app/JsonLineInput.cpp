/*
 * Reads one line of JSON into a calc::CalcInput. The line must hold an object; each key is looked
 * up with FieldByName and its value is read as text, a check state or a whole number. Blank lines,
 * syntax errors, unknown names and values of the wrong type end in an InputError, so no partly
 * filled input is returned.
 */
#include "JsonLineInput.h"

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "FieldByName.h"
#include "InputError.h"

namespace reporttool {

namespace {

using nlohmann::json;

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// The library's messages read "[json.exception.parse_error.101] parse error
// at line 1, column 11: syntax error ...". Within one input line the column
// is the byte position, and the tool numbers the lines itself.
std::string ParseErrorText(const json::parse_error& error) {
    const std::string message = error.what();
    // The search for ": " starts at the "] " that closes the library's tag, so it stops after
    // "column 11" and leaves "syntax error ...". Without such a mark the whole message is kept.
    const auto columnEnd = message.find(": ", message.find("] "));
    const std::string reason = columnEnd == std::string::npos ? message : message.substr(columnEnd + 2);
    return "not valid JSON at column " + std::to_string(error.byte) + ": " + reason;
}

json ParseObject(std::string_view line) {
    if (IsBlank(line)) throw InputError("empty line");
    json object;
    try {
        object = json::parse(line);
    } catch (const json::parse_error& error) {
        throw InputError(ParseErrorText(error));
    }
    if (!object.is_object()) throw InputError("not a JSON object");
    return object;
}

// JSON integers arrive as int64 or, when above its range, uint64; numbers
// with a fraction or exponent ("1.0", "1e3") are not integers.
bool FitsInt32(const json& value) {
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
    // Must come before the signed check, which is also true of unsigned values:
    // 18446744073709551615 read as int64 would turn into -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t{Highest};
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= Lowest && number <= Highest;
}

std::int32_t ReadWholeNumber(const std::string& key, const json& value) {
    if (!FitsInt32(value))
        throw InputError("\"" + key + "\" must be an integer from -2147483648 to 2147483647");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

bool ReadCheckState(const std::string& key, const json& value) {
    if (!value.is_boolean()) throw InputError("\"" + key + "\" must be true or false");
    return value.get<bool>();
}

std::string ReadText(const std::string& key, const json& value) {
    if (!value.is_string()) throw InputError("\"" + key + "\" must be a string");
    return value.get<std::string>();
}

// The readers are passed as callables, so a value is checked against a type only when
// calc::SetField asks for that type.
void SetField(calc::CalcInput& input, const std::string& key, const json& value) {
    calc::SetField(
        input, FieldByName(key), [&] { return ReadText(key, value); },
        [&] { return ReadCheckState(key, value); }, [&] { return ReadWholeNumber(key, value); });
}

}  // namespace

calc::CalcInput ReadJsonLineInput(std::string_view line) {
    // Kept in a variable because items() refers to the object without owning it.
    const json object = ParseObject(line);
    calc::CalcInput input;
    // Keys come in sorted order, not line order. If a line gives both Edit_b and
    // building_length_m, the latter is set last and wins, as capitals sort first. Fields not named
    // keep their start values, so {} is valid input.
    for (const auto& [key, value] : object.items()) SetField(input, key, value);
    return input;
}

}  // namespace reporttool
