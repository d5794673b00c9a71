#include "HouseAnswer.h"

#include <span>
#include <string_view>
#include <vector>

#include "calc/CalculateHouse.h"
#include "calc/HouseReportText.h"
#include "calc/OrderWords.h"
#include "calc/ThermalWords.h"

#include "JsonWriter.h"
#include "ReportJson.h"

namespace reporttool {

namespace {

// What a house answers for the parts it cannot form yet.
constexpr std::string_view NoHouseOrder = "заказ для дома из нескольких групп стен пока не составляется";
constexpr std::string_view NoHouseThermal = "проверка дома из нескольких групп стен пока не выполняется";

std::string OrderRefusal() { return calc::OrderWords.Refusal(NoHouseOrder).Text(); }
std::string ThermalRefusal() { return calc::ThermalWords.Refusal(NoHouseThermal).Text(); }

// The totals' lines of one block type run from its size line to the blank
// line after it; the house's own figures are the others.
constexpr std::string_view FirstBlockTypeFigure = "house_block_length_m";

bool StartsBlockType(const calc::ReportLine& line) {
    return line.form != nullptr && !line.form->names.empty() && line.form->names.front() == FirstBlockTypeFigure;
}

void WriteHouseFigures(JsonWriter& json, std::span<const calc::ReportLine> lines) {
    std::vector<calc::ReportLine> house;
    std::vector<std::vector<calc::ReportLine>> types;
    bool inType = false;
    for (const calc::ReportLine& line : lines) {
        if (StartsBlockType(line)) {
            types.emplace_back();
            inType = true;
        } else if (line.Text().empty()) {
            inType = false;
        }
        (inType ? types.back() : house).push_back(line);
    }
    json.Key("figures");
    WriteFigureObject(json, house);
    json.Key("block_types");
    json.BeginArray();
    for (const std::vector<calc::ReportLine>& type : types) WriteFigureObject(json, type);
    json.EndArray();
}

// A part's lines, its figures and what ended it early.
void WritePart(JsonWriter& json, const calc::ReportPart& part, bool house) {
    json.Key("report");
    WriteReportLines(json, part.lines);
    if (house) {
        WriteHouseFigures(json, part.lines);
    } else {
        json.Key("figures");
        WriteFigureObject(json, part.lines);
    }
    if (part.refusal) {
        json.Key("refusal");
        json.String(*part.refusal);
    }
    if (part.fault) {
        json.Key("error");
        json.String(*part.fault);
    }
}

void WriteRefusal(JsonWriter& json, std::string_view key, const std::string& refusal) {
    json.Key(std::string(key));
    json.BeginObject();
    json.Key("refusal");
    json.String(refusal);
    json.EndObject();
}

}  // namespace

HouseAnswer::HouseAnswer(const calc::Estimate& estimate, bool withOrder, bool withThermal)
    : estimate_(estimate), report_(calc::CalculateHouse(estimate)), withOrder_(withOrder), withThermal_(withThermal) {}

std::string HouseAnswer::Text() const {
    std::string text = calc::HouseReportText(estimate_, report_);
    if (withOrder_) text += OrderRefusal() + '\n';
    if (withThermal_) text += (withOrder_ ? "\n" : "") + ThermalRefusal() + '\n';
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
        json.Key("name");
        json.String(group.name);
        json.Key("kind");
        json.String(std::string(calc::KindName(group.kind)));
        json.Key("floor");
        json.Number(std::to_string(group.floor));
        WritePart(json, report_.groups[i], false);
        json.EndObject();
    }
    json.EndArray();
    json.Key("house");
    json.BeginObject();
    WritePart(json, report_.totals, true);
    json.EndObject();
    if (withOrder_) WriteRefusal(json, "order", OrderRefusal());
    if (withThermal_) WriteRefusal(json, "thermal", ThermalRefusal());
    json.EndObject();
    return text + '\n';
}

std::optional<std::string> HouseAnswer::Fault() const {
    for (std::size_t i = 0; i < report_.groups.size(); ++i)
        if (report_.groups[i].fault) return "«" + estimate_.groups[i].name + "»: " + *report_.groups[i].fault;
    return report_.totals.fault;
}

}  // namespace reporttool
