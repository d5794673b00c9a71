// The house's one order and its heat-protection check per outline group:
// the two-storey house of docs/house.md worked by hand, a house of one
// outline group against that group's own order, and the refusals.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/CalculateOrder.h"
#include "calc/ReportFigures.h"
#include "tests/CaseName.h"
#include "tests/HouseExample.h"
#include "tests/LintelExample.h"
#include "tests/PricedOrder.h"

using namespace calc;
using Lines = std::vector<std::string>;
using FigureTexts = std::map<std::string, std::string>;

namespace {

Estimate House(std::vector<WallGroup> groups, OrderSettings order = {}) {
    Estimate estimate;
    estimate.groups = std::move(groups);
    estimate.order = order;
    return estimate;
}

Estimate ExampleHouse(OrderSettings order = {}) { return House({GroundFloor(), Partitions(), Attic()}, order); }

MaterialOrder OrderOf(const Estimate& estimate) { return CalculateHouseOrder(estimate, CalculateHouse(estimate)); }

FigureTexts FiguresOf(std::span<const ReportLine> lines) {
    FigureTexts figures;
    for (const Figure& figure : Figures(lines)) figures.emplace(figure.name, figure.number.text);
    return figures;
}

// The example's order with every price set.
OrderSettings PricedExample() {
    OrderSettings order;
    order.palletDeposit = 150;
    order.bagPrice = 350;
    order.tripPrice = 5000;
    order.uBlockPrice = 250;
    order.concretePrice = 6000;
    order.rebarPrice = 70000;
    return order;
}

TEST(HouseOrder, TwoStoreysWorkedByHand) {
    const MaterialOrder order = OrderOf(ExampleHouse(PricedExample()));
    ASSERT_FALSE(order.Refused()) << order.refusal;
    // First type, 0.625 x 0.3 x 0.25 m (ground floor and attic): 1066 x 1.05 =
    // 1119.3 -> 1120 blocks; 1.8 / 0.046875 = 38.4 -> 38 a pallet; 1120 / 38 =
    // 29.5 -> 30 pallets of 1140 blocks; 1140 x 200 = 228000; 30 x 150 = 4500.
    // Second type, 0.6 x 0.1 x 0.25 m (partitions): 344 x 1.05 = 361.2 -> 362;
    // 1.8 / 0.015 = 120 a pallet; 4 pallets of 480 blocks; 480 x 70 = 33600.
    // Bags: 5872.235 x 1.05 / 25 = 246.6 -> 247, 247 x 350 = 86450.
    // Cargo: 1140 x 28 + 480 x 9 + 247 x 25 = 42415 kg, / 20000 -> 3 trips.
    // Lintels, channel (0.3 - 0.1) x (0.25 - 0.05) = 0.04 m2 in both outline
    // groups; the partitions' 100 mm wall leaves no channel:
    //   ground floor: windows 1.2 + 0.5 = 1.7 m -> 3 U-blocks, 6 x 3 = 18; the
    //   door 1.5 m -> 3; 21. Ring beam 36 / 0.625 = 57.6 -> 58. Concrete 21 x
    //   0.625 x 0.04 + 36 x 0.04 = 1.965 m3. Rebar 6 x 2 x 1.7 + 2 x 1.5 = 23.4
    //   and 4 x (36 + 4 joints x 0.48) = 151.68: 175.08 m, x 0.00617 x 144 =
    //   155.5550784 -> 155.556 kg.
    //   attic: windows 1 + 0.5 = 1.5 m -> 3, 2 x 3 = 6; ring beam 58; concrete
    //   0.15 + 1.44 = 1.59 m3; rebar 2 x 2 x 1.5 + 151.68 = 157.68 m, 140.0955264
    //   -> 140.096 kg.
    // Sums: 27 and 116 U-blocks, 3.555 m3, 332.76 m, 295.652 kg; costs 143 x
    // 250 = 35750, 3.555 x 6000 = 21330, 295.652 x 70 = 20695.64.
    // Total: 228000 + 4500 + 33600 + 600 + 86450 + 15000 + 35750 + 21330 +
    // 20695.64 = 445925.64.
    EXPECT_EQ(LineTexts(order.lines),
              (Lines{"Заказ материалов на дом:", "",
                     "Блок: 0.625х0.3х0.25 м", "Вес блока: 28 кг", "Цена блока: 200 р",
                     "Блоков к покупке: 1140 шт", "Поддонов: 30 шт", "Стоимость блоков: 228000 р",
                     "Залог за поддоны: 4500 р", "",
                     "Блок: 0.6х0.1х0.25 м", "Вес блока: 9 кг", "Цена блока: 70 р",
                     "Блоков к покупке: 480 шт", "Поддонов: 4 шт", "Стоимость блоков: 33600 р",
                     "Залог за поддоны: 600 р", "",
                     "Мешков сухой смеси: 247 шт", "Рейсов доставки: 3 шт", "Стоимость сухой смеси: 86450 р",
                     "Стоимость доставки: 15000 р", "U-блоков на перемычки: 27 шт", "U-блоков на армопояс: 116 шт",
                     "Бетона в перемычки и армопояс: 3.555 м3", "Арматуры: 332.76 м", "Вес арматуры: 295.652 кг",
                     "Стоимость U-блоков: 35750 р", "Стоимость бетона: 21330 р", "Стоимость арматуры: 20695.64 р",
                     "«Перегородки»: Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м",
                     "Итого по заказу: 445925.64 р"}));
}

// A copy of the order keeps its notes readable after the original is gone.
TEST(HouseOrder, NotesOutliveTheOrderTheyWereFormedIn) {
    MaterialOrder copy;
    {
        const MaterialOrder order = OrderOf(ExampleHouse());
        copy = order;
    }
    EXPECT_EQ(copy.lines[copy.lines.size() - 2].Text(),
              "«Перегородки»: Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м");
}

// The ring beam runs along an outline group whose own setting and the
// house's both ask for it; 58 U-blocks along each 36 m outline.
TEST(HouseOrder, RingBeamFollowsTheGroupsAndTheHousesSetting) {
    struct Case {
        const char* name;
        bool atticRingBeam;
        bool houseRingBeam;
        const char* uBlocks;
    };
    for (const Case& c : {Case{"both outline groups", true, true, "116"}, Case{"the attic without", false, true, "58"},
                          Case{"switched off for the house", true, false, "0"}}) {
        OrderSettings settings;
        settings.ringBeam = c.houseRingBeam;
        Estimate estimate = ExampleHouse(settings);
        estimate.groups[2].ringBeam = c.atticRingBeam;
        const MaterialOrder order = OrderOf(estimate);
        ASSERT_FALSE(order.Refused()) << c.name << ": " << order.refusal;
        EXPECT_EQ(FiguresOf(order.lines).at("house_order_ring_beam_u_blocks"), c.uBlocks) << c.name;
    }
}

// A house of one outline group: every figure of its own order, under the
// house's name for it ("house_" before it), prints the same.
struct OneGroupCase {
    const char* name;
    CalcInput input;
    OrderSettings settings;
};

CalcInput DecimalSizes() {
    CalcInput in;
    in.Edit_b = "11,37";
    in.Edit_a = "7,93";
    in.Edit_h = "2,83";
    in.CSpinEdit_WindowCount = 5;
    in.Edit_WindowHeight = "1.43";
    in.Edit_WindowWidth = "1.17";
    in.Edit_BrickPrice = "123,45";
    in.Edit_BrickWeight = "17,3";
    return in;
}

CalcInput WallsByArea() {
    CalcInput in;
    in.CheckBox_S = true;
    in.Edit_S = "133,3";
    in.CSpinEdit_WindowCount = 2;
    in.CheckBox_WindowS = true;
    in.Edit_WindowS = "4";
    return in;
}

const OneGroupCase OneGroupCases[] = {
    {"start values", CalcInput{}, OrderSettings{}},
    {"lintels and ring beam, priced", LintelExampleInput(), LintelExampleSettings()},
    {"every setting away from its start", LintelExampleInput(), PricedOrder()},
    {"decimal sizes, whole blocks", DecimalSizes(), PricedOrder()},
    {"walls and windows given by area", WallsByArea(), LintelExampleSettings()},
};

class OneGroupHouseOrderTest : public ::testing::TestWithParam<OneGroupCase> {};

TEST_P(OneGroupHouseOrderTest, GivesTheGroupsOwnOrder) {
    WallGroup group;
    group.input = GetParam().input;
    const Estimate estimate = House({group}, GetParam().settings);
    const HouseReport report = CalculateHouse(estimate);
    const MaterialOrder own = CalculateOrder(report.groups[0].lines, group.input, GetParam().settings);
    const MaterialOrder house = CalculateHouseOrder(estimate, report);
    ASSERT_FALSE(own.Refused()) << own.refusal;
    ASSERT_FALSE(house.Refused()) << house.refusal;
    const FigureTexts houseFigures = FiguresOf(house.lines);
    for (const auto& [name, text] : FiguresOf(own.lines))
        EXPECT_EQ(houseFigures.at("house_" + name), text) << GetParam().name << ": " << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OneGroupHouseOrderTest, ::testing::ValuesIn(OneGroupCases), CaseName<OneGroupCase>);

struct RefusalCase {
    const char* name;
    void (*change)(Estimate&);
    const char* refusal;
};

const RefusalCase RefusalCases[] = {
    {"a group's report faulted", [](Estimate& e) { e.groups[1].input.ComboBox_WallThickness = "0"; },
     "Заказ не составлен: «Перегородки»: отчет прерван ошибкой расчета"},
    {"a group's report refused", [](Estimate& e) { e.groups[2].gableBreakHeight = "5"; },
     "Заказ не составлен: «Мансарда»: отчет группы не составлен"},
    {"a door wider than the walls' length",
     [](Estimate& e) {
         e.groups[1].input.CSpinEdit_DoorCount = 1;
         e.groups[1].input.Edit_DoorWidth = "21";
         e.groups[1].input.Edit_DoorHeight = "1";
     },
     "Заказ не составлен: «Перегородки»: проемы шире стен"},
    {"openings larger than the walls", [](Estimate& e) { e.groups[2].input.CSpinEdit_WindowCount = 80; },
     "Заказ не составлен: «Мансарда»: проемы больше стен, количество блоков отрицательно"},
    {"a block larger than the pallet", [](Estimate& e) { e.order.palletVolume = 0.02; },
     "Заказ не составлен: «Первый этаж»: блок не помещается на поддон"},
    {"a negative price of a block", [](Estimate& e) { e.groups[1].input.Edit_BrickPrice = "-1"; },
     "Заказ не составлен: «Перегородки»: вес и цена блока не могут быть отрицательными"},
    {"settings that make no order", [](Estimate& e) { e.order.reservePercent = -1; },
     "Заказ не составлен: запас не может быть отрицательным"},
    {"a sum beyond the order's range", [](Estimate& e) { e.groups[0].input.Edit_BrickPrice = "1e12"; },
     "Заказ не составлен: числа заказа слишком велики"},
};

class HouseOrderRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HouseOrderRefusalTest, NamesWhatMakesNoOrder) {
    Estimate estimate = ExampleHouse();
    GetParam().change(estimate);
    const MaterialOrder order = OrderOf(estimate);
    EXPECT_EQ(order.refusal, GetParam().refusal) << GetParam().name;
    EXPECT_TRUE(order.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseOrderRefusalTest, ::testing::ValuesIn(RefusalCases), CaseName<RefusalCase>);

// Every line of the order is among its forms, a type's lines among the
// type's, and no name is one the totals or a group's order print.
TEST(HouseOrder, LinesAreListedUnderNamesOfTheirOwn) {
    const MaterialOrder order = OrderOf(ExampleHouse());
    const auto forms = HouseOrderLineForms();
    const auto typeForms = HouseOrderBlockTypeLineForms();
    std::size_t typeLines = 0;
    for (const ReportLine& line : order.lines) {
        if (!line.form || line.form->NumberCount() == 0) continue;
        EXPECT_NE(std::find(forms.begin(), forms.end(), line.form), forms.end()) << line.Text();
        typeLines += std::find(typeForms.begin(), typeForms.end(), line.form) != typeForms.end();
    }
    EXPECT_EQ(typeLines, 2 * typeForms.size());
    for (std::string_view name : FigureNames(forms)) EXPECT_TRUE(name.starts_with("house_order_")) << name;
}

// The check: Москва, 0.12 W/(m·°C). Both outline groups have 300 mm walls:
// 0.3 / 0.12 + 1/8.7 + 1/23 = 2.6584 < 2.98508, 0.12 x (2.98508 - 0.15842)
// x 1000 = 339.2 -> 340 mm needed. The partitions are no outer wall.
ThermalSettings Moscow() {
    ThermalSettings settings;
    settings.town = "Москва";
    settings.conductivity = 0.12;
    return settings;
}

HouseThermalAnswer ThermalOf(Estimate estimate) {
    estimate.thermal = Moscow();
    return CalculateHouseThermal(estimate, CalculateHouse(estimate));
}

TEST(HouseThermal, EachOutlineGroupIsChecked) {
    const HouseThermalAnswer answer = ThermalOf(ExampleHouse());
    ASSERT_FALSE(answer.Refused()) << answer.refusal;
    ASSERT_EQ(answer.groups.size(), 2u);
    EXPECT_EQ(answer.groups[0].group, 0u);
    EXPECT_EQ(answer.groups[1].group, 2u);
    for (const HouseThermalAnswer::Group& group : answer.groups) {
        ASSERT_FALSE(group.answer.Refused()) << group.answer.refusal;
        const FigureTexts figures = FiguresOf(group.answer.lines);
        EXPECT_EQ(figures.at("thermal_required_r"), "2.98508");
        EXPECT_EQ(figures.at("thermal_needed_thickness_mm"), "340");
        EXPECT_EQ(figures.count("thermal_shortfall_r"), 1u);
    }
}

TEST(HouseThermal, AGroupWithoutAReportIsRefusedAloneAndAHouseWithoutOuterWallsWhole) {
    Estimate faulted = ExampleHouse();
    faulted.groups[0].input.ComboBox_WallThickness = "0";
    const HouseThermalAnswer answer = ThermalOf(faulted);
    ASSERT_EQ(answer.groups.size(), 2u);
    EXPECT_EQ(answer.groups[0].answer.refusal, "Теплозащита не рассчитана: отчет прерван ошибкой расчета");
    EXPECT_FALSE(answer.groups[1].answer.Refused());

    Estimate refused = ExampleHouse();
    refused.groups[2].gableBreakHeight = "5";
    EXPECT_EQ(ThermalOf(refused).groups[1].answer.refusal, "Теплозащита не рассчитана: отчет группы не составлен");

    const HouseThermalAnswer wallsOnly = ThermalOf(House({Partitions()}));
    EXPECT_EQ(wallsOnly.refusal, "Теплозащита не рассчитана: в доме нет группы наружных стен");
    EXPECT_TRUE(wallsOnly.groups.empty());
}

}  // namespace
