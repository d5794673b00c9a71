#include <cstdint>
#include <vector>

#include "Calculation.h"
#include "NumberText.h"
#include "ReportLine.h"

namespace calc {

namespace {

// Gables, windows and doors share one rule: a count, the two sizes of one
// item, and a typed total that may replace count x item.
struct AreaSection {
    std::int32_t CalcInput::*count;
    std::string CalcInput::*firstSize;
    std::string CalcInput::*secondSize;
    std::string CalcInput::*typedTotal;
    bool CalcInput::*useTypedTotal;
    long double shapeFactor;  // one item's area = (shapeFactor x first) x second
    LineForm countLine;
    LineForm itemLine;
    LineForm totalLine;
};

const LineForm PerimeterLine{"Периметр ограждающих конструкций: ", {"perimeter_m"}, " м"};
const LineForm WallAreaLine{"Площадь стен: ", {"wall_area_m2"}, " м2"};

// A gable is a triangle: half its base times its height.
const AreaSection Gables{
    &CalcInput::CSpinEdit_FrontCount, &CalcInput::Edit_FrontWidth, &CalcInput::Edit_FrontLong,
    &CalcInput::Edit_FrontS, &CalcInput::CheckBox_FrontS, 0.5L,
    {"Фронтоны: ", {"gable_count"}, " шт"},
    {"Площадь фронтона: ", {"gable_area_m2"}, " м2"},
    {"Общая площадь фронтонов: ", {"gables_total_area_m2"}, " м2"}};
const AreaSection Windows{
    &CalcInput::CSpinEdit_WindowCount, &CalcInput::Edit_WindowHeight, &CalcInput::Edit_WindowWidth,
    &CalcInput::Edit_WindowS, &CalcInput::CheckBox_WindowS, 1.0L,
    {"Окна: ", {"window_count"}, " шт"},
    {"Площадь окна: ", {"window_area_m2"}, " м2"},
    {"Общая площадь окон: ", {"windows_total_area_m2"}, " м2"}};
const AreaSection Doors{
    &CalcInput::CSpinEdit_DoorCount, &CalcInput::Edit_DoorHeight, &CalcInput::Edit_DoorWidth,
    &CalcInput::Edit_DoorS, &CalcInput::CheckBox_DoorS, 1.0L,
    {"Двери: ", {"door_count"}, " шт"},
    {"Площадь двери: ", {"door_area_m2"}, " м2"},
    {"Общая площадь дверей: ", {"doors_total_area_m2"}, " м2"}};

const AreaSection* const Sections[] = {&Gables, &Windows, &Doors};

const LineForm NetWallAreaLine{"Общая площадь стен: ", {"net_wall_area_m2"}, " м2"};

Extended Read(const std::string& text) { return ParseNumber(text); }

// Appends the section's lines when its count is above 0 and returns its
// total area. Every value is formed whatever the count and the check box.
Extended SectionTotal(const CalcInput& input, const AreaSection& section, CalcReport& report) {
    Extended count = static_cast<long double>(input.*section.count);
    Extended first = Read(input.*section.firstSize);
    Extended second = Read(input.*section.secondSize);
    Extended typedTotal = Read(input.*section.typedTotal);
    Extended itemArea = Hold((Extended(section.shapeFactor) * first) * second);
    Extended total = Hold(itemArea * count);

    if (count.Value() > 0) {
        if (input.*section.useTypedTotal) {
            total = typedTotal;
        } else {
            report.Append(UnroundedLine(section.countLine, count));
            report.Append(RoundedLine(section.itemLine, itemArea, Hundredths));
        }
        report.Append(RoundedLine(section.totalLine, total, Hundredths));
        report.Append(BlankLine);
    }
    return total;
}

}  // namespace

std::span<const LineForm* const> AreaLineForms() {
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all = {&PerimeterLine, &WallAreaLine};
        for (const AreaSection* section : Sections)
            all.insert(all.end(), {&section->countLine, &section->itemLine, &section->totalLine});
        all.push_back(&NetWallAreaLine);
        return all;
    }();
    return forms;
}

AreaSummary CalculateAreas(const CalcInput& input, CalcReport& report) {
    Extended length = Read(input.Edit_b);
    Extended width = Read(input.Edit_a);
    Extended height = Read(input.Edit_h);
    Extended typedWallArea = Read(input.Edit_S);

    Extended perimeter = Hold((width + length) * 2.0L);
    Extended wallArea = Hold(perimeter * height);
    if (input.CheckBox_S) perimeter = wallArea = height = 0.0L;

    report.Append(RoundedLine(PerimeterLine, perimeter, Hundredths));
    report.Append(RoundedLine(WallAreaLine, wallArea, Hundredths));
    report.Append(BlankLine);

    Extended gables = SectionTotal(input, Gables, report);
    Extended windows = SectionTotal(input, Windows, report);
    Extended doors = SectionTotal(input, Doors, report);

    // With a typed wall area the gables are listed but neither added nor
    // taken off. The outline's wall area is formed anew from P and h rather
    // than taken from the rounded W.
    Extended netWallArea = input.CheckBox_S
        ? Hold((typedWallArea - windows) - doors)
        : Hold(((perimeter * height + gables) - windows) - doors);

    report.Append(RoundedLine(NetWallAreaLine, netWallArea, Hundredths));
    report.Append(BlankLine);
    return {static_cast<double>(perimeter.Value()), static_cast<double>(height.Value()),
            static_cast<double>(netWallArea.Value())};
}

}  // namespace calc
