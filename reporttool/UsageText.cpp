/*
 * Builds the help text by filling an embedded template with lists generated from the calculation's
 * own tables, so a setting or figure added to a table shows up in the help without a change here.
 * UsageText starts from the values of TableFacts, adds each list under the name its placeholder
 * uses and hands everything to FillTemplate. A placeholder without a value makes FillTemplate
 * throw, so a new name in the template needs an entry in one of the two sources.
 */
#include "UsageText.h"

#include <string_view>
#include <variant>

#include "TableFacts.h"
#include "calc/PlanFigures.h"
#include "calc/PlanSettingFields.h"
#include "calc/CalcInputFields.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateOrder.h"
#include "calc/OrderSettingFields.h"
#include "calc/ReportFigures.h"
#include "calc/SettingText.h"
#include "calc/ThermalCheck.h"

namespace reporttool {

namespace {

// The help's template, embedded when the project is configured.
constexpr std::string_view UsageTemplate =
#include "reporttool/UsageTemplate.inc"
    ;

// A list's entries, one after the other: "  name ...:\n      what it is".
class ListText {
public:
    // The line break goes before every entry but the first, so the list ends without one and the
    // template decides what follows.
    void Add(std::string_view head, std::string_view about) {
        if (!text_.empty()) text_ += '\n';
        text_ += "  ";
        text_ += head;
        text_ += ":\n      ";
        text_ += about;
    }
    // Callable only on an expiring list, because it moves the text out; hence the
    // std::move(list).Text() in the builders below.
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
};

std::string InputList() {
    ListText list;
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        list.Add(std::string(field.inputName) + " (" + field.controlName + "), " + calc::KindName(field), field.about);
    return std::move(list).Text();
}

std::string OrderSettingList() {
    ListText list;
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        list.Add(std::string(field.name) + (calc::IsFlag(field) ? ", boolean" : ", number"), calc::SettingHelp(field));
    return std::move(list).Text();
}

std::string ThermalSettingList() {
    ListText list;
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields)
        list.Add(std::string(field.name) + " (" + std::string(ThermalKindName(field)) + ")", calc::SettingHelp(field));
    return std::move(list).Text();
}

std::string PlanSettingList() {
    ListText list;
    for (const calc::PlanSettingField& field : calc::PlanSettingFields)
        list.Add(std::string(field.name) + (calc::IsFlag(field) ? ", boolean" : ", number"), calc::SettingHelp(field));
    return std::move(list).Text();
}

}  // namespace

// The kind follows from the type of member the field points to. Whatever is neither a string nor
// an operating condition counts as a number, so a further member type needs its own test here.
std::string_view ThermalKindName(const calc::ThermalSettingField& field) {
    if (std::holds_alternative<std::string calc::ThermalSettings::*>(field.member)) return "text";
    if (std::holds_alternative<calc::OperatingConditions calc::ThermalSettings::*>(field.member)) return "letter";
    return "number";
}

// Keeps the order of forms, and gives an empty text for an empty span.
std::string FigureListText(std::span<const calc::LineForm* const> forms) {
    std::string text;
    for (const calc::LineForm* form : forms) {
        if (!text.empty()) text += '\n';
        text += "  ";
        text += calc::FigureLinePattern(*form);
    }
    return text;
}

std::span<const calc::LineForm* const> OrderFromPlanLineForms() {
    // Static because the returned span only refers to the array, which must outlive the call.
    static const calc::LineForm* const forms[] = {&calc::OrderLevellingMixLineForm(),
                                                  &calc::HouseOrderLevellingMixLineForm()};
    return forms;
}

std::string UsageText() {
    TemplateValues values = TableFacts();
    // Assigning by name replaces a fact of the same name from TableFacts.
    values["inputs"] = InputList();
    values["figures"] = FigureListText(calc::FigureLines());
    values["order_settings"] = OrderSettingList();
    values["order_figures"] = FigureListText(calc::OrderLineForms());
    values["order_from_plan_figures"] = FigureListText(OrderFromPlanLineForms());
    values["thermal_settings"] = ThermalSettingList();
    values["thermal_figures"] = FigureListText(calc::ThermalLineForms());
    values["plan_settings"] = PlanSettingList();
    values["plan_figures"] = FigureListText(calc::PlanLineForms());
    return FillTemplate(UsageTemplate, values);
}

}  // namespace reporttool
