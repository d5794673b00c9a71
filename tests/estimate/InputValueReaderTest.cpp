// The one reader of input values: each kind of value from each source, each
// refusal in its one wording, and the choices in which the sources differ.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "calc/CalcInputFields.h"
#include "calc/OrderSettingFields.h"
#include "calc/ThermalSettingFields.h"
#include "estimate/InputRefusal.h"
#include "estimate/InputValueReader.h"
#include "tests/CaseName.h"

namespace {

using estimate::InputRules;
using estimate::InputValueReader;
using nlohmann::json;

// The rule sets differ in more than wording. Arguments and lines take any 32-bit count, either
// name of an input and a mesh index of -1; a file takes counts of 0 to 9999, the one name and an
// index from 0. Of the three, only arguments let a name be given again.
constexpr InputRules Arguments = estimate::ArgumentRules;
constexpr InputRules Lines = estimate::JsonLineRules;
constexpr InputRules Files = estimate::EstimateFileRules;

// Kept apart from the rules, since it settles something else: whether the reader is handed a text
// or a parsed JSON value. The text "1" may be a check box's value, while the JSON number 1 may
// not.
enum class Source { Argument, Json };
constexpr Source Arg = Source::Argument;
constexpr Source Json = Source::Json;

// One value given under one key, and either what it is read as or the message that refuses it. The
// expected value is held as JSON so that texts, flags, whole numbers and settings not given fit in
// a single table.
struct ValueCase {
    const char* name;
    InputRules rules;
    Source source;
    std::string key;     // an input's name, or an order setting's
    std::string given;   // the argument's text, or the JSON value as written
    // Compared with its type, so the text "3" and the number 3 differ. In a refused case it is
    // left empty and is not looked at.
    json read;           // what the input or setting then holds (null: absent)
    // Empty for a value that is read, so those rows can leave it out. The whole message is
    // compared, quotes and range included, which makes a change of wording show up here.
    std::string refusal = {};  // the whole message, for a value refused
};

// Named by its case in test lists, not dumped byte by byte.
void PrintTo(const ValueCase& valueCase, std::ostream* out) { *out << valueCase.name; }

// The longest text a file may hold. It must stand above the table, because objects in one source
// file are initialised from top to bottom and the rows copy it.
const std::string LongestText(32767, '9');

const ValueCase ValueCases[] = {
    // Texts.
    {"text", Arguments, Arg, "Edit_b", "7,5", "7,5"},
    {"text with a tab", Arguments, Arg, "Edit_b", "1\t000", "1\t000"},
    {"JSON text", Lines, Json, "building_length_m", R"("7,5")", "7,5"},
    {"number for a text", Lines, Json, "Edit_b", "7", {}, R"("Edit_b" is 7, not a text)"},
    {"null for a text", Files, Json, "building_width_m", "null", {}, R"("building_width_m" is null, not a text)"},
    {"line feed in an argument", Arguments, Arg, "Edit_b", "7\n", {},
     R"("Edit_b" is "7\n", a text with a control character)"},
    {"escaped NUL in a line", Lines, Json, "Edit_b", R"("7\u0000x")", {},
     R"("Edit_b" is "7\u0000x", a text with a control character)"},
    {"escaped NUL in a file", Files, Json, "block_width_mm", R"("7\u0000x")", {},
     R"("block_width_mm" is "7\u0000x", a text with a control character)"},
    {"C1 control", Lines, Json, "Edit_b", R"("7\u0085")", {}, R"("Edit_b" is "7\u0085", a text with a control character)"},
    {"DEL", Arguments, Arg, "Edit_b", "7\x7F", {}, R"("Edit_b" is "7\u007f", a text with a control character)"},
    {"Cyrillic quoted as escapes", Arguments, Arg, "Edit_b", "7\n\xD0\xBC", {},
     R"("Edit_b" is "7\n\u043c", a text with a control character)"},
    {"any text the report reads", Lines, Json, "wall_thickness_blocks", R"("3")", "3"},
    {"a list's item in a file", Files, Json, "wall_thickness_blocks", R"("2,5")", "2,5"},
    {"not a list's item in a file", Files, Json, "mortar_joint_mm", R"("10.0")", {},
     R"("mortar_joint_mm" is "10.0", not an item of its list)"},
    {"longest text a field holds", Files, Json, "block_price_rub", json(LongestText).dump(), LongestText},
    {"longer than a field holds", Files, Json, "block_price_rub", json(LongestText + "9").dump(), {},
     R"("block_price_rub" is "999999999999999999999999999999999999999..., longer than 32767 characters)"},
    {"long text the report reads", Lines, Json, "block_price_rub", json(LongestText + "9").dump(), LongestText + "9"},
    // Check boxes.
    {"check box as 1", Arguments, Arg, "CheckBox_S", "1", true},
    {"check box as false", Arguments, Arg, "walls_by_total_area", "false", false},
    {"check box as yes", Arguments, Arg, "CheckBox_S", "yes", {}, R"("CheckBox_S" is "yes", not 0, 1, true or false)"},
    {"check box in capitals", Arguments, Arg, "CheckBox_S", "TRUE", {},
     R"("CheckBox_S" is "TRUE", not 0, 1, true or false)"},
    {"JSON boolean", Lines, Json, "CheckBox_DoorS", "true", true},
    {"number for a check box", Lines, Json, "CheckBox_S", "1", {}, R"("CheckBox_S" is 1, not true or false)"},
    {"text for a check box", Files, Json, "walls_by_total_area", R"("true")", {},
     R"("walls_by_total_area" is "true", not true or false)"},
    // Whole numbers.
    {"count with a plus sign", Arguments, Arg, "gable_count", "+3", 3},
    {"largest count", Arguments, Arg, "door_count", "2147483647", 2147483647},
    {"count with a fraction", Arguments, Arg, "gable_count", "1.5", {},
     R"("gable_count" is "1.5", not a whole number from -2147483648 to 2147483647)"},
    {"count with two signs", Arguments, Arg, "gable_count", "+-3", {},
     R"("gable_count" is "+-3", not a whole number from -2147483648 to 2147483647)"},
    {"empty count", Arguments, Arg, "gable_count", "", {},
     R"("gable_count" is "", not a whole number from -2147483648 to 2147483647)"},
    {"count above 32 bits", Arguments, Arg, "door_count", "2147483648", {},
     R"("door_count" is "2147483648", outside -2147483648 to 2147483647)"},
    {"count above 64 bits", Arguments, Arg, "door_count", "-99999999999999999999", {},
     R"("door_count" is "-99999999999999999999", outside -2147483648 to 2147483647)"},
    {"JSON count", Lines, Json, "window_count", "-5", -5},
    {"JSON count with a fraction", Lines, Json, "window_count", "1.0", {},
     R"("window_count" is 1.0, not a whole number from -2147483648 to 2147483647)"},
    {"JSON count above 64 bits", Lines, Json, "window_count", "18446744073709551615", {},
     R"("window_count" is 18446744073709551615, outside -2147483648 to 2147483647)"},
    {"file's count with a fraction", Files, Json, "gable_count", "1.5", {},
     R"("gable_count" is 1.5, not a whole number from 0 to 9999)"},
    {"file's count above the field", Files, Json, "gable_count", "10000", {},
     R"("gable_count" is 10000, outside 0 to 9999)"},
    {"no mesh selected", Arguments, Arg, "mesh_interval_index", "-1", -1},
    {"mesh beyond the list", Arguments, Arg, "ComboBox_Masonrymesh", "6", {},
     R"("ComboBox_Masonrymesh" is "6", outside -1 to 5)"},
    {"line's mesh beyond the list", Lines, Json, "mesh_interval_index", "9", {},
     R"("mesh_interval_index" is 9, outside -1 to 5)"},
    {"file's mesh not selected", Files, Json, "mesh_interval_index", "-1", {},
     R"("mesh_interval_index" is -1, outside 0 to 5)"},
    // Order settings: numbers.
    {"setting", Arguments, Arg, "reserve_percent", "7.5", 7.5},
    {"setting with a plus sign", Arguments, Arg, "reserve_percent", "+7.5", 7.5},
    {"setting with an exponent", Arguments, Arg, "bag_price_rub", "4.5e2", 450.0},
    {"setting with a unit", Arguments, Arg, "reserve_percent", "5%", {}, R"("reserve_percent" is "5%", not a number)"},
    {"setting with a comma", Arguments, Arg, "reserve_percent", "5,5", {}, R"("reserve_percent" is "5,5", not a number)"},
    {"infinite setting", Arguments, Arg, "bag_price_rub", "inf", {}, R"("bag_price_rub" is "inf", not a number)"},
    {"text for a setting", Lines, Json, "reserve_percent", R"("5")", {}, R"("reserve_percent" is "5", not a number)"},
    {"null for a setting never absent", Files, Json, "pallet_volume_m3", "null", {},
     R"("pallet_volume_m3" is null, not a number)"},
    {"text for a setting that may be absent", Lines, Json, "blocks_per_pallet", R"("150")", {},
     R"("blocks_per_pallet" is "150", not a number or null)"},
    {"null: not given", Lines, Json, "blocks_per_pallet", "null", nullptr},
    {"typed pallet", Files, Json, "blocks_per_pallet", "150", 150.0},
    // The order checks these, for the tool; a file holds only what the dialog's boxes show.
    {"negative setting the order checks", Arguments, Arg, "reserve_percent", "-1", -1.0},
    {"setting outside its box", Files, Json, "reserve_percent", "-1", {}, R"("reserve_percent" is -1, outside 0 to 1000)"},
    {"pallet outside its box", Files, Json, "pallet_volume_m3", "0", {}, R"("pallet_volume_m3" is 0, outside 0.001 to 100)"},
    {"more decimals the order takes", Lines, Json, "reserve_percent", "5.555", 5.555},
    {"more decimals than its box", Files, Json, "reserve_percent", "5.555", {},
     R"("reserve_percent" is 5.555, more than 2 decimals)"},
    {"half a block on a pallet", Files, Json, "blocks_per_pallet", "2.5", {},
     R"("blocks_per_pallet" is 2.5, not a whole number from 1 to 10000)"},
    // Order settings: flags.
    {"flag as 0", Arguments, Arg, "whole_pallets", "0", false},
    {"flag as yes", Arguments, Arg, "ring_beam", "yes", {}, R"("ring_beam" is "yes", not 0, 1, true or false)"},
    {"flag as JSON boolean", Files, Json, "ring_beam", "false", false},
    {"number for a flag", Lines, Json, "whole_pallets", "1", {}, R"("whole_pallets" is 1, not true or false)"},
    // Heat-protection settings.
    {"town", Arguments, Arg, "town", "Москва", "Москва"},
    {"town with a control character", Files, Json, "town", R"("\u041c\u0000")", {},
     R"("town" is "\u041c\u0000", a text with a control character)"},
    {"conditions in Cyrillic", Files, Json, "conditions", R"("Б")", "B"},
    {"conditions C", Arguments, Arg, "conditions", "C", {}, R"("conditions" is "C", not A or B)"},
    {"conditions as a number", Files, Json, "conditions", "1", {}, R"("conditions" is 1, not A or B)"},
    {"heating days with a plus sign", Arguments, Arg, "heating_days", "+204", 204.0},
    {"heating days not given", Files, Json, "heating_days", "null", nullptr},
    {"heating days as a text", Files, Json, "heating_days", R"("204")", {},
     R"("heating_days" is "204", not a number or null)"},
    {"indoor temperature null", Files, Json, "indoor_temp_c", "null", {}, R"("indoor_temp_c" is null, not a number)"},
    {"unknown thermal setting", Files, Json, "city", R"("Москва")", {}, R"(unknown thermal setting "city")"},
    // Names.
    {"control name", Lines, Json, "Edit_FrontLong", R"("2")", "2"},
    {"control name in a file", Files, Json, "Edit_b", R"("7")", {}, R"(unknown input "Edit_b")"},
    {"unknown input", Arguments, Arg, "Edit_x", "1", {}, R"(unknown input "Edit_x")"},
    {"name's case", Lines, Json, "Building_length_m", R"("7")", {}, R"(unknown input "Building_length_m")"},
};

// Finds an input by either of its names, as the reader does for arguments and lines, and returns
// it as JSON of its own type for comparison with the table.
json FieldValue(const calc::CalcInput& input, std::string_view name) {
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        if (field.inputName == name || field.controlName == name)
            return std::visit([&](auto member) { return json(input.*member); }, field.member);
    // A text that no case expects, so a key unknown to the table fails the comparison instead of
    // passing as null.
    return "no such input";
}

// A setting that was not given becomes null, the same form the table uses for it, so it cannot be
// mistaken for 0.
json SettingValue(const calc::OrderSettings& order, const calc::OrderSettingField& field) {
    return std::visit(
        [&](auto member) {
            const auto& value = order.*member;
            // The test has to be made at compile time. The lambda is compiled once for each member
            // type, and *value would not compile for a plain number or a flag. Both branches
            // return json because std::visit needs one result type for all of them.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::optional<double>>)
                return value ? json(*value) : json(nullptr);
            else
                return json(value);
        },
        field.member);
}

// Does for the heat-protection settings what SettingValue does for the order's, with one more type
// to turn into JSON.
json ThermalValue(const calc::ThermalSettings& thermal, const calc::ThermalSettingField& field) {
    return std::visit(
        [&](auto member) {
            const auto& value = thermal.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            // The operating conditions are compared by their letter. A file's Cyrillic Б is thus
            // expected as the Latin B, whichever of the two was typed.
            if constexpr (std::is_same_v<Value, std::optional<double>>)
                return value ? json(*value) : json(nullptr);
            else if constexpr (std::is_same_v<Value, calc::OperatingConditions>)
                return json(std::string(calc::ConditionsLetter(value)));
            else
                return json(value);
        },
        field.member);
}

// The refusal read() ends in, or nothing.
template <class Read>
std::string RefusalOf(Read read) {
    // Only the reader's own refusal is caught. Anything else, such as a JSON parse error from a
    // badly written case, goes on to GoogleTest and fails the test. An empty result means the
    // value was accepted.
    try {
        read();
    } catch (const estimate::InputRefusal& refusal) {
        return refusal.what();
    }
    return "";
}

class ValueTest : public testing::TestWithParam<ValueCase> {};

// Each case goes through three choices: the call, by the kind of name; the form of the value, by
// its source; and the check, by whether it was refused. Everything is built anew for each case, so
// none depends on an earlier one.
TEST_P(ValueTest, IsReadOrRefusedInItsOneWording) {
    const ValueCase& c = GetParam();
    calc::CalcInput input;
    calc::OrderSettings order;
    calc::ThermalSettings thermal;
    // A new reader for each case, since a reader remembers the names it was given and, under the
    // JSON rules, refuses a second use.
    InputValueReader reader(c.rules);
    // Settings are given by their own call, as in a file's "order" and
    // "thermal" objects; a name that is neither a setting's nor an input's
    // is tried as a heat-protection setting where the case is one of those.
    const calc::OrderSettingField* setting = calc::OrderSettingByName(c.key);
    // The key "city" is no setting's name, so only the word "thermal" in its case's name sends it
    // to the right call. Renamed without that word, the case would go to SetInput and get the
    // message for an unknown input.
    const bool thermalCase =
        calc::ThermalSettingByName(c.key) || std::string_view(c.name).find("thermal") != std::string_view::npos;
    // The parameter is generic because the same choice of call serves a text and a JSON value.
    // Order settings are tried first, then heat protection, and whatever is left is taken for an
    // input, unknown names included.
    const auto read = [&](const auto& value) {
        if (setting)
            reader.SetOrderSetting(order, c.key, value);
        else if (thermalCase)
            reader.SetThermalSetting(thermal, c.key, value);
        else
            reader.SetInput(input, c.key, value);
    };
    // JSON cases are parsed here from the text in the table, so that text must itself be valid
    // JSON: a text value carries its own quotes, as in R"("7,5")".
    const std::string refusal = RefusalOf([&] {
        if (c.source == Arg)
            read(std::string_view(c.given));
        else
            read(json::parse(c.given));
    });
    EXPECT_EQ(refusal, c.refusal);
    // A refused value leaves nothing to compare. If a refusal was expected but did not come, the
    // test goes on and also reports what was read.
    if (!refusal.empty()) return;
    if (setting)
        EXPECT_EQ(SettingValue(order, *setting), c.read);
    else if (thermalCase)
        EXPECT_EQ(ThermalValue(thermal, *calc::ThermalSettingByName(c.key)), c.read);
    else
        EXPECT_EQ(FieldValue(input, c.key), c.read);
}

// GoogleTest needs a different name for each case in a suite, so no two rows may share one. The
// rows' names contain spaces, which it does not take in test names, so they go through CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, ValueTest, testing::ValuesIn(ValueCases), CaseName<ValueCase>);

// A setting's name is an input's only where order settings are read among
// the inputs (the report tool with --order); in a file's "order" object an
// unknown name is an unknown setting.
TEST(InputValueReader, NamesASettingAsItsSourceHoldsIt) {
    calc::CalcInput input;
    calc::OrderSettings order;
    InputValueReader reader(Lines);
    // A null pointer in place of the order says that no settings are read here, so even a real
    // setting's name is an unknown input.
    EXPECT_EQ(RefusalOf([&] { reader.SetInputOrSetting(input, nullptr, "reserve_percent", json(5)); }),
              R"(unknown input "reserve_percent")");
    // The same reader and name as just refused, now accepted. Under these rules a name given twice
    // is refused, so the failed attempt must not have counted as the first.
    EXPECT_EQ(RefusalOf([&] { reader.SetInputOrSetting(input, &order, "reserve_percent", json(5)); }), "");
    EXPECT_EQ(order.reservePercent, 5.0);
    // The call for settings alone has its own wording, because a wrong name in it cannot have been
    // meant as an input.
    EXPECT_EQ(RefusalOf([&] { reader.SetOrderSetting(order, "reserve", json(5)); }),
              R"(unknown order setting "reserve")");
}

// The named choice for an input named twice: on a command line the later
// argument wins, in JSON a second name for an input is refused.
struct RepeatCase {
    // Two names given one after the other to a single reader. They may be the same word or two
    // names of one input, and the reader has to see both as a repeat.
    const char* name;
    InputRules rules;
    const char* first;
    const char* second;
    std::string refusal;  // empty: the second value wins
};

void PrintTo(const RepeatCase& repeatCase, std::ostream* out) { *out << repeatCase.name; }

// Where the two names differ, the message gives both in the order they came; where they are the
// same, it says the name is given twice. Order settings follow the same rule as inputs.
const RepeatCase RepeatCases[] = {
    {"argument by its other name", Arguments, "Edit_b", "building_length_m", ""},
    {"argument by the same name", Arguments, "building_length_m", "building_length_m", ""},
    {"line by its other name", Lines, "Edit_b", "building_length_m",
     R"("Edit_b" and "building_length_m" name the same input)"},
    {"line by the same name", Lines, "Edit_b", "Edit_b", R"("Edit_b" is given twice)"},
    {"setting", Lines, "reserve_percent", "reserve_percent", R"("reserve_percent" is given twice)"},
    {"setting as an argument", Arguments, "reserve_percent", "reserve_percent", ""},
};

class RepeatTest : public testing::TestWithParam<RepeatCase> {};

// The first value has to be accepted under each rule set, so it is not wrapped: a refusal there
// would end the test as a failure. Only the second is allowed to be refused.
TEST_P(RepeatTest, LaterWinsOrIsRefused) {
    const RepeatCase& c = GetParam();
    calc::CalcInput input;
    calc::OrderSettings order;
    InputValueReader reader(c.rules);
    // A text is passed even under the rules for JSON lines, as whether a repeat is allowed depends
    // on the rules and not on the form of the value. "1" and "7" suit both kinds of target, being
    // valid as an input's text and as a setting's number.
    reader.SetInputOrSetting(input, &order, c.first, std::string_view("1"));
    // The reader must be the same object as in the first call, since it is what remembers the
    // names already given.
    EXPECT_EQ(RefusalOf([&] { reader.SetInputOrSetting(input, &order, c.second, std::string_view("7")); }),
              c.refusal);
    // Null when the name belongs to an input, which then decides where the result is looked up.
    const calc::OrderSettingField* setting = calc::OrderSettingByName(c.second);
    if (c.refusal.empty()) {
        // The value must be the second one, not the first: 7.0 for a setting, which is a number,
        // and the text "7" for an input. Looking it up by the second name also shows that both
        // names lead to one field.
        EXPECT_EQ(setting ? SettingValue(order, *setting) : FieldValue(input, c.second),
                  setting ? json(7.0) : json("7"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatTest, testing::ValuesIn(RepeatCases), CaseName<RepeatCase>);

}  // namespace
