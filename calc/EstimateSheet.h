#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Estimate.h"
#include "PlanDrawing.h"
#include "PlanSettings.h"

namespace calc {

// One part of the estimate's document (the смета): its heading and its
// lines, each exactly as the report, the order, the heat-protection check or
// the plan forms it.
struct SheetSection {
    std::string heading;
    std::vector<std::string> lines;
};

// What the title page says besides the estimate: its name (or its file's
// name), the date and the program's version, given by the front end.
struct SheetTitle {
    std::string name;
    std::string date;
    std::string version;
};

// The whole estimate as one document, in its order: the title page's lines,
// then for each wall group its inputs as typed and its report, the house's
// totals, the order with prices, the heat-protection answer, the plan's
// figures and cut list. The drawings follow it in each front end, drawn
// from the same plan. The window's PDF and printout and the page's print
// style sheet all lay out these lines; none forms a figure of its own.
struct EstimateSheet {
    std::string name;                    // on every page
    std::vector<std::string> titleLines; // the title page
    std::vector<SheetSection> sections;
    // The drawing of each group whose plan is complete, in the estimate's
    // order, from the plan the plan's section gives; its title is the
    // group's name. A group without a plan has its refusal in that section
    // and no drawing.
    std::vector<Drawing> drawings;
};

// The document's words: its title and its sections' headings. A group's
// two sections are headed with the group's heading, then ". " and theirs.
inline constexpr std::string_view SheetTitleWord = "Смета";
inline constexpr std::string_view SheetDateCaption = "Дата: ";
inline constexpr std::string_view SheetVersionCaption = "Версия программы: ";
inline constexpr std::string_view InputsHeading = "Исходные данные";
inline constexpr std::string_view ReportHeading = "Отчет";
inline constexpr std::string_view TotalsHeading = "Итого по дому";
inline constexpr std::string_view OrderHeading = "Заказ материалов";
inline constexpr std::string_view ThermalHeading = "Теплозащита стен";
inline constexpr std::string_view MasonryPlanHeading = "План кладки";

// Every part is formed, whatever refuses or faults: a faulted group's
// section ends in its fault, a refused part holds its refusal.
EstimateSheet FormEstimateSheet(const Estimate& estimate, const SheetTitle& title);

}  // namespace calc
