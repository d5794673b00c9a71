#include "ManualPage.h"

#include <span>

#include "TableFacts.h"
#include "TextTemplate.h"
#include "UsageText.h"
#include "calc/CalculateOrder.h"
#include "calc/OrderSettingFields.h"
#include "calc/PlanFigures.h"
#include "calc/PlanSettingFields.h"
#include "calc/ReportFigures.h"
#include "calc/SettingText.h"
#include "calc/ThermalCheck.h"
#include "calc/ThermalSettingFields.h"

namespace reporttool {

namespace {

// Text as roff prints it: a hyphen-minus is written \- (a plain - may be
// printed as a hyphen).
std::string Roff(std::string_view text) {
    std::string roff;
    for (const char c : text) {
        if (c == '-') roff += '\\';
        roff += c;
    }
    return roff;
}

// A tagged paragraph for each setting: its name in bold, then what it is,
// the entries ending in ";" and the last one in ".".
template <class Fields>
std::string SettingList(const Fields& fields) {
    std::string text;
    for (const auto& field : fields) {
        if (!text.empty()) text += ";\n";
        text += ".TP\n.B " + Roff(field.name) + "\n" + Roff(calc::SettingHelp(field, true));
    }
    return text + ".";
}

// A tagged paragraph for each figure: its name in bold, then its report
// line with the figure's number shown as an italic N and the line's other
// numbers as a plain N.
std::string FigureList(std::span<const calc::LineForm* const> forms) {
    std::string text;
    for (const calc::LineForm* form : forms) {
        for (std::size_t shown = 0; shown < form->NumberCount(); ++shown) {
            std::string numbers;
            for (std::size_t i = 0; i < form->NumberCount(); ++i) {
                if (i > 0) numbers += calc::NumberSeparator;
                numbers += i == shown ? "\\fIN\\fP" : "N";
            }
            if (!text.empty()) text += '\n';
            text += ".TP\n.B " + Roff(form->names[shown]) + "\n" + Roff(form->label) + numbers + Roff(form->unit);
        }
    }
    return text;
}

}  // namespace

std::string ManualPage(std::string_view pageTemplate) {
    TemplateValues values = TableFacts();
    for (auto& [name, value] : values) value = Roff(value);
    values["order_settings"] = SettingList(calc::OrderSettingFields);
    values["thermal_settings"] = SettingList(calc::ThermalSettingFields);
    values["figures"] = FigureList(calc::FigureLines());
    values["order_figures"] = FigureList(calc::OrderLineForms());
    values["order_from_plan_figures"] = FigureList(OrderFromPlanLineForms());
    values["thermal_figures"] = FigureList(calc::ThermalLineForms());
    values["plan_settings"] = SettingList(calc::PlanSettingFields);
    values["plan_figures"] = FigureList(calc::PlanLineForms());
    return FillTemplate(pageTemplate, values);
}

}  // namespace reporttool
