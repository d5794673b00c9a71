/*
 * Turns rows of the settings tables into text for readers: numbers, ranges and help words.
 * SettingHelp picks a row's pattern, and Filled walks it, asking a lambda for the text of each
 * placeholder. Bounds go through NumberText, start values through StartOf, which reads them from a
 * default-made settings object. A key the lambda does not know ends in a std::logic_error, so a
 * mistake in a table is not printed as help.
 */
#include "SettingText.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "ThermalTowns.h"

namespace calc {

namespace {

// The C++ library of the browser's build (emscripten's libc++ 13) converts
// no floating-point numbers with to_chars; there the text is found by trying
// more decimals until it reads back.
std::string FixedShortest(double number) {
    std::array<char, 64> digits{};
#if defined(__cpp_lib_to_chars)
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed).ptr;
    return std::string(digits.data(), end);
#else
    // For 0.001 the tries are "0", "0.0", "0.00" and "0.001"; the last reads back equal and is
    // returned. A whole number stops at no decimals.
    for (int decimals = 0;; ++decimals) {
        std::snprintf(digits.data(), digits.size(), "%.*f", decimals, number);
        if (std::strtod(digits.data(), nullptr) == number) return digits.data();
    }
#endif
}

// pattern with each {key} replaced by what valueOf(key) gives.
template <class ValueOf>
std::string Filled(std::string_view pattern, std::string_view name, ValueOf valueOf) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t open = pattern.find('{', at);
        // With no brace left, open is npos and the count still covers the whole tail, so the tail
        // must be added before the break.
        text += pattern.substr(at, open - at);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos)
            throw std::logic_error(std::string(name) + ": an unclosed placeholder in its words");
        // The value goes straight into text and the search resumes after the brace, so braces
        // inside a value are not expanded.
        text += valueOf(pattern.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return text;
}

// Being noreturn lets the lambdas below end with this call instead of a returned string.
[[noreturn]] void UnknownPlaceholder(std::string_view name, std::string_view key) {
    throw std::logic_error(std::string(name) + ": no {" + std::string(key) + "} for its words");
}

std::string StartText(double value) { return NumberText(value); }
std::string StartText(bool value) { return value ? "true" : "false"; }
std::string StartText(const std::string& value) { return value; }
std::string StartText(OperatingConditions value) { return std::string(ConditionsLetter(value)); }

// A setting that starts absent has no start value to write.
std::string StartText(const std::optional<double>&) { return {}; }

template <class Settings, class Field>
std::string StartOf(const Field& field) {
    // visit compiles this for every member type of the variant, so each needs a StartText
    // overload, even an optional one that a caller rules out beforehand. For indoor_temp_c the
    // default 20.0 gives "20".
    return std::visit([](auto member) { return StartText(Settings{}.*member); }, field.member);
}

// A row with empty manual words falls back to its help, as conductivity_w_mk does.
std::string_view WordsOf(std::string_view help, std::string_view manual, bool wantManual) {
    return wantManual && !manual.empty() ? manual : help;
}

}  // namespace

std::string NumberText(double number) { return FixedShortest(number); }

std::string RangeText(const OrderSettingField& field) {
    return NumberText(field.lowest) + " to " + NumberText(field.highest);
}

std::string RangeText(const ThermalSettingField& field) {
    return NumberText(field.lowest) + " to " + NumberText(field.highest);
}

std::string RangeText(const PlanSettingField& field) {
    return NumberText(field.lowest) + " to " + NumberText(field.highest);
}

std::string SettingHelp(const OrderSettingField& field, bool manual) {
    return Filled(WordsOf(field.help, field.manual, manual), field.name, [&](std::string_view key) {
        if (key == "lowest") return NumberText(field.lowest);
        if (key == "highest") return NumberText(field.highest);
        if (key == "start" && !MayBeAbsent(field)) return StartOf<OrderSettings>(field);
        UnknownPlaceholder(field.name, key);
    });
}

std::string SettingHelp(const ThermalSettingField& field, bool manual) {
    return Filled(WordsOf(field.help, field.manual, manual), field.name, [&](std::string_view key) {
        if (key == "lowest") return NumberText(field.lowest);
        if (key == "highest") return NumberText(field.highest);
        // {start} in a row that may be absent falls through to the throw, rather than leaving a
        // gap in the sentence.
        if (key == "start" && !MayBeAbsent(field)) return StartOf<ThermalSettings>(field);
        if (key == "towns") return std::to_string(ThermalTowns().size());
        UnknownPlaceholder(field.name, key);
    });
}

// The flag is unnamed because it changes nothing here: both readers get the row's help.
std::string SettingHelp(const PlanSettingField& field, bool) {
    return Filled(field.help, field.name, [&](std::string_view key) {
        if (key == "lowest") return NumberText(field.lowest);
        if (key == "highest") return NumberText(field.highest);
        if (key == "start") return StartOf<PlanSettings>(field);
        UnknownPlaceholder(field.name, key);
    });
}

}  // namespace calc
