/*
 * Collects the limits that the program's own constants and field tables hold into one map of
 * texts, so that prose filled from it follows the tables when they change. Fixed facts are entered
 * first, then the setting ranges under names composed of a prefix and the setting's name.
 */
#include "TableFacts.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "LineReader.h"
#include "calc/CalcInputFields.h"
#include "calc/InputChoices.h"
#include "calc/OrderSettingFields.h"
#include "calc/SettingText.h"
#include "calc/ThermalSettingFields.h"
#include "estimate/EstimateFile.h"
#include "estimate/JsonObjectReader.h"

namespace reporttool {

namespace {

// Dividing by this drops the remainder: a limit of 1.5 MiB would be stated as 1, so the MiB facts
// are exact only for whole multiples.
constexpr std::size_t BytesInMiB = 1024 * 1024;

std::string Text(std::int64_t number) { return std::to_string(number); }

// The inputs' names in the window's order, as an estimate file holds them.
std::string InputNames() {
    std::string names;
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        if (!names.empty()) names += ", ";
        names += field.inputName;
    }
    return names;
}

// A template because order and thermal settings are separate types that share the field names used
// here. A setting called x yields four entries: "range x", "lowest x", "highest x" and "decimals
// x".
template <class Field>
void AddSettingRange(TemplateValues& facts, const Field& field) {
    const std::string name(field.name);
    facts["range " + name] = calc::RangeText(field);
    facts["lowest " + name] = calc::NumberText(field.lowest);
    facts["highest " + name] = calc::NumberText(field.highest);
    facts["decimals " + name] = Text(field.decimals);
}

void AddSettingRanges(TemplateValues& facts) {
    for (const calc::OrderSettingField& field : calc::OrderSettingFields) AddSettingRange(facts, field);
    // Thermal settings can also be a text or a letter, which have no range to state; a template
    // naming one would fail as an unknown value.
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields)
        if (calc::IsNumber(field)) AddSettingRange(facts, field);
}

}  // namespace

// Mesh items count from 0, so a list of 5 items has 4 as its last.
TemplateValues TableFacts() {
    // The reader takes any 32-bit count, and for the mesh an item of its
    // list or -1, none selected.
    TemplateValues facts = {
        {"whole_lowest", Text(std::numeric_limits<std::int32_t>::min())},
        {"whole_highest", Text(std::numeric_limits<std::int32_t>::max())},
        {"last_mesh_item", Text(std::ssize(calc::MasonrymeshItems) - 1)},
        {"count_min", Text(calc::CountMin)},
        {"count_max", Text(calc::CountMax)},
        {"input_count", Text(std::ssize(calc::CalcInputFields))},
        {"input_names", InputNames()},
        {"max_line_bytes", Text(LineReader::MaxLineBytes)},
        {"max_line_mib", Text(LineReader::MaxLineBytes / BytesInMiB)},
        {"max_file_mib", Text(estimate::EstimateFile::MaxFileBytes / BytesInMiB)},
        {"max_nesting", Text(estimate::MaxJsonNesting)},
        {"most_blocks_on_pallet", calc::NumberText(calc::MostBlocksOnPallet)},
    };
    AddSettingRanges(facts);
    return facts;
}

}  // namespace reporttool
