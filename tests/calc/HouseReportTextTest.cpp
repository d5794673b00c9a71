// The house's heat-protection answer as text: each outline group's answer
// under its heading, parted by a blank line, a group's refusal standing for
// its lines; the house's refusal alone when it has one.

#include <gtest/gtest.h>

#include "calc/HouseReportText.h"
#include "calc/ReportLine.h"

namespace {

using calc::HouseThermalAnswer;

const calc::LineForm ResistanceLine{"Сопротивление стены: ", {"wall_resistance"}, " м2·°С/Вт"};

calc::Estimate HouseOfThree() {
    calc::Estimate house;
    house.groups.resize(3);
    house.groups[0].name = "Первый этаж";
    house.groups[1].name = "Перегородки";
    house.groups[2].name = "Мансарда";
    house.groups[2].floor = 2;
    return house;
}

TEST(HouseThermalText, EachOutlineGroupUnderItsHeading) {
    HouseThermalAnswer answer;
    answer.groups.push_back({0, {{calc::UnroundedLine(ResistanceLine, calc::Extended(3.0)), calc::BlankLine,
                                  calc::UnroundedLine(ResistanceLine, calc::Extended(2.0))}, ""}});
    answer.groups.push_back({2, {{}, "Теплозащита не рассчитана: нет блока"}});
    EXPECT_EQ(calc::HouseThermalText(HouseOfThree(), answer),
              "Группа стен «Первый этаж», этаж 1\n\n"
              "Сопротивление стены: 3 м2·°С/Вт\n\nСопротивление стены: 2 м2·°С/Вт\n\n"
              "Группа стен «Мансарда», этаж 2\n\n"
              "Теплозащита не рассчитана: нет блока");
}

TEST(HouseThermalText, TheHousesRefusalAlone) {
    HouseThermalAnswer answer;
    answer.groups.push_back({0, {{calc::UnroundedLine(ResistanceLine, calc::Extended(3.0))}, ""}});
    answer.refusal = "Теплозащита не рассчитана: в доме нет наружных стен";
    EXPECT_EQ(calc::HouseThermalText(HouseOfThree(), answer), answer.refusal);
}

}  // namespace
