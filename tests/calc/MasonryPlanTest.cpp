// The masonry plan worked by hand (docs/masonry-plan.md): a 6 x 4 m house of
// 625 x 300 x 250 blocks, a partition with a door, a triangle gable; the
// plans refused; a house's plan per group and summed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/CalculateHouse.h"
#include "calc/FormMasonryPlan.h"
#include "tests/calc/PlanExamples.h"
#include "calc/CalculateHousePlan.h"
#include "calc/ReportFigures.h"
#include "tests/CaseName.h"

using namespace calc;
using Pieces = std::vector<PlanPiece>;

namespace {

using namespace plan_examples;

std::vector<std::string> Texts(const MasonryPlan& plan) { return LineTexts(plan.lines); }

const PlanPiece W(std::int64_t x) { return {x, 625, false}; }
const PlanPiece C(std::int64_t x, std::int64_t length) { return {x, length, true}; }

}  // namespace

// Height 0.8 m: 800 - 20 (bed) = 780 mm for courses of 250 + 10; whole
// courses (780 + 10) / 260 = 3, reaching 20 + 3 x 250 + 2 x 10 = 790 mm,
// 10 mm left. The long walls (1, 3) run corner to corner in odd courses,
// the short walls (2, 4) between them (300 to 3700) in odd courses and
// corner to corner in even ones.
TEST(MasonryPlan, SixByFourHouseWorkedByHand) {
    const MasonryPlan plan = FormMasonryPlan(SmallHouse(), {}, NoRingBeam());
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    ASSERT_EQ(plan.walls.size(), 4u);
    const PlanWall& longWall = plan.walls[0];
    const PlanWall& shortWall = plan.walls[1];
    ASSERT_EQ(longWall.courses.size(), 3u);

    // Wall 1, course 1, 0 to 6000: a whole block first would put the ninth
    // joint at 625 + 8 x 635 = 5705, 5 mm from the end of course 2's run at
    // 5700 (the crossing wall). 525 (one bond offset shorter) still gives
    // 5605, 95 mm; the first that keeps 100 mm is 520: joints 520 ... 5600,
    // the closing piece 6000 - 5600 - 10 = 390.
    const PlanCourse& first = longWall.courses[0];
    EXPECT_EQ(first.bed, CourseBed::Levelling);
    EXPECT_TRUE(first.mesh);
    EXPECT_EQ(first.pieces, (Pieces{C(0, 520), W(530), W(1165), W(1800), W(2435), W(3070), W(3705), W(4340),
                                    W(4975), C(5610, 390)}));
    // Course 2, 300 to 5700, starts whole: its joints 925 ... 5380 keep
    // 100 mm and more from 520 ... 5600; closing 5700 - 5380 - 10 = 320.
    const PlanCourse& second = longWall.courses[1];
    EXPECT_EQ(second.bed, CourseBed::Joint);
    EXPECT_EQ(second.bottom, 260);
    EXPECT_FALSE(second.mesh);
    EXPECT_EQ(second.pieces, (Pieces{W(300), W(935), W(1570), W(2205), W(2840), W(3475), W(4110), W(4745),
                                     C(5380, 320)}));
    // Wall 2, course 1, 300 to 3700: whole from 300, closing
    // 3700 - 3465 - 10 = 225; course 2, 0 to 4000: whole, its last joint
    // 3800 exactly 100 mm from 3700, closing 4000 - 3800 - 10 = 190.
    EXPECT_EQ(shortWall.courses[0].pieces, (Pieces{W(300), W(935), W(1570), W(2205), W(2840), C(3475, 225)}));
    EXPECT_EQ(shortWall.courses[1].pieces,
              (Pieces{W(0), W(635), W(1270), W(1905), W(2540), W(3175), C(3810, 190)}));

    // Whole blocks: long walls 8 + 8 + 8, short walls 5 + 6 + 5, each twice:
    // 80. Cut pieces 16: 520 x 4, 390 x 4, 320 x 2 from whole blocks
    // (off-cuts 105, 235, 305 kept); 225 x 4 from the 235 off-cuts; 190 x 2
    // from the 305 off-cuts. Blocks cut 10, blocks used 90. Waste: the face
    // of 90 blocks, 90 x 625 x 250 = 14,062,500 mm2, less the laid face
    // (80 x 625 + 4 x 520 + 4 x 390 + 2 x 320 + 4 x 225 + 2 x 190) x 250 =
    // 13,890,000: 1.23 %. The bed: first courses 6000 + 3400 + 6000 + 3400
    // = 18,800 mm x 300 x 20 = 0.1128 m3; x 1800 kg / 25 kg = 8.12: 9 bags.
    EXPECT_EQ(Texts(plan), (std::vector<std::string>{
                               "Рядов кладки по раскладке: 3 шт",
                               "Высота целых рядов с выравнивающим слоем: 0.79 м",
                               "Остаток высоты над целыми рядами: 0.01 м",
                               "Целых блоков по раскладке: 80 шт",
                               "Резаных кусков: 16 шт",
                               "Блоков на резку: 10 шт",
                               "Блоков по раскладке: 90 шт",
                               "Отходы при резке: 1.23 %",
                               "Раствор выравнивающего слоя: 0.113 м3",
                               "Мешков смеси для выравнивающего слоя: 9 шт",
                           }));
    EXPECT_EQ(plan.cutListLines, (std::vector<std::string>{
                                     "Куски 520 мм: 4 шт (из целых блоков 4, из обрезков 0)",
                                     "Куски 390 мм: 4 шт (из целых блоков 4, из обрезков 0)",
                                     "Куски 320 мм: 2 шт (из целых блоков 2, из обрезков 0)",
                                     "Куски 225 мм: 4 шт (из целых блоков 0, из обрезков 4)",
                                     "Куски 190 мм: 2 шт (из целых блоков 0, из обрезков 2)",
                                 }));
}

// The report's count stands beside the plan's: the difference is said.
TEST(MasonryPlan, SaysTheDifferenceFromTheReportsCount) {
    const MasonryPlan plan = FormMasonryPlan(SmallHouse(), {}, NoRingBeam(), Extended(96.0));
    ASSERT_FALSE(plan.lines.empty());
    EXPECT_EQ(plan.lines.back().Text(), "Разница с количеством блоков отчета: -6 шт");
}

// With the ring beam the top course is laid in U-blocks, not counted among
// the blocks; with the height left filled, 2.8 m leaves 190 mm above the
// ten whole courses, so a course 180 mm high goes under the ring beam.
TEST(MasonryPlan, RingBeamOnTopAndTheHeightLeftCutInHeight) {
    PlanSettings fill;
    fill.fillHeightLeft = true;
    const MasonryPlan plan = FormMasonryPlan(SmallHouse("2.8"), fill, OrderSettings{});
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    const std::vector<PlanCourse>& courses = plan.walls[0].courses;
    ASSERT_EQ(courses.size(), 11u);
    EXPECT_EQ(courses[9].kind, CourseKind::CutInHeight);
    EXPECT_EQ(courses[9].height, 180);
    EXPECT_EQ(courses[9].bottom, 9 * 260);
    for (const PlanPiece& piece : courses[9].pieces) EXPECT_TRUE(piece.cut);
    EXPECT_EQ(courses[10].kind, CourseKind::RingBeam);
    EXPECT_EQ(courses[10].bottom, 9 * 260 + 190);
    // Mesh in courses 1 and 7 (every 6th from the first), none under the
    // ring beam's course.
    for (const PlanCourse& course : courses) EXPECT_EQ(course.mesh, course.index == 1 || course.index == 7);
    std::int64_t ringPieces = 0;
    for (const PlanWall& wall : plan.walls) ringPieces += static_cast<std::int64_t>(wall.courses.back().pieces.size());
    EXPECT_EQ(plan.counts.uBlocks, ringPieces);
    EXPECT_EQ(plan.lines[2].Text(), "Остаток высоты над целыми рядами: 0.19 м");
}

// A partition 3 m long and 2.8 m high of 625 x 100 x 250 blocks with a door
// 0.9 x 2.1 m. The door stands in the middle: (3000 - 900) / 2 = 1050 from
// each end; its lintel rests 250 mm each side, 800 to 2200, in course 10
// (bottom 9 x 260 = 2340, the first at or above the door's 2100; course 9,
// bottom 2080, still stands beside the door).
TEST(MasonryPlan, PartitionWithADoorWorkedByHand) {
    const WallGroup group = PartitionWithADoor();
    const MasonryPlan plan = FormMasonryPlan(group, {}, OrderSettings{});
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    ASSERT_EQ(plan.walls.size(), 1u);
    const PlanWall& wall = plan.walls[0];
    ASSERT_EQ(wall.openings.size(), 1u);
    const PlanOpening& door = wall.openings[0];
    EXPECT_EQ(door.kind, OpeningKind::Door);
    EXPECT_EQ(door.x, 1050);
    EXPECT_EQ(door.bottom, 0);
    EXPECT_EQ(door.lintelX, 800);
    EXPECT_EQ(door.lintelLength, 1400);
    EXPECT_EQ(door.lintelCourse, 10);
    ASSERT_EQ(wall.courses.size(), 10u);  // no ring beam in a walls group

    // Odd courses: 0 to 1050 whole then 1050 - 625 - 10 = 415; 1950 to 3000
    // the same. Even courses: a whole block would put the joint on 625
    // again: 525 (one bond offset shorter) and 1050 - 525 - 10 = 515.
    const Pieces odd{W(0), C(635, 415), W(1950), C(2585, 415)};
    const Pieces even{C(0, 525), C(535, 515), C(1950, 525), C(2485, 515)};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(wall.courses[i].pieces, i % 2 == 0 ? odd : even) << "course " << i + 1;
    // Course 10 around the lintel: 0 to 800 as an even course, 525 and
    // 800 - 525 - 10 = 265; 2200 to 3000 whole (2825 is 250 from 2575),
    // 3000 - 2825 - 10 = 165.
    EXPECT_EQ(wall.courses[9].pieces, (Pieces{C(0, 525), C(535, 265), W(2200), C(2835, 165)}));

    // Whole 5 x 2 + 1 = 11. Cut 29: 525 x 9 and 515 x 8 and 415 x 10 each
    // from a block (off-cuts 100, 110, 210 kept), 265 from a block (360
    // kept), 165 from the shortest off-cut long enough, 210. Blocks cut 28,
    // used 39. The bed: (625 + 10 + 415) x 2 = 2100 mm x 100 x 20 =
    // 0.0042 m3, 0.0042 x 1800 / 25 = 0.3: one bag.
    const std::vector<std::string> texts = Texts(plan);
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[3], "Целых блоков по раскладке: 11 шт");
    EXPECT_EQ(texts[4], "Резаных кусков: 29 шт");
    EXPECT_EQ(texts[5], "Блоков на резку: 28 шт");
    EXPECT_EQ(texts[6], "Блоков по раскладке: 39 шт");
    EXPECT_EQ(texts[8], "Раствор выравнивающего слоя: 0.004 м3");
    EXPECT_EQ(texts[9], "Мешков смеси для выравнивающего слоя: 1 шт");
    EXPECT_EQ(plan.cutList.back(), (CutGroup{165, 250, 1, 0, 1}));
}

// A triangle gable 4 m wide and 1 m high: each course as wide as the
// outline at its bottom, 4000 x (1000 - y) / 1000: 4000, 2960, 1920, 880 at
// y = 0, 260, 520, 780, centred on the base; the pieces at both ends cut.
TEST(MasonryPlan, TriangleGableWorkedByHand) {
    WallGroup group = SmallHouse();
    group.input.CSpinEdit_FrontCount = 1;
    group.input.Edit_FrontWidth = "4";
    group.input.Edit_FrontLong = "1";
    const MasonryPlan plan = FormMasonryPlan(group, {}, NoRingBeam());
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    ASSERT_EQ(plan.walls.size(), 5u);
    const PlanWall& gable = plan.walls[4];
    EXPECT_EQ(gable.name, "Фронтон 1");
    EXPECT_TRUE(gable.gable);
    EXPECT_EQ(gable.base, 520 + 250 + 10);  // on the joint over the top of course 3
    ASSERT_EQ(gable.courses.size(), 4u);
    // Course 1: whole blocks from 0, 4000 - 3800 - 10 = 190 last.
    EXPECT_EQ(gable.courses[0].pieces,
              (Pieces{C(0, 625), W(635), W(1270), W(1905), W(2540), W(3175), C(3810, 190)}));
    // Course 2, 520 to 3480: joints 1145 ... 3050, 115 from those below;
    // 3480 - 3050 - 10 = 420.
    EXPECT_EQ(gable.courses[1].pieces, (Pieces{C(520, 625), W(1155), W(1790), W(2425), C(3060, 420)}));
    // Course 3, 1040 to 2960: whole from 1040 would close with 15 mm, a
    // sliver: 525 first, then 2960 - 2835 - 10 = 115.
    EXPECT_EQ(gable.courses[2].pieces, (Pieces{C(1040, 525), W(1575), W(2210), C(2845, 115)}));
    // Course 4, 1560 to 2440: a whole block's joint at 2185 is 15 from
    // 2200 below: 525, then 2440 - 2085 - 10 = 345.
    EXPECT_EQ(gable.courses[3].pieces, (Pieces{C(1560, 525), C(2095, 345)}));
}

// What no plan can be laid by is refused with its reason, quickly.
struct RefusedCase {
    std::string name;
    void (*change)(WallGroup&, PlanSettings&);
    std::string reason;
};

class PlanRefusals : public testing::TestWithParam<RefusedCase> {};

TEST_P(PlanRefusals, SayWhy) {
    WallGroup group = SmallHouse("2.8");
    PlanSettings settings;
    GetParam().change(group, settings);
    const MasonryPlan plan = FormMasonryPlan(group, settings, OrderSettings{});
    ASSERT_TRUE(plan.refusal);
    EXPECT_EQ(*plan.refusal, std::string(PlanRefusalStart) + GetParam().reason);
    EXPECT_TRUE(plan.walls.empty());
    EXPECT_TRUE(plan.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MasonryPlan, PlanRefusals,
    testing::Values(
        RefusedCase{"typed_area", [](WallGroup& g, PlanSettings&) { g.input.CheckBox_S = true; },
                    "стены заданы общей площадью, а не размерами"},
        RefusedCase{"kilometres_of_wall", [](WallGroup& g, PlanSettings&) { g.input.Edit_b = "10000"; },
                    "раскладка слишком велика: более 200000 кусков в одном слое"},
        RefusedCase{"size_beyond_any_wall", [](WallGroup& g, PlanSettings&) { g.input.Edit_a = "1e300"; },
                    "размер вне пределов раскладки"},
        RefusedCase{"block_of_a_beams_size", [](WallGroup& g, PlanSettings&) { g.input.Edit_BrickHeight = "25000"; },
                    "размер блока или шва вне пределов раскладки"},
        RefusedCase{"block_longer_than_the_wall",
                    [](WallGroup& g, PlanSettings&) {
                        g.kind = WallGroupKind::Walls;
                        g.wallLength = "0.5";
                    },
                    "блок длиннее стены «Стена»"},
        RefusedCase{"bond_above_half_a_block", [](WallGroup&, PlanSettings& s) { s.bondOffset = 0.32; },
                    "перевязка больше половины длины блока"},
        RefusedCase{"bond_below_the_least", [](WallGroup&, PlanSettings& s) { s.bondOffset = 0.05; },
                    "bond_offset_m вне пределов 0.1–1"},
        RefusedCase{"min_piece_longer_than_the_block",
                    [](WallGroup& g, PlanSettings& s) {
                        g.input.Edit_BrickLong = "200";
                        s.minPiece = 0.3;
                    },
                    "наименьший кусок длиннее блока"},
        RefusedCase{"openings_wider_than_their_walls",
                    [](WallGroup& g, PlanSettings&) {
                        g.input.CSpinEdit_WindowCount = 4;
                        g.input.Edit_WindowWidth = "3.5";
                        g.input.Edit_WindowHeight = "1";
                    },
                    "проемы не помещаются на стене «Стена 2»"},
        RefusedCase{"door_of_no_size", [](WallGroup& g, PlanSettings&) { g.input.CSpinEdit_DoorCount = 1; },
                    "размеры двери не больше нуля"},
        RefusedCase{"wall_below_one_course", [](WallGroup& g, PlanSettings&) { g.input.Edit_h = "0.2"; },
                    "стена ниже одного ряда"},
        RefusedCase{"thickness_not_in_half_blocks",
                    [](WallGroup& g, PlanSettings&) { g.input.ComboBox_WallThickness = "0,7"; },
                    "толщина стены не в целых полублоках"},
        RefusedCase{"house_narrower_than_two_walls", [](WallGroup& g, PlanSettings&) { g.input.Edit_a = "0.65"; },
                    "стена «Стена 2» короче двух толщин стены"}),
    CaseName<RefusedCase>);

// A house of an outline and a partition: each group's plan beside its
// report's count, the house's figures summed; a group without a plan
// refuses the house's figures, naming it.
TEST(MasonryPlan, HouseSumsItsGroups) {
    Estimate estimate;
    estimate.order = NoRingBeam();
    WallGroup partition;
    partition.name = "Перегородки";
    partition.kind = WallGroupKind::Walls;
    partition.wallLength = "3";
    partition.wallHeight = "0.8";
    estimate.groups = {SmallHouse(), WithBlocks(partition, "100")};
    const HousePlan plan = CalculateHousePlan(estimate, CalculateHouse(estimate), {});
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    ASSERT_EQ(plan.groups.size(), 2u);
    const std::int64_t whole = plan.groups[0].counts.wholeBlocks + plan.groups[1].counts.wholeBlocks;
    const std::int64_t used = plan.groups[0].counts.blocksUsed + plan.groups[1].counts.blocksUsed;
    const std::vector<Figure> figures = Figures(plan.totals);
    const auto value = [&figures](std::string_view name) {
        for (const Figure& f : figures)
            if (f.name == name) return f.number.text;
        return std::string("absent");
    };
    EXPECT_EQ(value("house_plan_whole_blocks"), std::to_string(whole));
    EXPECT_EQ(value("house_plan_blocks_used"), std::to_string(used));
    EXPECT_EQ(value("house_plan_course_count"), "3");
    EXPECT_NE(value("house_plan_block_difference"), "absent");

    estimate.groups[1].wallLength = "0.3";
    const HousePlan refused = CalculateHousePlan(estimate, CalculateHouse(estimate), {});
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(*refused.refusal, std::string(HousePlanRefusalStart) + "нет раскладки группы «Перегородки»");
    EXPECT_TRUE(refused.groups[1].refusal);
    EXPECT_TRUE(refused.totals.empty());
}

// A window that the sill height would lift above the wall's courses is
// lowered so that its top meets their top (2.8 m: ten courses, top 2590
// above the bed), and the plan says so.
TEST(MasonryPlan, WindowAboveTheCoursesIsLoweredToTheirTop) {
    WallGroup group = SmallHouse("2.8");
    group.input.CSpinEdit_WindowCount = 1;
    group.input.Edit_WindowWidth = "1";
    group.input.Edit_WindowHeight = "2";
    const MasonryPlan plan = FormMasonryPlan(group, {}, NoRingBeam());
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    const PlanOpening& window = plan.walls[0].openings.at(0);
    EXPECT_EQ(window.bottom, 2590 - 2000);
    EXPECT_EQ(window.lintelCourse, 0);  // no course above: the ring beam or the roof carries it
    EXPECT_EQ(plan.notes.back(), "Окна опущены ниже высоты подоконника: верх окна на высоте стены");

    // Taller than the courses (an attic's window): left out, and said.
    group.input.Edit_WindowHeight = "2.6";
    const MasonryPlan attic = FormMasonryPlan(group, {}, NoRingBeam());
    ASSERT_FALSE(attic.refusal) << *attic.refusal;
    EXPECT_TRUE(attic.walls[0].openings.empty());
    EXPECT_EQ(attic.notes, (std::vector<std::string>{"Окна выше стены: в раскладке не размещены"}));
}
