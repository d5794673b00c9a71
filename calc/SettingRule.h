#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "LimitText.h"

namespace calc {

// A rule the settings of an answer formed from a report must keep, and the
// reason the answer is refused when they break it. A reason that states
// limits holds "{}" for each, filled in order from the named constants the
// rule compares with, so that the text and the check say the same number.
template <class Settings>
struct SettingRule {
    bool (*breaks)(const Settings&);
    std::string_view reason;
    std::array<double, 2> limits{};  // as many as the reason has "{}"

    std::string Reason() const { return WithLimits(reason, limits); }
};

// The reason of the first rule, in the table's order, that the settings
// break; none when they keep every rule.
template <class Settings, std::size_t N>
std::optional<std::string> BrokenRuleReason(const SettingRule<Settings> (&rules)[N], const Settings& settings) {
    for (const SettingRule<Settings>& rule : rules)
        if (rule.breaks(settings)) return rule.Reason();
    return std::nullopt;
}

}  // namespace calc
