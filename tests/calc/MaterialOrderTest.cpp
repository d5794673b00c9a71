// The order list formed from a report: each case worked by hand from the
// rules of docs/order.md.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/CalculateOrder.h"
#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportFigures.h"
#include "calc/ReportLines.h"
#include "tests/CaseName.h"
#include "tests/LintelExample.h"
#include "tests/ReportFor.h"

namespace {

using calc::OrderSettings;

// The figures of the blocks' part of the order as printed, in order, and
// the total, which comes last; or the order's refusal. The lintels' and ring
// beam's figures between them have tests of their own (LintelOrderTest.cpp).
constexpr std::size_t BlockFigureCount = 8;

std::vector<std::string> OrderFigures(const calc::MaterialOrder& order) {
    if (order.Refused()) return {order.refusal};
    std::vector<std::string> texts;
    for (const calc::Figure& figure : calc::Figures(order.lines)) texts.push_back(figure.number.text);
    if (texts.size() > BlockFigureCount) texts.erase(texts.begin() + BlockFigureCount, texts.end() - 1);
    return texts;
}

calc::CalcInput StartValues() { return {}; }

calc::CalcInput Priced(std::string price) {
    calc::CalcInput input;
    input.Edit_BrickPrice = std::move(price);
    return input;
}

// A wall area typed as area, to get a block count that is round.
calc::CalcInput TypedArea(std::string area) {
    calc::CalcInput input;
    input.CheckBox_S = true;
    input.Edit_S = std::move(area);
    return input;
}

calc::CalcInput Changed(void (*change)(calc::CalcInput&)) {
    calc::CalcInput input;
    change(input);
    return input;
}

OrderSettings Settings(void (*change)(OrderSettings&)) {
    OrderSettings settings;
    change(settings);
    return settings;
}

struct OrderCase {
    const char* name;
    calc::CalcInput input;
    OrderSettings settings;
    // blocks, pallets, bags, trips, blocks cost, deposit, bags cost,
    // delivery, total; or the refusal alone.
    std::vector<std::string> expected;
};

const std::string Refused = "Заказ не составлен: ";

// The start values print 545 blocks of 0.625 x 0.075 x 0.25 m (0.01171875
// m3, 6.3 kg) and 679.547 kg of mortar.
const OrderCase OrderCases[] = {
    // 545 x 105 / 100 = 572.25 -> 573; 1.8 / 0.01171875 = 153.6 -> 153 a
    // pallet; 573 / 153 = 3.745 -> 4 pallets, 612 blocks; 679.547 x 1.05 /
    // 25 = 28.54 -> 29 bags; 612 x 6.3 + 29 x 25 = 4580.6 kg -> 1 trip.
    {"start values, defaults", StartValues(), {}, {"612", "4", "29", "1", "0", "0", "0", "0", "0"}},
    // 545 x 1.1 = 599.5 -> 600 blocks; 600 / 153 -> 4 pallets; 679.547 x
    // 1.1 / 25 = 29.9 -> 30 bags; 3780 + 750 kg -> 1 trip; 600 x 100,
    // 4 x 300, 30 x 450, 1 x 5000; total 79700.
    {"whole blocks, priced", Priced("100"), Settings([](OrderSettings& s) {
         s.reservePercent = 10;
         s.wholePallets = false;
         s.palletDeposit = 300;
         s.bagPrice = 450;
         s.tripPrice = 5000;
     }),
     {"600", "4", "30", "1", "60000", "1200", "13500", "5000", "79700"}},
    // No reserve: 545 -> 6 pallets of 100 = 600 blocks; 679.547 / 25 ->
    // 28 bags; 3780 + 700 = 4480 kg on 3 t -> 2 trips of 2500.
    {"typed pallet, small truck", StartValues(), Settings([](OrderSettings& s) {
         s.reservePercent = 0;
         s.blocksPerPallet = 100;
         s.truckCapacity = 3;
         s.tripPrice = 2500;
     }),
     {"600", "6", "28", "2", "0", "0", "0", "5000", "5000"}},
    // Kopecks: 545 x 1.05 -> 573 blocks at 99.99 = 57294.27 plus 4 pallets
    // of 0.5 and 29 bags of 0.01: 57294.27 + 2 + 0.29 = 57296.56.
    {"kopecks add up", Priced("99.99"), Settings([](OrderSettings& s) {
         s.wholePallets = false;
         s.palletDeposit = 0.5;
         s.bagPrice = 0.01;
     }),
     {"573", "4", "29", "1", "57294.27", "2", "0.29", "0", "57296.56"}},
    // 153 blocks fill 1.79296875 m3 exactly: not one less a pallet.
    {"pallet filled exactly", StartValues(), Settings([](OrderSettings& s) { s.palletVolume = 1.79296875; }),
     {"612", "4", "29", "1", "0", "0", "0", "0", "0"}},
    // 165 m2 at 0.165 m2 a block is 1000 blocks and 1246.875 kg of mortar.
    // 100.7 is held as a binary fraction just above it: 1000 x 100.7 / 100
    // must still be 1007 blocks, not 1008; 2 pallets of 1000 hold them.
    // 1246.875 x 1.007 / 25 = 50.22 -> 51 bags; 6344.1 + 1275 kg -> 1 trip.
    {"reserve whole in decimals", TypedArea("165"), Settings([](OrderSettings& s) {
         s.reservePercent = 0.7;
         s.blocksPerPallet = 1000;
         s.wholePallets = false;
     }),
     {"1007", "2", "51", "1", "0", "0", "0", "0", "0"}},
    // Height 0: no wall, no blocks, no mortar, nothing to buy or carry.
    {"net wall area zero", Changed([](calc::CalcInput& in) { in.Edit_h = "0"; }), {},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    // 100 m2 of window in 90 m2 of wall.
    {"openings larger than walls", Changed([](calc::CalcInput& in) {
         in.CSpinEdit_WindowCount = 1;
         in.Edit_WindowHeight = "10";
         in.Edit_WindowWidth = "10";
     }),
     {},
     {Refused + "проемы больше стен, количество блоков отрицательно"}},
    // Block height and joint 0: the block count divides by zero.
    {"fault in the report", Changed([](calc::CalcInput& in) {
         in.Edit_BrickHeight = "0";
         in.ComboBox_SolutionThickness = "0";
     }),
     {},
     {Refused + "отчет прерван ошибкой расчета"}},
    // 2 x 1 x 1 m = 2 m3 on a 1.8 m3 pallet.
    {"block larger than the pallet", Changed([](calc::CalcInput& in) {
         in.Edit_BrickLong = "2000";
         in.Edit_BrickWidth = "1000";
         in.Edit_BrickHeight = "1000";
     }),
     {},
     {Refused + "блок не помещается на поддон"}},
    {"typed pallet of half a block", StartValues(), Settings([](OrderSettings& s) { s.blocksPerPallet = 0.5; }),
     {Refused + "число блоков на поддоне должно быть целым, от 1 до 10000"}},
    // 573 blocks need 1 pallet of the most a pallet holds; 63000 + 725 kg
    // on 20 t -> 4 trips.
    {"typed pallet at its largest", StartValues(), Settings([](OrderSettings& s) { s.blocksPerPallet = 10000; }),
     {"10000", "1", "29", "4", "0", "0", "0", "0", "0"}},
    // A million a pallet would buy that many blocks for 545; 1e13 once
    // bought none at all, its share of 573 lost in the millionths.
    {"typed pallet above its range", StartValues(), Settings([](OrderSettings& s) { s.blocksPerPallet = 10001; }),
     {Refused + "число блоков на поддоне должно быть целым, от 1 до 10000"}},
    {"typed pallet of 1e13", StartValues(), Settings([](OrderSettings& s) { s.blocksPerPallet = 1e13; }),
     {Refused + "число блоков на поддоне должно быть целым, от 1 до 10000"}},
    // 0.001 m3 blocks: 100000 of them fill 100 m3.
    {"formed pallet above the range", Changed([](calc::CalcInput& in) {
         in.Edit_BrickLong = "100";
         in.Edit_BrickWidth = "100";
         in.Edit_BrickHeight = "100";
     }),
     Settings([](OrderSettings& s) { s.palletVolume = 100; }), {Refused + "на поддон помещается больше 10000 блоков"}},
    // A typed negative size: the report prints a negative width, volume and
    // mortar, and the order once printed -27 bags and a negative total.
    {"negative block width", Changed([](calc::CalcInput& in) { in.Edit_BrickWidth = "-75"; }),
     Settings([](OrderSettings& s) {
         s.blocksPerPallet = 153;
         s.bagPrice = 450;
     }),
     {Refused + "размеры блока не могут быть отрицательными"}},
    // A joint below zero leaves the block count positive and the mortar not.
    {"negative joint", Changed([](calc::CalcInput& in) { in.ComboBox_SolutionThickness = "-5"; }), {},
     {Refused + "вес раствора в отчете отрицателен"}},
    {"negative reserve", StartValues(), Settings([](OrderSettings& s) { s.reservePercent = -5; }),
     {Refused + "запас не может быть отрицательным"}},
    {"empty bags", StartValues(), Settings([](OrderSettings& s) { s.bagMass = 0; }),
     {Refused + "масса мешка должна быть больше нуля"}},
    {"no truck", StartValues(), Settings([](OrderSettings& s) { s.truckCapacity = 0; }),
     {Refused + "грузоподъемность машины должна быть больше нуля"}},
    {"negative price", StartValues(), Settings([](OrderSettings& s) { s.tripPrice = -1; }),
     {Refused + "цены не могут быть отрицательными"}},
    {"negative block price", Priced("-1"), {}, {Refused + "вес и цена блока не могут быть отрицательными"}},
    {"huge reserve", StartValues(), Settings([](OrderSettings& s) { s.reservePercent = 1e300; }),
     {Refused + "числа заказа слишком велики"}},
    // 713.5 kg over a bag this light is a count next to the 64-bit limit,
    // which the whole-pieces step once wrapped to -9223372036854 bags.
    {"bags near the 64-bit limit", StartValues(), Settings([](OrderSettings& s) {
         s.reservePercent = 0;
         s.bagMass = 7.36766333706037e-11;
     }),
     {Refused + "числа заказа слишком велики"}},
    // 612 x 2e9 = 1.224e12 р: above 10^12, though rounding to kopecks takes it.
    {"cost above the printed range", Priced("2e9"), {}, {Refused + "числа заказа слишком велики"}},
    // 612 x 1.6e9 = 9.792e11 р, just inside.
    {"cost inside the printed range", Priced("1.6e9"), {},
     {"612", "4", "29", "1", "979200000000", "0", "0", "0", "979200000000"}},
};

class MaterialOrderCases : public testing::TestWithParam<OrderCase> {};

TEST_P(MaterialOrderCases, FollowsTheDocumentedRules) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(OrderFigures(calc::CalculateOrder(ReportFor(c.input), c.input, c.settings)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, MaterialOrderCases, testing::ValuesIn(OrderCases), CaseName<OrderCase>);

TEST(MaterialOrder, LinesPrintLabelFigureAndUnit) {
    const calc::CalcInput input;
    const calc::MaterialOrder order = calc::CalculateOrder(ReportFor(input), input, {});
    ASSERT_FALSE(order.Refused());
    EXPECT_EQ(calc::LineTexts(order.lines), (std::vector<std::string>{
                                                "Блоков к покупке: 612 шт",
                                                "Поддонов: 4 шт",
                                                "Мешков сухой смеси: 29 шт",
                                                "Рейсов доставки: 1 шт",
                                                "Стоимость блоков: 0 р",
                                                "Залог за поддоны: 0 р",
                                                "Стоимость сухой смеси: 0 р",
                                                "Стоимость доставки: 0 р",
                                                "U-блоков на перемычки: 0 шт",
                                                "U-блоков на армопояс: 0 шт",
                                                "Бетона в перемычки и армопояс: 0 м3",
                                                "Арматуры: 0 м",
                                                "Вес арматуры: 0 кг",
                                                "Стоимость U-блоков: 0 р",
                                                "Стоимость бетона: 0 р",
                                                "Стоимость арматуры: 0 р",
                                                // The start block is 75 mm wide: no room for
                                                // the concrete of a U-block.
                                                "Перемычки и армопояс не посчитаны: стена слишком тонкая, "
                                                "канал U-блока уже 0.05 м",
                                                "Итого по заказу: 0 р",
                                            }));
    std::vector<std::string_view> names;
    for (const calc::Figure& figure : calc::Figures(order.lines)) names.push_back(figure.name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"order_block_count", "order_pallet_count", "order_bag_count",
                                                    "order_trip_count", "order_blocks_cost_rub",
                                                    "order_pallet_deposit_rub", "order_bags_cost_rub",
                                                    "order_delivery_cost_rub", "order_lintel_u_blocks",
                                                    "order_ring_beam_u_blocks", "order_concrete_m3",
                                                    "order_rebar_m", "order_rebar_kg", "order_u_blocks_cost_rub",
                                                    "order_concrete_cost_rub", "order_rebar_cost_rub",
                                                    "order_total_rub"}));
}

// The total is the order's last line and adds every cost line above it:
// the blocks' four and the lintels' and ring beam's three, whether those
// were counted, not counted or switched off. The worked example of the docs
// with every price set, so that each cost line adds to the total: blocks at
// 99.99 р, pallets of 38 at 300.5 р, bags at 450 р, trips at 5000 р.
struct TotalCase {
    const char* name;
    void (*changeInput)(calc::CalcInput&);
    void (*changeSettings)(OrderSettings&);
    // The line just above the total: the last cost line, or the line saying
    // what was not counted.
    std::string lineAboveTotal;
    std::string total;
};

void Unchanged(calc::CalcInput&) {}
void Unchanged(OrderSettings&) {}

const TotalCase TotalCases[] = {
    // 380 blocks on 10 pallets, 72 bags, 1 trip: 37996.2 + 3005 + 32400 +
    // 5000 + 13500 + 7980 + 6806.52.
    {"lintels and ring beam counted", Unchanged, Unchanged, "Стоимость арматуры: 6806.52 р", "106687.72"},
    // A 125 mm wall leaves a channel of 0.025 m: 368 blocks on 4 pallets of
    // 92, 30 bags, 1 trip; 36796.32 + 1202 + 13500 + 5000 and nothing more.
    {"wall too thin for the U-blocks", [](calc::CalcInput& in) { in.Edit_BrickWidth = "125"; }, Unchanged,
     "Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м", "56498.32"},
    // The blocks of the first case and the lintels alone: 78401.2 + 4500 +
    // 2700 + 15.638 kg of rebar at 70 р a kg, 1094.66.
    {"ring beam switched off", Unchanged, [](OrderSettings& s) { s.ringBeam = false; },
     "Стоимость арматуры: 1094.66 р", "86695.86"},
    // 456 blocks on 12 pallets, 84 bags, 1 trip: 45595.44 + 3606 + 37800 +
    // 5000; the ring beam alone, 9000 + 5280 + 81.599 kg at 70 р a kg, 5711.93.
    {"no openings", [](calc::CalcInput& in) { in.CSpinEdit_WindowCount = in.CSpinEdit_DoorCount = 0; }, Unchanged,
     "Стоимость арматуры: 5711.93 р", "111993.37"},
};

// Roubles as the order prints them ("28286.52", "13500", "0.5"), in kopecks.
std::int64_t Kopecks(std::string_view roubles) {
    const std::size_t point = roubles.find('.');
    std::string digits(roubles.substr(0, point));
    std::string kopecks = point == std::string_view::npos ? "" : std::string(roubles.substr(point + 1));
    EXPECT_LE(kopecks.size(), 2u) << roubles;
    kopecks.resize(2, '0');
    return std::stoll(digits + kopecks);
}

constexpr std::string_view TotalName = "order_total_rub";
constexpr std::size_t CostLineCount = 7;

class OrderTotalCases : public testing::TestWithParam<TotalCase> {};

TEST_P(OrderTotalCases, IsTheLastLineAndSumsTheCostLines) {
    const TotalCase& c = GetParam();
    calc::CalcInput input = LintelExampleInput();
    input.Edit_BrickPrice = "99.99";
    c.changeInput(input);
    OrderSettings settings = LintelExampleSettings();
    settings.palletDeposit = 300.5;
    settings.bagPrice = 450;
    settings.tripPrice = 5000;
    c.changeSettings(settings);
    const calc::MaterialOrder order = calc::CalculateOrder(ReportFor(input), input, settings);
    ASSERT_FALSE(order.Refused()) << order.refusal;
    ASSERT_GE(order.lines.size(), 2u);

    const std::vector<std::string> texts = calc::LineTexts(order.lines);
    EXPECT_TRUE(texts.back().starts_with("Итого по заказу: ")) << texts.back();
    EXPECT_EQ(texts[texts.size() - 2], c.lineAboveTotal);
    const std::vector<calc::Figure> figures = calc::Figures(order.lines);
    ASSERT_FALSE(figures.empty());
    ASSERT_EQ(figures.back().name, TotalName);

    std::int64_t costs = 0;
    std::size_t costLines = 0;
    for (const calc::Figure& figure : figures)
        if (figure.name.ends_with("_rub") && figure.name != TotalName) {
            costs += Kopecks(figure.number.text);
            ++costLines;
        }
    EXPECT_EQ(costLines, CostLineCount);
    EXPECT_EQ(Kopecks(figures.back().number.text), costs);
    EXPECT_EQ(figures.back().number.text, c.total);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderTotalCases, testing::ValuesIn(TotalCases), CaseName<TotalCase>);

}  // namespace
