/*
 * Copies a template piece by piece, putting a named value in place of each placeholder. Inserted
 * values are not searched again, so braces inside a value stay as they are.
 */
#include "TextTemplate.h"

#include <stdexcept>

namespace reporttool {

namespace {

constexpr std::string_view Open = "{{";
constexpr std::string_view Close = "}}";

}  // namespace

std::string FillTemplate(std::string_view text, const TemplateValues& values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0;;) {
        const std::size_t open = text.find(Open, at);
        // Without a further placeholder the length is larger than what remains, and substr stops
        // at the end of the text.
        filled += text.substr(at, open - at);
        if (open == std::string_view::npos) return filled;
        const std::size_t nameStart = open + Open.size();
        const std::size_t close = text.find(Close, nameStart);
        if (close == std::string_view::npos) throw std::logic_error("a template placeholder left open");
        // The name is taken exactly, spaces included. In "a{{x}}b" it starts at 3 and closes at 4,
        // and copying resumes at 6.
        const std::string_view name = text.substr(nameStart, close - nameStart);
        const auto value = values.find(name);
        if (value == values.end()) throw std::logic_error("a template names an unknown value {{" + std::string(name) + "}}");
        filled += value->second;
        at = close + Close.size();
    }
}

}  // namespace reporttool
