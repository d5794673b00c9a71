#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "InputRules.h"
#include "calc/CalcInput.h"
#include "calc/OrderSettings.h"
#include "calc/ThermalSettings.h"

namespace estimate {

// Reads the inputs and order settings of one estimate, each value given by
// its name, from an argument's text (FIELD=VALUE) or a JSON value, by one set
// of rules: texts without a control character (C0 but the tab, DEL, C1),
// check boxes and flags as 0, 1, false or true in an argument and as JSON
// booleans in JSON, whole numbers (an optional plus sign in an argument, a
// JSON integer in JSON), order settings as finite numbers (a point as decimal
// separator in an argument, any JSON number in JSON, and null for a setting
// that may be absent). Where the sources differ, rules says how.
// Every refusal is an InputRefusal worded alike whatever the source:
//   "gable_count" is 1.5, not a whole number from 0 to 9999
//   "mesh_interval_index" is "9", outside -1 to 5
// the value quoted as JSON writes it (an argument's value is a text).
class InputValueReader {
public:
    explicit InputValueReader(InputRules rules) : rules_(rules) {}

    // Sets the input called name, by a name the rules take; refuses an
    // unknown name ("unknown input ...") and a value it cannot use.
    void SetInput(calc::CalcInput& input, std::string_view name, std::string_view argumentText);
    void SetInput(calc::CalcInput& input, std::string_view name, const nlohmann::json& value);

    // Sets the order setting called name; refuses an unknown name
    // ("unknown order setting ...") and a value it cannot use.
    void SetOrderSetting(calc::OrderSettings& order, std::string_view name, std::string_view argumentText);
    void SetOrderSetting(calc::OrderSettings& order, std::string_view name, const nlohmann::json& value);

    // Sets the heat-protection setting called name; refuses an unknown name
    // ("unknown thermal setting ...") and a value it cannot use: the town a
    // text, the conditions A or B, the rest numbers (or null for those that
    // may be absent).
    void SetThermalSetting(calc::ThermalSettings& thermal, std::string_view name, std::string_view argumentText);
    void SetThermalSetting(calc::ThermalSettings& thermal, std::string_view name, const nlohmann::json& value);

    // With order (or heat-protection) settings to fill, a setting's name
    // sets the setting and any other name an input; without, every name is
    // an input's.
    void SetInputOrSetting(calc::CalcInput& input, calc::OrderSettings* order, std::string_view name,
                           std::string_view argumentText, calc::ThermalSettings* thermal = nullptr);
    void SetInputOrSetting(calc::CalcInput& input, calc::OrderSettings* order, std::string_view name,
                           const nlohmann::json& value, calc::ThermalSettings* thermal = nullptr);

    // Values of an estimate file's own keys, refused in the same words as
    // the inputs: a text a window field holds (a size as typed), true or
    // false, a whole number from lowest to highest.
    static std::string ReadFieldText(std::string_view name, const nlohmann::json& value);
    static bool ReadFlag(std::string_view name, const nlohmann::json& value);
    static std::int32_t ReadWholeNumber(std::string_view name, const nlohmann::json& value, std::int32_t lowest,
                                        std::int32_t highest);

    // The one wording of a refused value: "NAME" is VALUE, WHY.
    static std::string Refusal(std::string_view name, const nlohmann::json& value, std::string_view why);
    // A name or text as refusals quote it: as a JSON string, ASCII only, cut
    // when long.
    static std::string Quoted(std::string_view text);
    // A value as refusals quote it: as JSON writes it, ASCII only, cut when long.
    static std::string ShownValue(const nlohmann::json& value);

private:
    template <class Value>
    void SetInputFrom(calc::CalcInput& input, std::string_view name, const Value& value);
    template <class Value>
    void SetOrderSettingFrom(calc::OrderSettings& order, std::string_view name, const Value& value);
    template <class Value>
    void SetThermalSettingFrom(calc::ThermalSettings& thermal, std::string_view name, const Value& value);
    template <class Value>
    void SetInputOrSettingFrom(calc::CalcInput& input, calc::OrderSettings* order, std::string_view name, const Value& value,
                               calc::ThermalSettings* thermal);
    // Refuses a second name for what was set already, where the rules say so.
    void NoteName(const void* target, std::string_view name);

    InputRules rules_;
    std::map<const void*, std::string> nameOfSet_;
};

}  // namespace estimate
