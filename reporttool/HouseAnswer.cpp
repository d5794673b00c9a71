#include "HouseAnswer.h"

#include <span>
#include <string_view>
#include <vector>

#include "calc/BlockTypeLines.h"
#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/HouseTotals.h"

#include "JsonWriter.h"
#include "ReportJson.h"

namespace reporttool {

namespace {

std::string GroupHeading(const calc::WallGroup& group) {
    return "Группа стен «" + group.name + "», этаж " + std::to_string(group.floor);
}

void AppendLines(std::string& text, std::span<const calc::ReportLine> lines) {
    for (const std::string& line : calc::LineTexts(lines)) text += line + '\n';
}

void AppendLines(std::string& text, const calc::ReportPart& part) {
    if (part.refusal) text += *part.refusal + '\n';
    AppendLines(text, part.lines);
}

// Parts are set apart by one blank line, which most already end with.
void EndWithBlankLine(std::string& text) {
    if (!text.ends_with("\n\n")) text += '\n';
}

// The figures of a house's answer (its totals, its order): the house's own,
// then each block type's as an object of "block_types".
void WriteHouseFigures(JsonWriter& json, std::span<const calc::ReportLine> lines,
                       std::span<const calc::LineForm* const> blockTypeForms) {
    const calc::BlockTypeLines split = calc::SplitBlockTypes(lines, blockTypeForms);
    json.Key("figures");
    WriteFigureObject(json, split.house);
    json.Key("block_types");
    json.BeginArray();
    for (const std::vector<calc::ReportLine>& type : split.types) WriteFigureObject(json, type);
    json.EndArray();
}

void WriteText(JsonWriter& json, std::string_view key, const std::string& text) {
    json.Key(std::string(key));
    json.String(text);
}

void WriteGroupPart(JsonWriter& json, const calc::ReportPart& part) {
    json.Key("report");
    WriteReportLines(json, part.lines);
    json.Key("figures");
    WriteFigureObject(json, part.lines);
    if (part.refusal) WriteText(json, "refusal", *part.refusal);
    if (part.fault) WriteText(json, "error", *part.fault);
}

void WriteTotals(JsonWriter& json, const calc::ReportPart& totals) {
    json.Key("report");
    WriteReportLines(json, totals.lines);
    WriteHouseFigures(json, totals.lines, calc::HouseTotalBlockTypeLineForms());
    if (totals.refusal) WriteText(json, "refusal", *totals.refusal);
    if (totals.fault) WriteText(json, "error", *totals.fault);
}

void WriteGroupNaming(JsonWriter& json, const calc::WallGroup& group) {
    WriteText(json, "name", group.name);
    json.Key("floor");
    json.Number(std::to_string(group.floor));
}

void WriteOrder(JsonWriter& json, const calc::MaterialOrder& order) {
    json.Key("order");
    json.BeginObject();
    if (order.Refused()) {
        WriteText(json, "refusal", order.refusal);
    } else {
        json.Key("report");
        WriteReportLines(json, order.lines);
        WriteHouseFigures(json, order.lines, calc::HouseOrderBlockTypeLineForms());
    }
    json.EndObject();
}

// A group's answer without the wall's part carries what it lacks under
// "refusal", as the one group's check does, so that a reader looking for a
// refusal before a verdict finds one.
void WriteThermalGroup(JsonWriter& json, const calc::WallGroup& group, const calc::ThermalAnswer& answer) {
    json.BeginObject();
    WriteGroupNaming(json, group);
    json.Key("report");
    WriteReportLines(json, answer.lines);
    json.Key("figures");
    WriteFigureObject(json, answer.lines);
    const std::string& refusal = answer.Refused() ? answer.refusal : answer.unanswered;
    if (!refusal.empty()) WriteText(json, "refusal", refusal);
    json.EndObject();
}

void WriteThermal(JsonWriter& json, const calc::Estimate& estimate, const calc::HouseThermalAnswer& thermal) {
    json.Key("thermal");
    json.BeginObject();
    if (thermal.Refused()) {
        WriteText(json, "refusal", thermal.refusal);
    } else {
        json.Key("groups");
        json.BeginArray();
        for (const calc::HouseThermalAnswer::Group& group : thermal.groups)
            WriteThermalGroup(json, estimate.groups[group.group], group.answer);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace

HouseAnswer::HouseAnswer(const calc::Estimate& estimate, bool withOrder, bool withThermal)
    : estimate_(estimate), report_(calc::CalculateHouse(estimate)) {
    if (withOrder) order_ = calc::CalculateHouseOrder(estimate_, report_);
    if (withThermal) thermal_ = calc::CalculateHouseThermal(estimate_, report_);
}

std::string HouseAnswer::Text() const {
    std::string text;
    for (std::size_t i = 0; i < report_.groups.size(); ++i) {
        if (i > 0) EndWithBlankLine(text);
        text += GroupHeading(estimate_.groups[i]) + "\n\n";
        AppendLines(text, report_.groups[i]);
    }
    EndWithBlankLine(text);
    AppendLines(text, report_.totals);
    EndWithBlankLine(text);
    if (order_) text += OrderText();
    if (thermal_) text += ThermalText();
    return text;
}

// After the totals, which end in a blank line, as the one group's order
// follows its report.
std::string HouseAnswer::OrderText() const {
    if (order_->Refused()) return order_->refusal + '\n';
    std::string text;
    AppendLines(text, order_->lines);
    return text;
}

// One blank line after what comes before it, then each outline group's
// answer under the line naming it, as the groups' reports stand.
std::string HouseAnswer::ThermalText() const {
    std::string text = order_ ? "\n" : "";
    if (thermal_->Refused()) return text + thermal_->refusal + '\n';
    for (std::size_t i = 0; i < thermal_->groups.size(); ++i) {
        const calc::HouseThermalAnswer::Group& group = thermal_->groups[i];
        if (i > 0) text += '\n';
        text += GroupHeading(estimate_.groups[group.group]) + "\n\n";
        if (group.answer.Refused()) text += group.answer.refusal + '\n';
        AppendLines(text, group.answer.lines);
    }
    return text;
}

std::string HouseAnswer::Json() const {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    json.Key("groups");
    json.BeginArray();
    for (std::size_t i = 0; i < report_.groups.size(); ++i) {
        const calc::WallGroup& group = estimate_.groups[i];
        json.BeginObject();
        WriteText(json, "name", group.name);
        WriteText(json, "kind", std::string(calc::KindName(group.kind)));
        json.Key("floor");
        json.Number(std::to_string(group.floor));
        WriteGroupPart(json, report_.groups[i]);
        json.EndObject();
    }
    json.EndArray();
    json.Key("house");
    json.BeginObject();
    WriteTotals(json, report_.totals);
    json.EndObject();
    if (order_) WriteOrder(json, *order_);
    if (thermal_) WriteThermal(json, estimate_, *thermal_);
    json.EndObject();
    return text + '\n';
}

std::optional<std::string> HouseAnswer::Fault() const {
    for (std::size_t i = 0; i < report_.groups.size(); ++i)
        if (report_.groups[i].fault) return "«" + estimate_.groups[i].name + "»: " + *report_.groups[i].fault;
    return report_.totals.fault;
}

}  // namespace reporttool
