/*
 * Calculates an estimate's wall groups together with the house totals and forms the result as text
 * or as one JSON object. The constructor does the calculating: the report comes first, and the
 * order, the heat-protection check and the plan are then formed from it when asked for. Text, Json
 * and Fault read the stored results and change nothing, so they can be called in any order. Groups
 * are matched by position across the estimate, the report and the plan, whereas the check's
 * entries carry the index of their group.
 */
#include "HouseAnswer.h"

#include <span>
#include <string_view>
#include <vector>

#include "calc/BlockTypeLines.h"
#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHousePlan.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/HouseReportText.h"
#include "calc/HouseTotals.h"
#include "calc/PlanText.h"

#include "JsonWriter.h"
#include "PlanJson.h"
#include "ReportJson.h"

namespace reporttool {

namespace {

// The figures of a house's answer (its totals, its order): the house's own,
// then each block type's as an object of "block_types".
void WriteHouseFigures(JsonWriter& json, std::span<const calc::ReportLine> lines,
                       std::span<const calc::LineForm* const> blockTypeForms) {
    // The split gives one list of the house's own lines and one list per block type. Lines
    // covering two block types thus become one "figures" object followed by an array of two
    // objects.
    const calc::BlockTypeLines split = calc::SplitBlockTypes(lines, blockTypeForms);
    json.Key("figures");
    WriteFigureObject(json, split.house);
    json.Array("block_types", split.types,
               [&json](const std::vector<calc::ReportLine>& type) { WriteFigureObject(json, type); });
}

void WriteText(JsonWriter& json, std::string_view key, const std::string& text) {
    json.Key(std::string(key));
    json.String(text);
}

// The same lines are written twice, as report lines and as figures. The keys "refusal" and "error"
// appear only when the part has one, so a reader can go by their presence.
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
    // This differs from a group's part: the block types share one set of line forms, so each type
    // gets an object of its own to keep its figures apart from the others'.
    WriteHouseFigures(json, totals.lines, calc::HouseTotalBlockTypeLineForms());
    if (totals.refusal) WriteText(json, "refusal", *totals.refusal);
    if (totals.fault) WriteText(json, "error", *totals.fault);
}

// The check's entries need this naming because their place in the array does not tell which group
// they belong to.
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
    // A refused answer gives its refusal; otherwise the text for an unanswered wall part is taken.
    // When that is empty, nothing is lacking and the key is left out.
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
        json.Array("groups", thermal.groups, [&](const calc::HouseThermalAnswer::Group& group) {
            // The index points into the estimate's groups, not into the check's list. If the check
            // covers groups 0 and 2, its second entry is named from estimate.groups[2].
            WriteThermalGroup(json, estimate.groups[group.group], group.answer);
        });
    }
    json.EndObject();
}

}  // namespace

// The estimate is kept by reference and read again by Text, Json and Fault, so it must outlive
// this object; a temporary would be gone once the constructor's statement ends.
HouseAnswer::HouseAnswer(const calc::Estimate& estimate, bool withOrder, bool withThermal,
                         const calc::PlanSettings* plan)
    : estimate_(estimate), report_(calc::CalculateHouse(estimate)) {
    // Each of the three parts takes the finished report_, which the initializer list has already
    // calculated. A part not asked for stays empty, and the output methods test for that.
    if (withOrder) order_ = calc::CalculateHouseOrder(estimate_, report_);
    if (withThermal) thermal_ = calc::CalculateHouseThermal(estimate_, report_);
    if (plan) plan_ = calc::CalculateHousePlan(estimate_, report_, *plan);
}

// The order follows the totals, which end in a blank line, as one group's
// order follows its report; the check follows after a blank line.
std::string HouseAnswer::Text() const {
    std::string text = calc::HouseReportText(estimate_, report_);
    if (order_) text += calc::LinesOrRefusal(order_->lines, order_->refusal) + '\n';
    if (thermal_) text += (order_ ? "\n" : "") + calc::HouseThermalText(estimate_, *thermal_) + '\n';
    // Straight after the totals the plan needs no separator, as they end in a blank line. After
    // the order or the check, which end in a single newline added here, one more makes the blank
    // line.
    if (plan_) text += (order_ || thermal_ ? "\n" : "") + calc::HousePlanText(estimate_, *plan_);
    return text;
}

std::string HouseAnswer::Json() const {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    json.Key("groups");
    json.BeginArray();
    // One index serves the report, the estimate and the plan, so their group lists must keep the
    // same order and length.
    for (std::size_t i = 0; i < report_.groups.size(); ++i) {
        const calc::WallGroup& group = estimate_.groups[i];
        json.BeginObject();
        WriteText(json, "name", group.name);
        WriteText(json, "kind", std::string(calc::KindName(group.kind)));
        json.Key("floor");
        json.Number(std::to_string(group.floor));
        WriteGroupPart(json, report_.groups[i]);
        if (plan_) {
            json.Key("plan");
            WritePlan(json, plan_->groups[i]);
        }
        json.EndObject();
    }
    json.EndArray();
    json.Key("house");
    json.BeginObject();
    WriteTotals(json, report_.totals);
    if (plan_) {
        json.Key("plan");
        WriteHousePlanFigures(json, *plan_);
    }
    json.EndObject();
    if (order_) WriteOrder(json, *order_);
    if (thermal_) WriteThermal(json, estimate_, *thermal_);
    json.EndObject();
    return text + '\n';
}

// Groups are searched in order before the totals: with faults in the second and fourth group, the
// second is named. A fault of the totals comes back without a name, and refusals do not count as
// faults.
std::optional<std::string> HouseAnswer::Fault() const {
    for (std::size_t i = 0; i < report_.groups.size(); ++i)
        if (report_.groups[i].fault) return "«" + estimate_.groups[i].name + "»: " + *report_.groups[i].fault;
    return report_.totals.fault;
}

}  // namespace reporttool
