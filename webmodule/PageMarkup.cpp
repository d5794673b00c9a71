#include "PageMarkup.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "FormJson.h"
#include "InputChoicesJson.h"
#include "calc/CalcInputFields.h"
#include "calc/FormDescription.h"
#include "calc/OrderSettingFields.h"
#include "calc/PlanSettingFields.h"
#include "calc/WallGroupFields.h"

namespace webmodule {

namespace {

using nlohmann::json;

// Text as an element's content, and as a value in double quotes.
std::string EscapedText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string EscapedAttribute(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + EscapedAttribute(value) + "\"";
}

std::string Element(std::string_view tag, const std::string& attributes, const std::string& content) {
    return "<" + std::string(tag) + attributes + ">" + content + "</" + std::string(tag) + ">";
}

// The form as it opens with nothing kept: the start values, and what the
// start rules make of them, the controls disabled and the counted sections
// closed, as the page's rules leave them.
struct StartState {
    json values;
    std::set<std::string_view> disabled;
    std::set<std::string_view> closedSections;
};

void ApplyRuleOf(std::string_view control, const json& start, StartState& state) {
    const auto setDisabled = [&](std::string_view id, bool disabled) {
        if (disabled) state.disabled.insert(id);
        else state.disabled.erase(id);
    };
    for (const calc::TotalAreaRule& rule : calc::TotalAreaRules) {
        if (rule.box != control) continue;
        const bool checked = start.at(rule.box).get<bool>();
        setDisabled(rule.total, !checked);
        for (const char* id : rule.sizes) setDisabled(id, checked);
    }
    for (const calc::CountRule& rule : calc::CountRules) {
        if (rule.count != control) continue;
        const bool open = start.at(rule.count).get<int>() != 0;
        if (open) state.closedSections.erase(rule.section);
        else state.closedSections.insert(rule.section);
        for (const char* id : rule.enables) setDisabled(id, !open);
    }
}

StartState StartStateOf(const json& start) {
    StartState state{start};
    for (const char* control : calc::StartRules) ApplyRuleOf(control, start, state);
    return state;
}

// The caption's id: a total-area row is captioned by its check box, whose
// label is named after the box.
std::string CaptionId(const calc::FormRow& row) {
    const std::string name = row.caption.name;
    if (row.kind != calc::FormFieldKind::TotalArea) return name;
    constexpr std::string_view boxPrefix = "CheckBox_";
    return "Caption_" + name.substr(boxPrefix.size());
}

// The item a list shows at start, as the page selects it: a size list the
// ready-made size its fields hold, a list whose start value is a number (the
// mesh list) its item by index, another its item by text (item 0 when none).
std::size_t StartItem(const calc::FormRow& row, const json& start) {
    if (const calc::SizeList* sizes = calc::SizeListOf(row.field))
        return calc::ShownSizeItem(*sizes, [&](const char* field) { return start.at(field).get<std::string>(); });
    const json& value = start.at(row.field);
    if (value.is_number()) return value.get<std::size_t>();
    const auto found = std::find(row.items.begin(), row.items.end(), value.get<std::string>());
    return found == row.items.end() ? 0 : static_cast<std::size_t>(found - row.items.begin());
}

std::string Options(const calc::FormRow& row, const json& start) {
    std::vector<std::string_view> captions;
    if (const calc::SizeList* sizes = calc::SizeListOf(row.field)) {
        captions.push_back(calc::OwnSizesItem);
        for (const calc::SizeItem& item : sizes->items) captions.push_back(item.caption);
    } else {
        captions.assign(row.items.begin(), row.items.end());
    }
    const std::size_t shown = StartItem(row, start);
    std::string options;
    for (std::size_t item = 0; item < captions.size(); ++item)
        options += Element("option", item == shown ? Attribute("selected", "") : "", EscapedText(captions[item]));
    return options;
}

// A text field's start value as the page shows it: a count's number, or the text.
std::string StartText(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::string Field(const calc::FormRow& row, const StartState& state) {
    const bool isList = row.kind == calc::FormFieldKind::List || row.kind == calc::FormFieldKind::SizeList;
    std::string attributes = Attribute("id", row.field);
    if (!isList) {
        attributes += Attribute("type", "text") + Attribute("autocomplete", "off") +
                      Attribute("inputmode", row.kind == calc::FormFieldKind::Count ? "numeric" : "decimal");
        if (row.kind == calc::FormFieldKind::Count) attributes += Attribute("class", "count");
    }
    if (*row.hint && row.kind != calc::FormFieldKind::TotalArea) attributes += Attribute("title", row.hint);
    if (row.unit.name) attributes += Attribute("aria-labelledby", CaptionId(row) + " " + row.unit.name);
    if (!isList) attributes += Attribute("value", StartText(state.values.at(row.field)));
    if (state.disabled.count(row.field)) attributes += Attribute("disabled", "");
    return isList ? Element("select", attributes, Options(row, state.values)) : "<input" + attributes + ">";
}

std::string Caption(const calc::FormRow& row, const StartState& state) {
    const std::string captionId = CaptionId(row);
    const std::string caption = EscapedText(row.caption.text);
    if (row.kind != calc::FormFieldKind::TotalArea)
        return Element("label", Attribute("for", row.field) + Attribute("id", captionId), caption);
    const std::string box = row.caption.name;
    const std::string hint = *row.hint ? Attribute("title", row.hint) : "";
    const std::string checked = state.values.at(box).get<bool>() ? Attribute("checked", "") : "";
    const std::string disabled = state.disabled.count(box) ? Attribute("disabled", "") : "";
    return Element("span", Attribute("class", "check") + hint,
                   "<input" + Attribute("id", box) + Attribute("type", "checkbox") + checked + disabled + ">" +
                       Element("label", Attribute("for", box) + Attribute("id", captionId), caption));
}

// A total-area row's unit labels its total field.
std::string Unit(const calc::FormRow& row) {
    if (!row.unit.name) return "";
    const std::string text = EscapedText(row.unit.text);
    if (row.kind == calc::FormFieldKind::TotalArea)
        return Element("label",
                       Attribute("class", "unit") + Attribute("for", row.field) + Attribute("id", row.unit.name), text);
    return Element("span", Attribute("class", "unit") + Attribute("id", row.unit.name), text);
}

std::string Row(const calc::FormRow& row, const StartState& state) {
    if (row.kind == calc::FormFieldKind::Separator) return "<hr" + Attribute("id", row.field) + ">";
    return Element("div", Attribute("class", row.wide ? "row wide" : "row"),
                   Caption(row, state) + Field(row, state) + Unit(row));
}

// A walls group's total length and height, hidden until a walls group is
// open, before the first row of the building's outline, whose rows they
// stand for (the house's pane shows one or the other).
std::string WallsTextRow(const calc::WallGroupText& text) {
    const std::string id = "Group_" + std::string(text.key);
    const std::string field = "<input" + Attribute("id", id) + Attribute("type", "text") +
                              Attribute("inputmode", "decimal") + Attribute("autocomplete", "off") +
                              Attribute("aria-labelledby", id + "_caption " + id + "_unit") + ">";
    return Element("div", Attribute("class", "row"),
                   Element("label", Attribute("for", id) + Attribute("id", id + "_caption"), EscapedText(text.caption)) +
                       field + Element("span", Attribute("class", "unit") + Attribute("id", id + "_unit"),
                                       EscapedText(text.unit)));
}

std::string WallsRows() {
    std::string rows;
    for (const calc::WallGroupText& text : calc::WallsTexts) rows += WallsTextRow(text);
    return Element("div", Attribute("id", "WallsRows") + Attribute("hidden", ""), rows);
}

// The control of the first input a walls group does not hold.
std::string_view FirstOutlineControl() {
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        if (std::find(calc::OutlineInputNames.begin(), calc::OutlineInputNames.end(), field.inputName) !=
            calc::OutlineInputNames.end())
            return field.controlName;
    return {};
}

const calc::CountRule* CountRuleOf(std::string_view section) {
    for (const calc::CountRule& rule : calc::CountRules)
        if (rule.section == section) return &rule;
    return nullptr;
}

// The part of a counted section below its count, which the count opens.
std::string OpenedPart(std::string_view section, const std::string& rows, const StartState& state) {
    const std::string hidden = state.closedSections.count(section) ? Attribute("hidden", "") : "";
    return Element("div", Attribute("class", "opened") + Attribute("id", OpenedPartId(section)) + hidden, rows);
}

std::string Section(const calc::FormSection& section, const StartState& state) {
    const calc::CountRule* rule = CountRuleOf(section.name);
    std::string rows;
    std::string openedRows;
    bool belowCount = false;
    for (const calc::FormRow& row : calc::FormRows) {
        if (std::string_view(row.section) != section.name) continue;
        if (std::string_view(row.field) == FirstOutlineControl()) rows += WallsRows();
        (belowCount ? openedRows : rows) += Row(row, state);
        if (rule && std::string_view(row.field) == rule->count) belowCount = true;
    }
    if (belowCount) rows += OpenedPart(section.name, openedRows, state);
    const std::string legend = Element("legend", "", EscapedText(section.caption));
    return Element("fieldset", Attribute("id", section.name), legend + rows);
}

// A setting's row under its field's id: a check box with its text, or a
// label and a field that shows the placeholder (if it has one) while empty.
std::string SettingRow(const std::string& id, std::string_view label, bool flag,
                       std::optional<std::string_view> placeholder, int decimals) {
    const std::string caption = Element("label", Attribute("for", id), EscapedText(label));
    if (flag) {
        return Element("div", Attribute("class", "row flag"),
                       Element("span", Attribute("class", "check"),
                               "<input" + Attribute("type", "checkbox") + Attribute("id", id) + ">" + caption));
    }
    const std::string field = "<input" + Attribute("type", "text") + Attribute("id", id) +
                              Attribute("autocomplete", "off") +
                              (placeholder ? Attribute("placeholder", *placeholder) : std::string()) +
                              Attribute("inputmode", decimals == 0 ? "numeric" : "decimal") + ">";
    return Element("div", Attribute("class", "row"), caption + field);
}

// An order setting's row, its field named as the setting, empty showing the
// setting's absent text.
std::string SettingRow(const calc::OrderSettingField& setting) {
    return SettingRow(std::string(setting.name), setting.label, calc::IsFlag(setting), setting.absent,
                      setting.decimals);
}

// A plan setting's row: its field named "Plan_" and the setting's name.
std::string PlanSettingRow(const calc::PlanSettingField& setting) {
    return SettingRow("Plan_" + std::string(setting.name), setting.label, calc::IsFlag(setting), std::nullopt,
                      setting.decimals);
}

std::string PlanSettingRows() {
    std::string rows;
    for (const calc::PlanSettingField& setting : calc::PlanSettingFields) rows += PlanSettingRow(setting);
    return rows;
}

std::string SettingRows(calc::OrderSettingGroup group) {
    std::string rows;
    for (const calc::OrderSettingField& setting : calc::OrderSettingFields)
        if (setting.group == group) rows += SettingRow(setting);
    return rows;
}

// JSON as the text of a script element: no "<" that could end it early
// (JSON reads \u003c as "<").
std::string ScriptText(std::string_view json) {
    std::string text;
    for (char c : json) {
        if (c == '<') text += "\\u003c";
        else text += c;
    }
    return text;
}

void Replace(std::string& page, std::string_view placeholder, const std::string& markup) {
    const std::size_t at = page.find(placeholder);
    if (at == std::string::npos)
        throw std::invalid_argument("the page holds no " + std::string(placeholder));
    page.replace(at, placeholder.size(), markup);
}

std::string FormSectionsMarkup(const json& startValues) {
    const StartState state = StartStateOf(startValues);
    std::string markup;
    for (const calc::FormSection& section : calc::FormSections) markup += Section(section, state);
    return markup;
}

}  // namespace

std::string FilledPage(std::string_view page) {
    const json startValues = InputValues(calc::CalcInput{});
    std::string filled(page);
    Replace(filled, "<!--@CHOICES@-->", ScriptText(InputChoicesJson()));
    Replace(filled, "<!--@FORM_SECTIONS@-->", FormSectionsMarkup(startValues));
    Replace(filled, "<!--@BLOCK_SETTINGS@-->", SettingRows(calc::OrderSettingGroup::Blocks));
    Replace(filled, "<!--@LINTELS_TITLE@-->", EscapedText(calc::LintelsAndRingBeamTitle));
    Replace(filled, "<!--@LINTELS_SETTINGS@-->", SettingRows(calc::OrderSettingGroup::LintelsAndRingBeam));
    Replace(filled, "<!--@PLAN_SETTINGS@-->", PlanSettingRows());
    return filled;
}

}  // namespace webmodule
