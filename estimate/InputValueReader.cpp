#include "InputValueReader.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <variant>

#include <nlohmann/json.hpp>

#include "InputRefusal.h"
#include "calc/CalcInputFields.h"
#include "calc/InputChoices.h"
#include "calc/OrderSettingFields.h"
#include "calc/SettingText.h"
#include "calc/ThermalSettingFields.h"

namespace estimate {

namespace {

using nlohmann::json;
using Values = InputRules::Values;

// Quoted values longer than this are cut in refusals.
constexpr std::size_t MaxQuotedBytes = 40;
// The most a window field holds, in UTF-16 units.
constexpr std::size_t MaxFieldUnits = 32767;

// A value as JSON writes it, ASCII only, cut when long, so that any refusal
// can be shown and written as it stands, whatever bytes it quotes.
std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
    if (text.size() > MaxQuotedBytes) text = text.substr(0, MaxQuotedBytes) + "...";
    return text;
}

// An argument's value is a text.
json AsJson(std::string_view argumentText) { return json(std::string(argumentText)); }
const json& AsJson(const json& value) { return value; }

template <class Value>
[[noreturn]] void Refuse(std::string_view name, const Value& value, std::string_view why) {
    throw InputRefusal(InputValueReader::Refusal(name, AsJson(value), why));
}

// What each source holds of a kind, or nothing when it holds another kind.

std::optional<std::string> TextIn(std::string_view argumentText) { return std::string(argumentText); }

std::optional<std::string> TextIn(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<bool> CheckStateIn(std::string_view argumentText) {
    if (argumentText == "1" || argumentText == "true") return true;
    if (argumentText == "0" || argumentText == "false") return false;
    return std::nullopt;
}

std::optional<bool> CheckStateIn(const json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::string_view CheckStateForms(std::string_view) { return "not 0, 1, true or false"; }
std::string_view CheckStateForms(const json&) { return "not true or false"; }

// "+3" is a plain way to write 3, which from_chars does not take.
std::string_view WithoutPlusSign(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// A whole number beyond the int64 range is taken as that range's nearer end,
// which is outside every range an input has.
std::optional<std::int64_t> WholeNumberIn(std::string_view argumentText) {
    const std::string_view digits = WithoutPlusSign(argumentText);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return digits.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc()) return std::nullopt;
    return number;
}

// JSON integers arrive as int64 or, when above its range, uint64; numbers
// with a fraction or exponent (1.0, 1e3) are not whole numbers.
std::optional<std::int64_t> WholeNumberIn(const json& value) {
    constexpr auto Largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(std::min(value.get<std::uint64_t>(), Largest));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

// A number in full, a point as decimal separator; neither infinite nor NaN.
std::optional<double> NumberIn(std::string_view argumentText) {
    const std::string_view digits = WithoutPlusSign(argumentText);
    double number = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
        return std::nullopt;
#else
    // The browser's build reads no arguments; strtod would also take spaces
    // and hexadecimal numbers, which from_chars refuses.
    if (digits.empty() || digits.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) return std::nullopt;
    const std::string text(digits);
    char* end = nullptr;
    errno = 0;
    number = std::strtod(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size() || !std::isfinite(number)) return std::nullopt;
#endif
    return number;
}

std::optional<double> NumberIn(const json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::optional<calc::OperatingConditions> ConditionsIn(std::string_view argumentText) {
    return calc::ConditionsNamed(argumentText);
}

std::optional<calc::OperatingConditions> ConditionsIn(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return calc::ConditionsNamed(value.get<std::string>());
}

// null stands for a setting not given, where the setting may be absent.
bool IsNull(std::string_view) { return false; }
bool IsNull(const json& value) { return value.is_null(); }

// What a number setting takes, as a refusal says it: null too in JSON, for
// a setting that may be absent.
std::string NumberForms(bool, std::string_view) { return "not a number"; }
std::string NumberForms(bool mayBeAbsent, const json&) { return mayBeAbsent ? "not a number or null" : "not a number"; }

struct WholeNumberRange {
    std::int64_t lowest;
    std::int64_t highest;

    bool Holds(std::int64_t number) const { return number >= lowest && number <= highest; }
    std::string Text() const { return std::to_string(lowest) + " to " + std::to_string(highest); }
};

// The whole numbers a count and the mesh item index take.
struct WholeNumberRanges {
    WholeNumberRange count;
    WholeNumberRange meshIndex;
};

constexpr std::int64_t LastMeshItem = std::ssize(calc::MasonrymeshItems) - 1;
// Any 32-bit count, read by the report as it is; for the mesh an item or -1,
// none selected, since any other index would end the report with a fault
// that says nothing of the input.
constexpr WholeNumberRanges ReportReadsRanges{
    {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}, {-1, LastMeshItem}};
constexpr WholeNumberRanges WindowShowsRanges{{calc::CountMin, calc::CountMax}, {0, LastMeshItem}};

WholeNumberRange RangeOf(const calc::CalcInputField& field, Values values) {
    const WholeNumberRanges& ranges = values == Values::WindowShows ? WindowShowsRanges : ReportReadsRanges;
    const bool meshIndex = std::get<std::int32_t calc::CalcInput::*>(field.member) == &calc::CalcInput::ComboBox_Masonrymesh;
    return meshIndex ? ranges.meshIndex : ranges.count;
}

// The texts a fixed list can show.
struct ListTexts {
    std::string calc::CalcInput::*member;
    std::span<const char* const> items;
};

const ListTexts ListTextsOf[] = {
    {&calc::CalcInput::ComboBox_WallThickness, calc::WallThicknessItems},
    {&calc::CalcInput::ComboBox_SolutionThickness, calc::SolutionThicknessItems},
};

// Whether a UTF-8 text holds a control character: C0 (U+0000 to U+001F)
// other than the tab, DEL or C1 (U+0080 to U+009F). A window field can hold
// a pasted tab, which number reading skips like a space; any other control
// character, a NUL above all, would be read differently by different readers.
bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return true;
        // C1 characters are U+0080 to U+009F: C2 80 to C2 9F.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
    }
    return false;
}

// UTF-16 units of UTF-8 text: one per character, two for those beyond
// the Basic Multilingual Plane (four-byte sequences).
std::size_t Utf16Units(const std::string& text) {
    const auto units = [&text](auto counts) { return std::count_if(text.begin(), text.end(), counts); };
    return units([](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) +
           units([](char c) { return static_cast<unsigned char>(c) >= 0xF0; });
}

// A text without a control character, whatever its field.
template <class Value>
std::string ReadPlainText(std::string_view name, const Value& value) {
    const std::optional<std::string> text = TextIn(value);
    if (!text) Refuse(name, value, "not a text");
    if (HasControlCharacter(*text)) Refuse(name, value, "a text with a control character");
    return *text;
}

template <class Value>
void CheckFieldLength(std::string_view name, const Value& value, const std::string& text) {
    if (Utf16Units(text) > MaxFieldUnits)
        Refuse(name, value, "longer than " + std::to_string(MaxFieldUnits) + " characters");
}

// A text its window field can hold: not too long and, for a list, one of its items.
template <class Value>
void CheckFieldText(const calc::CalcInputField& field, std::string_view name, const Value& value, const std::string& text) {
    CheckFieldLength(name, value, text);
    for (const ListTexts& list : ListTextsOf)
        if (std::get<std::string calc::CalcInput::*>(field.member) == list.member &&
            std::find(list.items.begin(), list.items.end(), text) == list.items.end())
            Refuse(name, value, "not an item of its list");
}

template <class Value>
std::string ReadText(const calc::CalcInputField& field, std::string_view name, const Value& value, Values values) {
    std::string text = ReadPlainText(name, value);
    if (values == Values::WindowShows) CheckFieldText(field, name, value, text);
    return text;
}

template <class Value>
bool ReadCheckState(std::string_view name, const Value& value) {
    const std::optional<bool> state = CheckStateIn(value);
    if (!state) Refuse(name, value, CheckStateForms(value));
    return *state;
}

template <class Value>
std::int32_t ReadWholeNumberWithin(WholeNumberRange range, std::string_view name, const Value& value) {
    const std::optional<std::int64_t> number = WholeNumberIn(value);
    if (!number) Refuse(name, value, "not a whole number from " + range.Text());
    if (!range.Holds(*number)) Refuse(name, value, "outside " + range.Text());
    return static_cast<std::int32_t>(*number);
}

template <class Value>
std::int32_t ReadCountOrIndex(const calc::CalcInputField& field, std::string_view name, const Value& value, Values values) {
    return ReadWholeNumberWithin(RangeOf(field, values), name, value);
}

// A number the setting's box shows as it is: within its range, with no more
// decimals than the box has.
template <class Value>
void CheckBoxRange(const calc::OrderSettingField& field, const Value& value, double number) {
    const std::string range = calc::RangeText(field);
    if (!(number >= field.lowest && number <= field.highest)) Refuse(field.name, value, "outside " + range);
    const double scale = std::pow(10.0, field.decimals);
    if (std::round(number * scale) / scale != number)
        Refuse(field.name, value,
               field.decimals == 0 ? "not a whole number from " + range
                                   : "more than " + std::to_string(field.decimals) + " decimals");
}

template <class Value>
double ReadSettingNumber(const calc::OrderSettingField& field, const Value& value, Values values) {
    const std::optional<double> number = NumberIn(value);
    if (!number) Refuse(field.name, value, NumberForms(calc::MayBeAbsent(field), value));
    if (values == Values::WindowShows) CheckBoxRange(field, value, *number);
    return *number;
}

const calc::CalcInputField& FieldNamed(std::string_view name, InputRules::Names names) {
    const bool byControlName = names == InputRules::Names::InputOrControl;
    const auto found = std::find_if(calc::CalcInputFields.begin(), calc::CalcInputFields.end(), [&](const calc::CalcInputField& field) {
        return field.inputName == name || (byControlName && field.controlName == name);
    });
    if (found == calc::CalcInputFields.end()) throw InputRefusal("unknown input " + InputValueReader::Quoted(name));
    return *found;
}

const calc::OrderSettingField& SettingNamed(std::string_view name) {
    const calc::OrderSettingField* setting = calc::OrderSettingByName(name);
    if (setting == nullptr) throw InputRefusal("unknown order setting " + InputValueReader::Quoted(name));
    return *setting;
}

// A number; in a file, within its row's range where the range is a rule
// (the conductivity), as the window's dialog would hold it.
template <class Value>
double ReadThermalNumber(const calc::ThermalSettingField& field, const Value& value, Values values) {
    const std::optional<double> number = NumberIn(value);
    if (!number) Refuse(field.name, value, NumberForms(calc::MayBeAbsent(field), value));
    if (values == Values::WindowShows && field.rangeRefused && !(*number >= field.lowest && *number <= field.highest))
        Refuse(field.name, value, "outside " + calc::RangeText(field));
    return *number;
}

template <class Value>
calc::OperatingConditions ReadConditions(std::string_view name, const Value& value) {
    const std::optional<calc::OperatingConditions> conditions = ConditionsIn(value);
    if (!conditions) Refuse(name, value, "not A or B");
    return *conditions;
}

const calc::ThermalSettingField& ThermalSettingNamed(std::string_view name) {
    const calc::ThermalSettingField* setting = calc::ThermalSettingByName(name);
    if (setting == nullptr) throw InputRefusal("unknown thermal setting " + InputValueReader::Quoted(name));
    return *setting;
}

}  // namespace

std::string InputValueReader::Quoted(std::string_view text) { return Shown(json(std::string(text))); }

std::string InputValueReader::ShownValue(const json& value) { return Shown(value); }

std::string InputValueReader::Refusal(std::string_view name, const json& value, std::string_view why) {
    return Quoted(name) + " is " + Shown(value) + ", " + std::string(why);
}

std::string InputValueReader::ReadFieldText(std::string_view name, const json& value) {
    std::string text = ReadPlainText(name, value);
    CheckFieldLength(name, value, text);
    return text;
}

bool InputValueReader::ReadFlag(std::string_view name, const json& value) { return ReadCheckState(name, value); }

std::int32_t InputValueReader::ReadWholeNumber(std::string_view name, const json& value, std::int32_t lowest,
                                               std::int32_t highest) {
    return ReadWholeNumberWithin(WholeNumberRange{lowest, highest}, name, value);
}

void InputValueReader::NoteName(const void* target, std::string_view name) {
    if (rules_.repeated == InputRules::Repeated::LaterWins) return;
    const auto [earlier, first] = nameOfSet_.emplace(target, name);
    if (first) return;
    if (earlier->second == name) throw InputRefusal(Quoted(name) + " is given twice");
    throw InputRefusal(Quoted(earlier->second) + " and " + Quoted(name) + " name the same input");
}

template <class Value>
void InputValueReader::SetInputFrom(calc::CalcInput& input, std::string_view name, const Value& value) {
    const calc::CalcInputField& field = FieldNamed(name, rules_.names);
    NoteName(&field, name);
    calc::SetField(
        input, field, [&] { return ReadText(field, name, value, rules_.values); },
        [&] { return ReadCheckState(name, value); }, [&] { return ReadCountOrIndex(field, name, value, rules_.values); });
}

template <class Value>
void InputValueReader::SetOrderSettingFrom(calc::OrderSettings& order, std::string_view name, const Value& value) {
    const calc::OrderSettingField& field = SettingNamed(name);
    NoteName(&field, name);
    if (IsNull(value) && calc::MayBeAbsent(field)) {
        order.*std::get<std::optional<double> calc::OrderSettings::*>(field.member) = std::nullopt;
        return;
    }
    calc::SetOrderSetting(
        order, field, [&] { return ReadSettingNumber(field, value, rules_.values); },
        [&] { return ReadCheckState(field.name, value); });
}

template <class Value>
void InputValueReader::SetThermalSettingFrom(calc::ThermalSettings& thermal, std::string_view name, const Value& value) {
    const calc::ThermalSettingField& field = ThermalSettingNamed(name);
    NoteName(&field, name);
    if (IsNull(value) && calc::MayBeAbsent(field)) {
        thermal.*std::get<std::optional<double> calc::ThermalSettings::*>(field.member) = std::nullopt;
        return;
    }
    calc::SetThermalSetting(
        thermal, field, [&] { return ReadPlainText(field.name, value); },
        [&] { return ReadThermalNumber(field, value, rules_.values); }, [&] { return ReadConditions(field.name, value); });
}

template <class Value>
void InputValueReader::SetInputOrSettingFrom(calc::CalcInput& input, calc::OrderSettings* order, std::string_view name,
                                             const Value& value, calc::ThermalSettings* thermal) {
    if (order && calc::OrderSettingByName(name))
        SetOrderSettingFrom(*order, name, value);
    else if (thermal && calc::ThermalSettingByName(name))
        SetThermalSettingFrom(*thermal, name, value);
    else
        SetInputFrom(input, name, value);
}

void InputValueReader::SetInput(calc::CalcInput& input, std::string_view name, std::string_view argumentText) {
    SetInputFrom(input, name, argumentText);
}

void InputValueReader::SetInput(calc::CalcInput& input, std::string_view name, const json& value) {
    SetInputFrom(input, name, value);
}

void InputValueReader::SetOrderSetting(calc::OrderSettings& order, std::string_view name, std::string_view argumentText) {
    SetOrderSettingFrom(order, name, argumentText);
}

void InputValueReader::SetOrderSetting(calc::OrderSettings& order, std::string_view name, const json& value) {
    SetOrderSettingFrom(order, name, value);
}

void InputValueReader::SetThermalSetting(calc::ThermalSettings& thermal, std::string_view name,
                                         std::string_view argumentText) {
    SetThermalSettingFrom(thermal, name, argumentText);
}

void InputValueReader::SetThermalSetting(calc::ThermalSettings& thermal, std::string_view name, const json& value) {
    SetThermalSettingFrom(thermal, name, value);
}

void InputValueReader::SetInputOrSetting(calc::CalcInput& input, calc::OrderSettings* order, std::string_view name,
                                         std::string_view argumentText, calc::ThermalSettings* thermal) {
    SetInputOrSettingFrom(input, order, name, argumentText, thermal);
}

void InputValueReader::SetInputOrSetting(calc::CalcInput& input, calc::OrderSettings* order, std::string_view name,
                                         const json& value, calc::ThermalSettings* thermal) {
    SetInputOrSettingFrom(input, order, name, value, thermal);
}

}  // namespace estimate
