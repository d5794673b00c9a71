// A house of several wall groups: each group's report as it shows alone,
// and the house's totals summed from them. The two-storey house below is
// worked by hand in docs/house.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/CalculateHouse.h"
#include "calc/HouseTotals.h"
#include "calc/ReportFigures.h"
#include "tests/ExpectedReports.h"
#include "tests/HouseExample.h"

using namespace calc;
using Lines = std::vector<std::string>;

namespace {

Estimate House(std::vector<WallGroup> groups) {
    Estimate estimate;
    estimate.groups = std::move(groups);
    return estimate;
}

Lines Texts(const ReportPart& part) { return LineTexts(part.lines); }

void ExpectComplete(const HouseReport& house) {
    for (const ReportPart& group : house.groups) {
        EXPECT_FALSE(group.fault) << *group.fault;
        EXPECT_FALSE(group.refusal) << *group.refusal;
    }
    EXPECT_FALSE(house.totals.fault) << *house.totals.fault;
    EXPECT_FALSE(house.totals.refusal) << *house.totals.refusal;
}

TEST(House, TwoStoreysWorkedByHand) {
    const HouseReport house = CalculateHouse(House({GroundFloor(), Partitions(), Attic()}));
    ExpectComplete(house);
    ASSERT_EQ(house.groups.size(), 3u);

    // P = 2 x (10 + 8) = 36, W = 108, 108 - 10.8 - 2.1 = 95.1 m2; 95.1 / 0.165
    // = 576.4 blocks; mortar 576 x 0.002625 m3; load 19000.8 / (300 x 36 x 10).
    EXPECT_TRUE(ContainsInOrder(Texts(house.groups[0]),
        {"Периметр ограждающих конструкций: 36 м", "Площадь стен: 108 м2", "Общая площадь окон: 10.8 м2",
         "Общая площадь дверей: 2.1 м2", "Общая площадь стен: 95.1 м2", "Общее количество блоков: 576 шт",
         "Общий вес блоков: 16128 кг", "Общий объем блоков: 27 м3", "Общая цена блоков: 115200 р",
         "Общее количество раствора: 1.512 м3", "Общий вес раствора: 2872.8 кг", "Общий вес: 19000.8 кг",
         "Толщина стены: 300 мм", "Нагрузка на фундамент от стен: 0.176 кг/см2"}));
    // L = 20, W = 60, 60 - 5.4 = 54.6 m2; 54.6 / 0.1585 = 344.5 blocks; its
    // own load 3651.56 / (100 x 20 x 10).
    EXPECT_TRUE(ContainsInOrder(Texts(house.groups[1]),
        {"Длина стен: 20 м", "Площадь стен: 60 м2", "Общая площадь дверей: 5.4 м2", "Общая площадь стен: 54.6 м2",
         "Общее количество блоков: 344 шт", "Общий вес блоков: 3096 кг", "Общий объем блоков: 5.16 м3",
         "Общая цена блоков: 24080 р", "Общее количество раствора: 0.292 м3", "Общий вес раствора: 555.56 кг",
         "Общий вес: 3651.56 кг", "Толщина стены: 100 мм", "Нагрузка на фундамент от стен: 0.183 кг/см2"}));
    // Gable (8 + 6) / 2 x 2 + 6 x 2 / 2 = 20 m2; 43.2 + 40 - 2.4 = 80.8 m2;
    // 80.8 / 0.165 = 489.7 blocks.
    EXPECT_TRUE(ContainsInOrder(Texts(house.groups[2]),
        {"Периметр ограждающих конструкций: 36 м", "Площадь стен: 43.2 м2", "Фронтоны: 2 шт",
         "Площадь фронтона: 20 м2", "Общая площадь фронтонов: 40 м2", "Общая площадь окон: 2.4 м2",
         "Общая площадь стен: 80.8 м2", "Общее количество блоков: 490 шт", "Общий вес блоков: 13720 кг",
         "Общий объем блоков: 22.969 м3", "Общая цена блоков: 98000 р", "Общее количество раствора: 1.286 м3",
         "Общий вес раствора: 2443.875 кг", "Общий вес: 16163.875 кг",
         "Нагрузка на фундамент от стен: 0.15 кг/см2"}));

    // Both outline groups rest on the ground floor's strip:
    // (19000.8 + 16163.875) / (300 x 36 x 10) = 0.3256 kg/cm2.
    EXPECT_EQ(Texts(house.totals),
              (Lines{"Итого по дому:", "",
                     "Блок: 0.625х0.3х0.25 м", "Вес блока: 28 кг", "Цена блока: 200 р",
                     "Количество блоков: 1066 шт", "Объем блоков: 49.969 м3", "Вес блоков: 29848 кг",
                     "Цена блоков: 213200 р", "",
                     "Блок: 0.6х0.1х0.25 м", "Вес блока: 9 кг", "Цена блока: 70 р",
                     "Количество блоков: 344 шт", "Объем блоков: 5.16 м3", "Вес блоков: 3096 кг",
                     "Цена блоков: 24080 р", "",
                     "Раствор: 3.091 м3", "Вес раствора: 5872.235 кг", "Общий вес стен дома: 38816.235 кг",
                     "Нагрузка на фундамент от наружных стен: 0.326 кг/см2", ""}));
}

TEST(House, AtticWithHalfHipGables) {
    WallGroup attic = Attic();
    attic.gableShape = GableShape::Trapezoid;
    attic.gableTopWidth = "3";
    const HouseReport house = CalculateHouse(House({GroundFloor(), Partitions(), attic}));
    ExpectComplete(house);
    // (8 + 3) / 2 x 4 = 22 m2; 43.2 + 44 - 2.4 = 84.8 m2; 84.8 / 0.165 = 513.9.
    EXPECT_TRUE(ContainsInOrder(Texts(house.groups[2]),
        {"Площадь фронтона: 22 м2", "Общая площадь фронтонов: 44 м2", "Общая площадь стен: 84.8 м2",
         "Общее количество блоков: 514 шт"}));
    EXPECT_TRUE(ContainsInOrder(Texts(house.totals), {"Количество блоков: 1090 шт"}));
}

// The figures of lines, by name: a report prints each name once.
std::map<std::string, std::string> FiguresByName(const ReportPart& part) {
    std::map<std::string, std::string> figures;
    for (const Figure& figure : Figures(part.lines)) figures.emplace(figure.name, figure.number.text);
    return figures;
}

// A house of one outline group: each total is its group's own figure.
struct OneGroupCase {
    const char* name;
    void (*setUp)(CalcInput&);
};

const OneGroupCase OneGroupCases[] = {
    {"start values", [](CalcInput&) {}},
    {"decimal sizes and openings",
     [](CalcInput& in) { in.Edit_b = "11,37"; in.Edit_a = "7,93"; in.Edit_h = "2,83"; in.CSpinEdit_WindowCount = 5;
                         in.Edit_WindowHeight = "1.43"; in.Edit_WindowWidth = "1.17"; in.Edit_BrickPrice = "123,45"; }},
    {"thick wall of small blocks", [](CalcInput& in) {
         in.ComboBox_WallThickness = "2,5"; Block(in, "250", "120", "65", "3,6", "17,9"); }},
    {"walls given by a total area", [](CalcInput& in) { in.CheckBox_S = true; in.Edit_S = "133,3"; }},
};

const std::pair<const char*, const char*> TotalOfFigure[] = {
    {"house_block_count", "block_count"},
    {"house_blocks_volume_m3", "blocks_volume_m3"},
    {"house_blocks_weight_kg", "blocks_weight_kg"},
    {"house_blocks_price_rub", "blocks_price_rub"},
    {"house_mortar_volume_m3", "mortar_volume_m3"},
    {"house_mortar_weight_kg", "mortar_weight_kg"},
    {"house_total_weight_kg", "total_weight_kg"},
    {"house_foundation_load_kg_cm2", "foundation_load_kg_cm2"},
};

class OneGroupHouseTest : public ::testing::TestWithParam<OneGroupCase> {};

TEST_P(OneGroupHouseTest, TotalsAreTheGroupsFigures) {
    WallGroup group;
    GetParam().setUp(group.input);
    const HouseReport house = CalculateHouse(House({group}));
    ExpectComplete(house);
    const auto groupFigures = FiguresByName(house.groups[0]);
    const auto totals = FiguresByName(house.totals);
    for (const auto& [total, figure] : TotalOfFigure)
        EXPECT_EQ(totals.at(total), groupFigures.at(figure)) << GetParam().name << ": " << total;
}

INSTANTIATE_TEST_SUITE_P(Cases, OneGroupHouseTest, ::testing::ValuesIn(OneGroupCases));

std::string LoadText(const HouseReport& house) { return FiguresByName(house.totals).at("house_foundation_load_kg_cm2"); }

TEST(House, LoadRestsOnTheLowestFloorsOutlineGroups) {
    // A basement below, one block thicker (two layers, T = 610 mm, 1153
    // blocks, 39746.071875 kg): its strip carries both floors, the ground
    // floor's strip nothing. (19000.8 + 39746.071875) / (610 x 36 x 10) = 0.2675.
    WallGroup basement = GroundFloor();
    basement.name = "Цоколь";
    basement.floor = 0;
    basement.input.ComboBox_WallThickness = "1";
    EXPECT_EQ(LoadText(CalculateHouse(House({GroundFloor(), basement}))), "0.268");

    // Two outline groups on the lowest floor share the load:
    // (19000.8 + 19000.8 + 16163.875) / (2 x 300 x 36 x 10) = 0.2507.
    WallGroup annex = GroundFloor();
    annex.name = "Пристройка";
    EXPECT_EQ(LoadText(CalculateHouse(House({GroundFloor(), annex, Attic()}))), "0.251");

    // Walls groups carry their own weight: none of it reaches the outer strip.
    EXPECT_EQ(LoadText(CalculateHouse(House({GroundFloor(), Partitions()}))), "0.176");
}

TEST(House, WithoutAnOutlineStripTheLoadIsZero) {
    WallGroup typed = GroundFloor();
    typed.input.CheckBox_S = true;
    typed.input.Edit_S = "95";
    for (const Estimate& estimate : {House({Partitions()}), House({typed, Attic()})}) {
        const HouseReport house = CalculateHouse(estimate);
        ExpectComplete(house);
        EXPECT_EQ(LoadText(house), "0");
    }
}

TEST(House, BlockTypesDifferInAnyOfTheirFiveNumbers) {
    WallGroup dearer = GroundFloor();
    dearer.input.Edit_BrickPrice = "210";
    const HouseReport house = CalculateHouse(House({GroundFloor(), dearer, Attic()}));
    ExpectComplete(house);
    EXPECT_TRUE(ContainsInOrder(Texts(house.totals),
        {"Блок: 0.625х0.3х0.25 м", "Цена блока: 200 р", "Количество блоков: 1066 шт",
         "Блок: 0.625х0.3х0.25 м", "Цена блока: 210 р", "Количество блоков: 576 шт"}));
}

TEST(House, AGroupWithoutACompleteReportLeavesTheOthersButNoTotals) {
    WallGroup broken = Partitions();
    broken.input.ComboBox_WallThickness = "0";
    WallGroup refused = Attic();
    refused.gableBreakHeight = "5";
    const HouseReport house = CalculateHouse(House({GroundFloor(), broken, refused}));
    ASSERT_EQ(house.groups.size(), 3u);
    EXPECT_TRUE(house.groups[0].Complete());
    EXPECT_EQ(house.groups[1].fault.value_or(""), "Floating point division by zero.");
    EXPECT_EQ(house.groups[1].lines.size(), 9u);  // the area section, up to the fault
    EXPECT_EQ(house.groups[2].refusal.value_or(""), "Отчет не составлен: излом фронтона выше его верха");
    EXPECT_TRUE(house.groups[2].lines.empty());
    EXPECT_EQ(house.totals.refusal.value_or(""), "Итого по дому не посчитано: нет отчета группы «Перегородки»");
    EXPECT_TRUE(house.totals.lines.empty());
}

TEST(House, ATotalBeyondTheRoundingRangeFaultsInTheTotals) {
    // Each group's blocks weigh 5.45e15 kg and print; their sum does not.
    WallGroup heavy;
    heavy.input.Edit_BrickWeight = "1e13";
    const HouseReport house = CalculateHouse(House({heavy, heavy}));
    EXPECT_TRUE(house.groups[0].Complete());
    EXPECT_TRUE(house.groups[1].Complete());
    EXPECT_EQ(house.totals.fault.value_or(""), "Invalid floating point operation.");
    EXPECT_EQ(Texts(house.totals).back(), "Объем блоков: 12.773 м3");
}

// A caller lists the totals' figures from their forms: every line the
// totals print must be among them, and no name may be one a group's report
// prints, or a table of both would read one for the other.
TEST(House, TotalsLinesAreListedUnderNamesOfTheirOwn) {
    const HouseReport house = CalculateHouse(House({GroundFloor(), Partitions(), Attic()}));
    const auto forms = HouseTotalLineForms();
    const std::vector<std::string_view> reportNames = FigureNames();
    for (const ReportLine& line : house.totals.lines)
        if (line.form) EXPECT_NE(std::find(forms.begin(), forms.end(), line.form), forms.end()) << line.Text();
    for (std::string_view name : FigureNames(forms)) {
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos) << name;
        EXPECT_EQ(std::find(reportNames.begin(), reportNames.end(), name), reportNames.end()) << name;
    }
}

}  // namespace
