// The plan's drawing: the 6 x 4 m house worked by hand and the partition
// with a door drawn piece by piece (the face layer, the one the plan lays),
// the openings and lintels where the plan puts them, the legend, and the
// SVG written from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/FormMasonryPlan.h"
#include "tests/calc/PlanExamples.h"
#include "calc/PlanDrawing.h"
#include "tests/calc/DrawnPieces.h"

using namespace calc;

namespace {

using namespace plan_examples;

// The partition, under a name the SVG must escape.
WallGroup NamedPartition() {
    WallGroup group = PartitionWithADoor();
    group.name = "Перегородка <1> & \"кухня\"";
    return group;
}

std::vector<std::string> TextsOf(const Drawing& drawing, DrawingMark mark) {
    std::vector<std::string> texts;
    for (const DrawingText& text : drawing.texts)
        if (text.mark == mark) texts.push_back(text.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The drawing's boxes of a mark, the legend's swatches left out.
std::vector<DrawingBox> BoxesOf(const Drawing& drawing, DrawingMark mark) {
    std::vector<DrawingBox> boxes;
    for (const DrawingBox& box : BoxesAboveTheLegend(drawing))
        if (box.mark == mark) boxes.push_back(box);
    return boxes;
}

bool Encloses(const Drawing& drawing, const DrawingBox& box) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= drawing.width && box.y + box.height <= drawing.height;
}

}  // namespace

// The wall is one layer (half a block thick): its 80 whole blocks and 16
// cut pieces drawn, each cut piece with its length: 520 and 390 on walls 1
// and 3's odd courses, 320 on their second, 225 and 190 on walls 2 and 4.
TEST(PlanDrawing, SixByFourHouseDrawsThePlansPieces) {
    const WallGroup group = SmallHouse();
    const MasonryPlan plan = FormMasonryPlan(group, {}, NoRingBeam());
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    const Drawing drawing = DrawMasonryPlan(group, plan);
    EXPECT_EQ(drawing.title, group.name);
    EXPECT_EQ(PiecesDrawn(drawing), PiecesPlanned(plan));
    EXPECT_EQ(std::int64_t(BoxesOf(drawing, DrawingMark::WholeBlock).size()), plan.counts.wholeBlocks);
    EXPECT_EQ(std::int64_t(BoxesOf(drawing, DrawingMark::CutPiece).size()), plan.counts.cutPieces);
    const std::vector<std::string> cutTexts = TextsOf(drawing, DrawingMark::CutPiece);
    const std::vector<std::string> expected = {"190", "190", "225", "225", "225", "225", "320", "320",
                                               "390", "390", "390", "390", "520", "520", "520", "520"};
    EXPECT_EQ(cutTexts, expected);
    // The bed under each wall's first course; the mesh on course 1 only (every 6th, 3 courses).
    EXPECT_EQ(BoxesOf(drawing, DrawingMark::LevellingBed).size(), 4u);
    EXPECT_EQ(std::count_if(drawing.lines.begin(), drawing.lines.end(),
                            [](const DrawingLine& l) { return l.mark == DrawingMark::MeshJoint; }),
              4 + 1);  // and the legend's
    const std::vector<std::string> labels = TextsOf(drawing, DrawingMark::Label);
    for (const char* title : {"Стена 1", "Стена 2", "Стена 3", "Стена 4", "План (толщина стены 300 мм)"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), title), labels.end()) << title;
    EXPECT_EQ(TextsOf(drawing, DrawingMark::Dimension), (std::vector<std::string>{"300", "4000", "6000"}));
    for (const DrawingBox& box : drawing.boxes) EXPECT_TRUE(Encloses(drawing, box));
}

// The door as the plan places it (1050, 900 x 2100) and its lintel from 800
// to 2200 in course 10, no piece drawn in either.
TEST(PlanDrawing, PartitionDrawsItsDoorAndLintel) {
    const WallGroup group = NamedPartition();
    const MasonryPlan plan = FormMasonryPlan(group, {}, OrderSettings{});
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    const Drawing drawing = DrawMasonryPlan(group, plan);
    EXPECT_EQ(PiecesDrawn(drawing), PiecesPlanned(plan));
    const std::vector<DrawingBox> doors = BoxesOf(drawing, DrawingMark::Opening);
    const std::vector<DrawingBox> lintels = BoxesOf(drawing, DrawingMark::Lintel);
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_EQ(lintels.size(), 1u);
    const DrawingBox& door = doors[0];
    const DrawingBox& lintel = lintels[0];
    EXPECT_EQ(door.width, 900);
    EXPECT_EQ(door.height, 2100);
    EXPECT_EQ(lintel.x - door.x, 800 - 1050);
    EXPECT_EQ(lintel.width, 1400);
    EXPECT_EQ(lintel.height, 250);
    // Course 10's bottom 2340 is 240 above the door's top.
    EXPECT_EQ(door.y - (lintel.y + lintel.height), 2340 - 2100);
    for (const DrawingBox& box : drawing.boxes)
        if (ShowsAPiece(box.mark)) {
            const bool inDoor = box.x < door.x + door.width && door.x < box.x + box.width &&
                                box.y < door.y + door.height && door.y < box.y + box.height;
            EXPECT_FALSE(inDoor);
        }
}

// Every style with legend words has its swatch and words.
TEST(PlanDrawing, LegendNamesEveryStyleThatHasWords) {
    const WallGroup group = SmallHouse();
    const Drawing drawing = DrawMasonryPlan(group, FormMasonryPlan(group, {}, NoRingBeam()));
    const std::vector<std::string> labels = TextsOf(drawing, DrawingMark::Label);
    for (const DrawingMarkStyle& style : DrawingMarkStyles()) {
        if (style.legend.empty()) continue;
        EXPECT_NE(std::find(labels.begin(), labels.end(), std::string(style.legend)), labels.end()) << style.legend;
    }
}

// The SVG: its declaration, the canvas at 1:50 in paper millimetres, the
// building's millimetres as its view box, a group per mark drawn, the texts
// escaped.
TEST(PlanDrawing, SvgHoldsTheDrawing) {
    const WallGroup group = NamedPartition();
    const Drawing drawing = DrawMasonryPlan(group, FormMasonryPlan(group, {}, OrderSettings{}));
    const std::string svg = DrawingSvg(drawing);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0),
              0u);
    EXPECT_NE(svg.find("<title>Перегородка &lt;1&gt; &amp; &quot;кухня&quot;</title>"), std::string::npos);
    EXPECT_EQ(svg.find("<1>"), std::string::npos);
    for (const char* group : {"whole-block", "cut-piece", "opening", "lintel", "levelling-bed", "dimension"})
        EXPECT_NE(svg.find(std::string("<g class=\"") + group + "\""), std::string::npos) << group;
    // Every box a rect (and the white sheet under them), every text a text.
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<rect "), drawing.boxes.size() + 1);
    EXPECT_EQ(count("<line "), drawing.lines.size());
    EXPECT_EQ(count("<text "), drawing.texts.size());
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// Drawings stacked keep each one's shapes, the later ones moved down by the
// heights above them.
TEST(PlanDrawing, StackedDrawingsLieOneUnderTheOther) {
    const WallGroup house = SmallHouse();
    const WallGroup partition = NamedPartition();
    const std::vector<Drawing> drawings = {DrawMasonryPlan(house, FormMasonryPlan(house, {}, NoRingBeam())),
                                           DrawMasonryPlan(partition, FormMasonryPlan(partition, {}, {}))};
    const Drawing stacked = StackedDrawing("Дом", drawings);
    EXPECT_EQ(stacked.title, "Дом");
    EXPECT_EQ(stacked.height, drawings[0].height + drawings[1].height);
    EXPECT_EQ(stacked.width, std::max(drawings[0].width, drawings[1].width));
    ASSERT_EQ(stacked.boxes.size(), drawings[0].boxes.size() + drawings[1].boxes.size());
    const DrawingBox& moved = stacked.boxes[drawings[0].boxes.size()];
    EXPECT_EQ(moved.y, drawings[1].boxes[0].y + drawings[0].height);
}
