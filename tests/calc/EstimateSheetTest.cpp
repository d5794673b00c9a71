// The estimate's document: its sections in order, each holding the lines
// the report, the order, the check and the plan form, whatever refuses or
// faults; and a group's inputs as typed, as its first section states them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/EstimateSheet.h"
#include "calc/HouseReportText.h"
#include "calc/FormDescription.h"
#include "calc/InputChoices.h"
#include "calc/InputsText.h"
#include "tests/HouseExample.h"

using namespace calc;
using Lines = std::vector<std::string>;

namespace {

// Fixed texts in place of a current date and version, so that the title lines can be compared
// whole on any day.
const SheetTitle Title{"Дом у реки", "03.01.2027", "1.0.0.1"};

Estimate House(std::vector<WallGroup> groups) {
    Estimate estimate;
    estimate.groups = std::move(groups);
    return estimate;
}

Lines Headings(const EstimateSheet& sheet) {
    Lines headings;
    for (const SheetSection& section : sheet.sections) headings.push_back(section.heading);
    return headings;
}

// The first section with the heading is returned, as a reference into the sheet, which must
// outlive it. A fatal assertion can't be used in a function that returns a value, so a missing
// heading records a failure and gives an empty section instead; that one is static, so the
// reference stays valid after the return.
const SheetSection& SectionHeaded(const EstimateSheet& sheet, std::string_view heading) {
    for (const SheetSection& section : sheet.sections)
        if (section.heading == heading) return section;
    static const SheetSection none{"(no such section)", {}};
    ADD_FAILURE() << "no section " << heading;
    return none;
}

// Only empty lines at the end go; those between lines stay: {"a", "", "b", ""} becomes {"a", "",
// "b"}. The sheet's sections are expected without trailing blanks, while the reports they are
// compared with may end in some.
Lines Trimmed(Lines lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// "a\nb\n" gives "a" and "b" in the loop, then the empty rest after the last newline, which
// Trimmed drops. An empty text comes out as no lines at all.
Lines Split(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return Trimmed(lines);
}

// The headings are spelled out, but most of the sections' contents are compared with what the
// calculations return when called directly. The test thus checks that the sheet puts the right
// lines in the right place, not the figures themselves.
TEST(EstimateSheet, TheHandWorkedHouseInItsOrder) {
    const Estimate house = House({GroundFloor(), Partitions(), Attic()});
    const EstimateSheet sheet = FormEstimateSheet(house, Title);
    EXPECT_EQ(sheet.name, "Дом у реки");
    EXPECT_EQ(sheet.titleLines, (Lines{"Смета", "Дом у реки", "Дата: 03.01.2027", "Версия программы: 1.0.0.1"}));
    EXPECT_EQ(Headings(sheet), (Lines{
        "Группа стен «Первый этаж», этаж 1. Исходные данные",
        "Группа стен «Первый этаж», этаж 1. Отчет",
        "Группа стен «Перегородки», этаж 1. Исходные данные",
        "Группа стен «Перегородки», этаж 1. Отчет",
        "Группа стен «Мансарда», этаж 2. Исходные данные",
        "Группа стен «Мансарда», этаж 2. Отчет",
        "Итого по дому", "Заказ материалов", "Теплозащита стен", "План кладки"}));

    const HouseReport report = CalculateHouse(house);
    // Each group takes two sections, its inputs at 2 * i and its report at 2 * i + 1. Three groups
    // fill 0 to 5, and the four sections for the whole house follow at 6 to 9.
    for (std::size_t i = 0; i < house.groups.size(); ++i) {
        EXPECT_EQ(sheet.sections[2 * i].lines, GroupInputLines(house.groups[i]));
        EXPECT_EQ(sheet.sections[2 * i + 1].lines, Trimmed(LineTexts(report.groups[i].lines)));
    }
    EXPECT_EQ(SectionHeaded(sheet, "Итого по дому").lines, Trimmed(LineTexts(report.totals.lines)));
    const MaterialOrder order = CalculateHouseOrder(house, report);
    // A refused order would have its refusal in the section and not these lines, so the comparison
    // below makes sense only for an order that was formed.
    ASSERT_FALSE(order.Refused()) << order.refusal;
    EXPECT_EQ(SectionHeaded(sheet, "Заказ материалов").lines, LineTexts(order.lines));
    // The heat-protection text comes as one string with newlines, while a section holds separate
    // lines.
    EXPECT_EQ(SectionHeaded(sheet, "Теплозащита стен").lines,
              Split(HouseThermalText(house, CalculateHouseThermal(house, report))));

    const Lines& plan = SectionHeaded(sheet, "План кладки").lines;
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.front(), "Группа стен «Первый этаж», этаж 1");
    EXPECT_NE(std::find(plan.begin(), plan.end(), "Раскладка по дому:"), plan.end());
    // One drawing for each of the three groups, in the groups' order, so index 2 is the attic's.
    ASSERT_EQ(sheet.drawings.size(), 3u);
    EXPECT_EQ(sheet.drawings[2].title, "Мансарда");
}

// A group that faults keeps its lines up to the fault and ends in it; a
// refused one holds its refusal; the parts built on them hold theirs; no
// part is left out.
TEST(EstimateSheet, FaultsAndRefusalsStandInTheirSections) {
    // Two different ways to end without a full report. No wall thickness makes the second group's
    // calculation divide by zero part of the way through. The third group's gables are 4 m high,
    // so a break at 5 m lies above their top and the group is refused before it has lines.
    WallGroup broken = Partitions();
    broken.input.ComboBox_WallThickness = "0";
    WallGroup refused = Attic();
    refused.gableBreakHeight = "5";
    const Estimate house = House({GroundFloor(), broken, refused});
    const EstimateSheet sheet = FormEstimateSheet(house, Title);
    // Still two sections for each of three groups and four for the house: a group that fails
    // doesn't shift the indices used below.
    ASSERT_EQ(sheet.sections.size(), 10u);

    const HouseReport report = CalculateHouse(house);
    Lines faulted = Trimmed(LineTexts(report.groups[1].lines));
    // The calculation's lines hold no fault text of their own, so it is added here. It goes on
    // after trimming, as the sheet is expected to have no blank line between the last figure and
    // the fault.
    faulted.push_back("Floating point division by zero.");
    EXPECT_EQ(sheet.sections[3].lines, faulted);
    EXPECT_EQ(sheet.sections[5].lines, (Lines{"Отчет не составлен: излом фронтона выше его верха"}));
    // The second and the third group both lack a full report; the refusal names the first of them.
    EXPECT_EQ(SectionHeaded(sheet, "Итого по дому").lines,
              (Lines{"Итого по дому не посчитано: нет отчета группы «Перегородки»"}));
    const MaterialOrder order = CalculateHouseOrder(house, report);
    ASSERT_TRUE(order.Refused());
    EXPECT_EQ(SectionHeaded(sheet, "Заказ материалов").lines, (Lines{order.refusal}));
    EXPECT_FALSE(SectionHeaded(sheet, "План кладки").lines.empty());
    EXPECT_EQ(sheet.drawings.size(), 1u);  // the ground floor's only
}

// The name goes to GoogleTest as it stands, without CaseName, so it may hold only letters, digits
// and underscores and must differ from the others.
struct InputsCase {
    const char* name;
    WallGroup group;
    Lines lines;
};

// The outline and the gables are given by total area, so the expected lines state that area in
// place of their sizes, and the gable count of 2 isn't stated either. The windows are counted but
// have no total, so their sizes are still listed, at the 0 they start with.
WallGroup ByTotalAreas() {
    WallGroup g;
    g.input.CheckBox_S = true;
    g.input.Edit_S = "120,5";
    g.input.CSpinEdit_FrontCount = 2;
    g.input.CheckBox_FrontS = true;
    g.input.Edit_FrontS = "14";
    g.input.CSpinEdit_WindowCount = 3;
    // No door counted: the total typed for them counts for nothing.
    g.input.CheckBox_DoorS = true;
    g.input.Edit_DoorS = "4";
    // An index into MasonrymeshItems: 0 expects the first text of the list, where the other two
    // cases expect the one at index 5.
    g.input.ComboBox_Masonrymesh = 0;
    g.ringBeam = false;
    return g;
}

class GroupInputs : public testing::TestWithParam<InputsCase> {};

TEST_P(GroupInputs, StateWhatTheCalculationReads) {
    EXPECT_EQ(GroupInputLines(GetParam().group), GetParam().lines);
}

// Numbers are expected as typed, comma included. A count of zero ends its part, with no sizes
// after it. The ring beam line belongs to the outline groups, as yes or no, and the walls group
// has none. The third case leaves the block's fields at their start values and takes its expected
// sizes from the first catalogue entry.
INSTANTIATE_TEST_SUITE_P(Groups, GroupInputs, testing::Values(
    InputsCase{"OutlineWithOpenings", GroundFloor(), {
        "Вид группы: Контур строения",
        "Периметр ограждающих конструкций",
        "  Длина строения: 10 м", "  Ширина строения: 8 м", "  Высота конструкции по углам: 3 м",
        "Блок",
        "  Размеры: Свои размеры", "  Длина: 625 мм", "  Ширина: 300 мм", "  Высота: 250 мм", "  Вес: 28 кг",
        "  Цена: 200 р", "  Толщина стен: 0,5 бл.", "  Толщина раствора в кладке: 10 мм",
        "  Кладочная сетка: " + std::string(MasonrymeshItems[5]),
        "Фронтоны",
        "  Количество фронтонов: 0 шт",
        "Оконные проемы",
        "  Количество окон: 6 шт", "  Размеры: Свои размеры", "  Ширина окна: 1,2 м", "  Высота окна: 1,5 м",
        "Дверные проемы",
        "  Количество дверей: 1 шт", "  Размеры: Свои размеры", "  Ширина двери: 1 м", "  Высота двери: 2,1 м",
        "Армопояс по периметру: да"}},
    InputsCase{"WallsByLengthAndHeight", Partitions(), {
        "Вид группы: Стены (длина и высота)",
        "Периметр ограждающих конструкций",
        "  Общая длина стен: 20 м", "  Высота стен: 3 м",
        "Блок",
        "  Размеры: Свои размеры", "  Длина: 600 мм", "  Ширина: 100 мм", "  Высота: 250 мм", "  Вес: 9 кг",
        "  Цена: 70 р", "  Толщина стен: 0,5 бл.", "  Толщина раствора в кладке: 10 мм",
        "  Кладочная сетка: " + std::string(MasonrymeshItems[5]),
        "Фронтоны",
        "  Количество фронтонов: 0 шт",
        "Оконные проемы",
        "  Количество окон: 0 шт",
        "Дверные проемы",
        "  Количество дверей: 3 шт", "  Размеры: Свои размеры", "  Ширина двери: 0,9 м", "  Высота двери: 2 м"}},
    InputsCase{"TotalAreasInPlaceOfSizes", ByTotalAreas(), {
        "Вид группы: Контур строения",
        "Периметр ограждающих конструкций",
        "  Общая площадь: 120,5 м2",
        "Блок",
        "  Размеры: " + FormSizeLists()[0].items[0].caption, "  Длина: " + std::string(BlockCatalogue[0].length) + " мм",
        "  Ширина: " + std::string(BlockCatalogue[0].width) + " мм",
        "  Высота: " + std::string(BlockCatalogue[0].height) + " мм",
        "  Вес: " + std::string(BlockCatalogue[0].weight) + " кг",
        "  Цена: " + std::string(BlockCatalogue[0].price) + " р",
        "  Толщина стен: 0,5 бл.", "  Толщина раствора в кладке: 10 мм",
        "  Кладочная сетка: " + std::string(MasonrymeshItems[0]),
        "Фронтоны",
        "  Общая площадь: 14 м2",
        "Оконные проемы",
        "  Количество окон: 3 шт", "  Размеры: Свои размеры", "  Ширина окна: 0 м", "  Высота окна: 0 м",
        "Дверные проемы",
        "  Количество дверей: 0 шт",
        "Армопояс по периметру: нет"}}),
    [](const testing::TestParamInfo<InputsCase>& info) { return std::string(info.param.name); });

// The gables' shape comes with the sizes it takes, after the base and the
// height.
TEST(GroupInputs, MansardGablesTakeTheirBreak) {
    const Lines lines = GroupInputLines(Attic());
    const Lines gables{"Фронтоны",
                       "  Количество фронтонов: 2 шт",
                       "  Ширина фронтона: 8 м",
                       "  Высота фронтона: 4 м",
                       "  Форма фронтонов: Ломаный (мансардный)",
                       "  Ширина верха (излома) фронтона: 6 м",
                       "  Высота излома фронтона: 2 м"};
    // Searching for the whole run checks that the lines are all there, in this order and with
    // nothing between them, whatever stands before or after the gables' part.
    EXPECT_NE(std::search(lines.begin(), lines.end(), gables.begin(), gables.end()), lines.end());
}

}  // namespace
