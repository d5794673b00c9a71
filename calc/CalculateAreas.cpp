#include <cstdint>
#include <vector>

#include "Calculation.h"
#include "GableSizes.h"
#include "NumberText.h"
#include "ReportLine.h"

namespace calc {

namespace {

// Gables, windows and doors share one rule: a count, the sizes of one item,
// and a typed total that may replace count x item. A gable's area follows
// its shape (GableSizes); a window's and a door's is height x width.
struct AreaSection {
    std::int32_t CalcInput::*count;
    std::string CalcInput::*typedTotal;
    bool CalcInput::*useTypedTotal;
    LineForm countLine;
    LineForm itemLine;
    LineForm totalLine;
};

const LineForm PerimeterLine{"Периметр ограждающих конструкций: ", {"perimeter_m"}, " м"};
// A walls group's first line. Its figure keeps the perimeter's name: the
// walls' length stands where the perimeter stands in every rule after it
// (the mesh, the foundation load), and whatever computes on from the report
// finds it under the one name.
const LineForm WallsLengthLine{"Длина стен: ", {"perimeter_m"}, " м"};
const LineForm WallAreaLine{"Площадь стен: ", {"wall_area_m2"}, " м2"};

const AreaSection Gables{
    &CalcInput::CSpinEdit_FrontCount, &CalcInput::Edit_FrontS, &CalcInput::CheckBox_FrontS,
    {"Фронтоны: ", {"gable_count"}, " шт"},
    {"Площадь фронтона: ", {"gable_area_m2"}, " м2"},
    {"Общая площадь фронтонов: ", {"gables_total_area_m2"}, " м2"}};
const AreaSection Windows{
    &CalcInput::CSpinEdit_WindowCount, &CalcInput::Edit_WindowS, &CalcInput::CheckBox_WindowS,
    {"Окна: ", {"window_count"}, " шт"},
    {"Площадь окна: ", {"window_area_m2"}, " м2"},
    {"Общая площадь окон: ", {"windows_total_area_m2"}, " м2"}};
const AreaSection Doors{
    &CalcInput::CSpinEdit_DoorCount, &CalcInput::Edit_DoorS, &CalcInput::CheckBox_DoorS,
    {"Двери: ", {"door_count"}, " шт"},
    {"Площадь двери: ", {"door_area_m2"}, " м2"},
    {"Общая площадь дверей: ", {"doors_total_area_m2"}, " м2"}};

// A window or a door is a rectangle: its height times its width.
struct OpeningSizes {
    std::string CalcInput::*height;
    std::string CalcInput::*width;
};

const OpeningSizes WindowSizes{&CalcInput::Edit_WindowHeight, &CalcInput::Edit_WindowWidth};
const OpeningSizes DoorSizes{&CalcInput::Edit_DoorHeight, &CalcInput::Edit_DoorWidth};

const AreaSection* const Sections[] = {&Gables, &Windows, &Doors};

const LineForm NetWallAreaLine{"Общая площадь стен: ", {"net_wall_area_m2"}, " м2"};

Extended Read(const std::string& text) { return ParseNumber(text); }

// The walls the area section starts from: its first line, and the walls'
// length, area and height, or a typed total area in their place.
struct WallsStart {
    const LineForm* firstLine;
    Extended perimeter;
    Extended wallArea;
    Extended height;
    bool typedArea;
    Extended typedWallArea;
};

// An outline: the building's length and width, its corner height, and the
// total-area box.
WallsStart OutlineStart(const CalcInput& input) {
    Extended length = Read(input.Edit_b);
    Extended width = Read(input.Edit_a);
    Extended height = Read(input.Edit_h);
    Extended typedWallArea = Read(input.Edit_S);

    Extended perimeter = Hold((width + length) * 2.0L);
    Extended wallArea = Hold(perimeter * height);
    if (input.CheckBox_S) perimeter = wallArea = height = 0.0L;
    return {&PerimeterLine, perimeter, wallArea, height, input.CheckBox_S, typedWallArea};
}

// A walls group: its walls' total length L stands for the perimeter; the
// building's sizes and the total-area box are not read.
WallsStart WallsGroupStart(const WallGroup& group) {
    Extended length = Read(group.wallLength);
    Extended height = Read(group.wallHeight);
    Extended wallArea = Hold(length * height);
    return {&WallsLengthLine, length, wallArea, height, false, 0.0L};
}

// The gables a report of the window's inputs alone has: triangles.
struct GableShapeTexts {
    GableShape shape;
    std::string_view topWidth;
    std::string_view breakHeight;
};

const GableShapeTexts TriangleGables{GableShape::Triangle, {}, {}};

// Appends the section's lines when its count is above 0 and returns its
// total area. Every value is formed whatever the count and the check box.
Extended ListedTotal(const CalcInput& input, const AreaSection& section, Extended count, Extended itemArea,
                     Extended typedTotal, CalcReport& report) {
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

Extended Count(const CalcInput& input, const AreaSection& section) {
    return static_cast<long double>(input.*section.count);
}

Extended OpeningsTotal(const CalcInput& input, const AreaSection& section, const OpeningSizes& sizes,
                       CalcReport& report) {
    Extended count = Count(input, section);
    Extended height = Read(input.*sizes.height);
    Extended width = Read(input.*sizes.width);
    Extended typedTotal = Read(input.*section.typedTotal);
    Extended itemArea = Hold(height * width);
    return ListedTotal(input, section, count, itemArea, typedTotal, report);
}

Extended GablesTotal(const CalcInput& input, const GableShapeTexts& gables, CalcReport& report) {
    Extended count = Count(input, Gables);
    GableSizes sizes = GableSizes::Read(input, gables.shape, gables.topWidth, gables.breakHeight);
    Extended typedTotal = Read(input.*Gables.typedTotal);
    return ListedTotal(input, Gables, count, sizes.Area(), typedTotal, report);
}

AreaSummary AreasFrom(const CalcInput& input, const WallsStart& walls, const GableShapeTexts& gableShape,
                      CalcReport& report) {
    report.Append(RoundedLine(*walls.firstLine, walls.perimeter, Hundredths));
    report.Append(RoundedLine(WallAreaLine, walls.wallArea, Hundredths));
    report.Append(BlankLine);

    Extended gables = GablesTotal(input, gableShape, report);
    Extended windows = OpeningsTotal(input, Windows, WindowSizes, report);
    Extended doors = OpeningsTotal(input, Doors, DoorSizes, report);

    // With a typed wall area the gables are listed but neither added nor
    // taken off. The outline's wall area is formed anew from P and h rather
    // than taken from the rounded W.
    Extended netWallArea = walls.typedArea
        ? Hold((walls.typedWallArea - windows) - doors)
        : Hold(((walls.perimeter * walls.height + gables) - windows) - doors);

    report.Append(RoundedLine(NetWallAreaLine, netWallArea, Hundredths));
    report.Append(BlankLine);
    return {static_cast<double>(walls.perimeter.Value()), static_cast<double>(walls.height.Value()),
            static_cast<double>(netWallArea.Value()), walls.typedArea};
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
    return AreasFrom(input, OutlineStart(input), TriangleGables, report);
}

AreaSummary CalculateGroupAreas(const WallGroup& group, CalcReport& report) {
    const WallsStart walls =
        group.kind == WallGroupKind::Walls ? WallsGroupStart(group) : OutlineStart(group.input);
    return AreasFrom(group.input, walls, {group.gableShape, group.gableTopWidth, group.gableBreakHeight}, report);
}

}  // namespace calc
