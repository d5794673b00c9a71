// The wall's heat-protection check: each case worked by hand from the rules
// of docs/thermal.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "calc/DensityGrade.h"
#include "calc/MathErrors.h"
#include "calc/NumberText.h"
#include "calc/ReportFigures.h"
#include "calc/ReportLines.h"
#include "calc/ThermalCheck.h"
#include "calc/ThermalTowns.h"
#include "tests/ReportFor.h"

namespace {

using calc::ThermalSettings;

// A wall one block across of a 625 x 400 x 250 mm block: the report's wall
// is 400 mm thick.
calc::CalcInput WallOf400() {
    calc::CalcInput input;
    // Only the width is typed; length, height, weight and layers keep their start values. The
    // expected lines further down, the D300 grade among them, rest on those as well.
    input.Edit_BrickWidth = "400";
    return input;
}

// Collects the figures as printed, so that tests compare the very text a reader sees. The names
// and texts are copied into the map, which therefore outlives a temporary answer. Indexing a
// missing name inserts an empty string, so absence has to be tested with count before that name is
// indexed.
std::map<std::string, std::string> FiguresOf(const calc::ThermalAnswer& answer) {
    std::map<std::string, std::string> figures;
    for (const calc::Figure& figure : calc::Figures(answer.lines))
        figures[std::string(figure.name)] = figure.number.text;
    return figures;
}

// Leaves the heating days and mean temperature unset, which matters because a town given together
// with either of them is refused. Indoor temperature and operating conditions keep their start
// values.
ThermalSettings InTown(std::string town, double conductivity) {
    ThermalSettings settings;
    settings.town = std::move(town);
    settings.conductivity = conductivity;
    return settings;
}

// The report is calculated first, from the same input, because the check takes the wall's
// thickness from the report's lines. Passing an input that did not produce the report would mix
// two different walls.
calc::ThermalAnswer Check(const calc::CalcInput& input, const ThermalSettings& settings) {
    return calc::CalculateThermal(ReportFor(input), input, settings);
}

// 1/8.7 + 1/23 = 31.7 / 200.1, the two surfaces' share of R0.
constexpr double Surfaces = 0.15842078960519740;

// Follows one wall through the whole chain: climate, degree-days, required resistance, the wall's
// own resistance, verdict and thickness. The needed thickness goes up to the next whole
// millimetre, so 339.199 gives 340 rather than 339.
TEST(ThermalCheck, MoscowWallOf400IsWarmEnough) {
    const calc::ThermalAnswer answer = Check(WallOf400(), InTown("Москва", 0.12));
    // A refused answer has no lines, so going on would only add a failure for each figure;
    // stopping here shows the reason instead.
    ASSERT_FALSE(answer.Refused()) << answer.refusal;
    auto figures = FiguresOf(answer);
    // СП 131.13330.2020, table 3.1, Москва: 204 days, -2.2 °C.
    EXPECT_EQ(figures["thermal_heating_days"], "204");
    EXPECT_EQ(figures["thermal_heating_mean_temp_c"], "-2.2");
    // InTown sets no indoor temperature, so this is the start value.
    EXPECT_EQ(figures["thermal_indoor_temp_c"], "20");
    // (20 + 2.2) x 204 = 4528.8; 0.00035 x 4528.8 + 1.4 = 2.98508;
    // 0.63 x 2.98508 = 1.8806004.
    EXPECT_EQ(figures["thermal_degree_days"], "4528.8");
    EXPECT_EQ(figures["thermal_required_r"], "2.98508");
    EXPECT_EQ(figures["thermal_minimum_r"], "1.8806004");
    // 0.4 / 0.12 = 3.3333333333 and the surfaces: 3.4917541229 >= 2.98508.
    EXPECT_NEAR(std::stod(figures["thermal_wall_r"]), 3.3333333333333333 + Surfaces, 1e-13);
    // The shortfall is given only for a wall below the requirement. This one exceeds it by
    // 3.4917541229 - 2.98508, about 0.507.
    EXPECT_EQ(figures.count("thermal_shortfall_r"), 0u);
    // 0.12 x (2.98508 - 0.1584207896) x 1000 = 339.199 -> 340 mm.
    EXPECT_EQ(figures["thermal_needed_thickness_mm"], "340");
    const std::vector<std::string> texts = calc::LineTexts(answer.lines);
    // The verdict is a sentence without a figure, so it can be found only among the lines' texts.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "стена достаточно теплая"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Условия эксплуатации: Б"), texts.end());
}

// The same wall keeps its resistance of about 3.49175, but the colder climate raises the
// requirement to 3.56783. The result lies above the minimum of 2.2477329 and below the
// requirement, and it is the requirement that decides the verdict.
TEST(ThermalCheck, NovosibirskWallOf400IsColder) {
    const calc::ThermalAnswer answer = Check(WallOf400(), InTown("Новосибирск", 0.12));
    ASSERT_FALSE(answer.Refused()) << answer.refusal;
    auto figures = FiguresOf(answer);
    // СП 131.13330.2020, table 3.1, Новосибирск: 222 days, -7.9 °C.
    EXPECT_EQ(figures["thermal_heating_days"], "222");
    EXPECT_EQ(figures["thermal_heating_mean_temp_c"], "-7.9");
    // 27.9 x 222 = 6193.8; 0.00035 x 6193.8 + 1.4 = 3.56783;
    // 0.63 x 3.56783 = 2.2477329.
    EXPECT_EQ(figures["thermal_degree_days"], "6193.8");
    EXPECT_EQ(figures["thermal_required_r"], "3.56783");
    EXPECT_EQ(figures["thermal_minimum_r"], "2.2477329");
    // 3.56783 - 3.4917541229385 = 0.0760758770615 short.
    EXPECT_NEAR(std::stod(figures["thermal_shortfall_r"]), 3.56783 - 3.3333333333333333 - Surfaces, 1e-13);
    // 0.12 x (3.56783 - 0.1584207896) x 1000 = 409.129 -> 410 mm.
    EXPECT_EQ(figures["thermal_needed_thickness_mm"], "410");
    const std::vector<std::string> texts = calc::LineTexts(answer.lines);
    // The last printed digits of the shortfall depend on how the subtraction rounds, so only its
    // leading digits and the unit are compared as text; the value itself is checked with a
    // tolerance above.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("стена холоднее нормы на 0.07607587706") && text.ends_with(" м2·°С/Вт");
    }));
}

// Without a town the two climate numbers must both be given. Indoor temperature and conditions are
// set away from their start values too, so an answer that ignored them would show: at 20 degrees
// the degree-days would be 5100, not 5300.
TEST(ThermalCheck, TypedClimateAndIndoorTemperature) {
    ThermalSettings settings;
    settings.heatingMeanTemp = -5.5;
    settings.heatingDays = 200;
    settings.indoorTemp = 21;
    settings.conditions = calc::OperatingConditions::A;
    settings.conductivity = 0.1;
    const calc::ThermalAnswer answer = Check(WallOf400(), settings);
    ASSERT_FALSE(answer.Refused()) << answer.refusal;
    auto figures = FiguresOf(answer);
    // (21 + 5.5) x 200 = 5300; 0.00035 x 5300 + 1.4 = 3.255;
    // 0.63 x 3.255 = 2.05065; 0.4 / 0.1 = 4 plus the surfaces.
    EXPECT_EQ(figures["thermal_degree_days"], "5300");
    EXPECT_EQ(figures["thermal_required_r"], "3.255");
    EXPECT_EQ(figures["thermal_minimum_r"], "2.05065");
    EXPECT_NEAR(std::stod(figures["thermal_wall_r"]), 4.0 + Surfaces, 1e-13);
    // 0.1 x (3.255 - 0.1584207896) x 1000 = 309.658 -> 310 mm.
    EXPECT_EQ(figures["thermal_needed_thickness_mm"], "310");
    const std::vector<std::string> texts = calc::LineTexts(answer.lines);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Условия эксплуатации: А"), texts.end());
}

TEST(ThermalCheck, TownNamedWithYo) {
    // Both calls return a pointer into the table, so equality means the same row. Two null
    // pointers would be equal as well, which is why the next line asks for a row to exist.
    EXPECT_EQ(calc::ThermalTownNamed("Орёл"), calc::ThermalTownNamed("Орел"));
    ASSERT_NE(calc::ThermalTownNamed("Орёл"), nullptr);
    EXPECT_EQ(calc::ThermalTownNamed("Орёл")->heatingDays, 198);
}

// The table the engine carries is the data file, row for row.
TEST(ThermalCheck, EmbeddedTableIsTheDataFile) {
    std::ifstream file(BLOCKCALC_TOWN_TABLE);
    ASSERT_TRUE(file) << BLOCKCALC_TOWN_TABLE;
    std::vector<std::string> rows;
    // Comment rows and the heading are skipped, and the last column is cut off at the final comma,
    // leaving name, days and mean temperature to compare.
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#') && !line.starts_with("town,")) rows.push_back(line.substr(0, line.rfind(',')));
    const auto towns = calc::ThermalTowns();
    // The loop below indexes both lists with one counter, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(towns.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A new stream for each row keeps the fixed notation set for the temperature from carrying
        // over to the next row.
        std::ostringstream row;
        // Rows are compared as text, so the temperature needs its one decimal even when whole: -5
        // is written as -5.0.
        row << towns[i].name << ',' << towns[i].heatingDays << ',' << std::fixed << std::setprecision(1)
            << towns[i].heatingMeanTemp;
        EXPECT_EQ(row.str(), rows[i]);
    }
}

// Sizes are in millimetres and the weight in kilograms, as text, the way the input holds them. An
// empty grade means that the block has none.
struct GradeCase {
    const char* name;
    const char* length;
    const char* width;
    const char* height;
    const char* weight;
    std::optional<int> grade;
};

// Volumes of 0.6 x 0.3 x 0.2 = 0.036 m3 unless said.
const GradeCase GradeCases[] = {
    // 625 x 75 x 250 of 6.3 kg is the first catalogue block, D400, though
    // 6.3 / 0.01171875 = 537.6 kg/m3.
    {"catalogue block", "625", "75", "250", "6.3", 400},
    {"500 kg/m3 is D500", "600", "300", "200", "18", 500},
    {"513.9 kg/m3 is D600", "600", "300", "200", "18.5", 600},
    {"277.8 kg/m3 is D300", "600", "300", "200", "10", 300},
    {"700 kg/m3 is D700", "600", "300", "200", "25.2", 700},
    {"833.3 kg/m3 has none", "600", "300", "200", "30", std::nullopt},
    {"no weight has none", "600", "300", "200", "0", std::nullopt},
};

// Away from the catalogue the density goes up to the next hundred: 18.5 / 0.036 = 513.9 gives
// D600, while an even 500 stays D500. A catalogue block keeps its listed grade instead; by its
// density of 537.6 the first case would come out as D600.
TEST(ThermalCheck, DensityGradeOfTypedBlocks) {
    for (const GradeCase& c : GradeCases) {
        calc::CalcInput input;
        input.Edit_BrickLong = c.length;
        input.Edit_BrickWidth = c.width;
        input.Edit_BrickHeight = c.height;
        input.Edit_BrickWeight = c.weight;
        // The volume is a separate argument, in cubic metres, so each size is divided by 1000
        // before multiplying: 600 x 300 x 200 mm gives 0.036. It must belong to the sizes typed
        // into the input, or the density would be that of another block.
        const calc::Extended volume = (calc::ParseNumber(c.length) / 1000.0) * (calc::ParseNumber(c.width) / 1000.0) *
                                      (calc::ParseNumber(c.height) / 1000.0);
        EXPECT_EQ(calc::DensityGrade(input, volume), c.grade) << c.name;
    }
}

TEST(ThermalCheck, AnswerShowsTheGrade) {
    calc::CalcInput input = WallOf400();
    input.Edit_BrickWeight = "31.25";  // 31.25 / (0.625 x 0.4 x 0.25) = 500 kg/m3
    const auto figures = FiguresOf(Check(input, InTown("Москва", 0.12)));
    // The map is const, so at is used; a missing grade throws and fails the test instead of being
    // read as an empty text.
    EXPECT_EQ(figures.at("thermal_density_grade"), "500");
}

// A report whose wall thickness prints as thickness.
std::vector<calc::ReportLine> WithWallThickness(std::vector<calc::ReportLine> report, const char* thickness) {
    // Works on its own copy of the report. A line may have no form, so that is tested before its
    // names are read. The printed text and the number behind it are replaced together, because a
    // line holding two different thicknesses would make the result depend on which one is read.
    for (calc::ReportLine& line : report)
        if (line.form && line.form->names[0] == "wall_thickness_mm")
            line.numbers[0] = {thickness, true, calc::Extended(calc::ParseNumber(thickness))};
    return report;
}

struct RefusalCase {
    const char* name;
    ThermalSettings settings;
    // Without the opening words common to all refusals, which the test puts in front.
    const char* reason;
};

// A climate without a town. The conductivity is a valid one, so that a refusal can come only from
// the two numbers given.
ThermalSettings Typed(double meanTemp, double days) {
    ThermalSettings settings;
    settings.heatingMeanTemp = meanTemp;
    settings.heatingDays = days;
    settings.conductivity = 0.12;
    return settings;
}

// Lets a table entry alter a field inside its initializer. The settings come by value, so the
// caller's are untouched, and a lambda passed here must capture nothing to convert to the function
// pointer.
ThermalSettings Changed(ThermalSettings settings, void (*change)(ThermalSettings&)) {
    change(settings);
    return settings;
}

// Half a climate is refused in the same words as none at all. The mean temperature of 20 in the
// case without heating need equals the starting indoor temperature, so a difference of exactly
// zero is already refused, not just a negative one.
const RefusalCase RefusalCases[] = {
    {"unknown town", InTown("Атлантида", 0.12),
     "города «Атлантида» нет в таблице; ближайшие: Улан-Удэ, Вологда, Элиста"},
    {"no place", Changed({}, [](ThermalSettings& s) { s.conductivity = 0.12; }),
     "задайте город или среднюю температуру и продолжительность отопительного периода"},
    {"half a climate", Changed({}, [](ThermalSettings& s) { s.heatingDays = 200; }),
     "задайте город или среднюю температуру и продолжительность отопительного периода"},
    {"town and climate", Changed(InTown("Москва", 0.12), [](ThermalSettings& s) { s.heatingDays = 200; }),
     "задайте город или климат, но не оба"},
    {"no heating days", Typed(-5, 0), "продолжительность отопительного периода должна быть больше нуля"},
    {"negative heating days", Typed(-5, -10), "продолжительность отопительного периода должна быть больше нуля"},
    {"no heating need", Typed(20, 200),
     "температура внутри должна быть выше средней температуры отопительного периода"},
    {"zero conductivity", InTown("Москва", 0), "теплопроводность блока должна быть от 0.02 до 3 Вт/(м·°С)"},
    {"negative conductivity", InTown("Москва", -0.1), "теплопроводность блока должна быть от 0.02 до 3 Вт/(м·°С)"},
    {"numbers beyond range", Typed(-5, 1e300), "числа теплозащиты слишком велики"},
};

TEST(ThermalCheck, Refusals) {
    for (const RefusalCase& c : RefusalCases) {
        const calc::ThermalAnswer answer = Check(WallOf400(), c.settings);
        EXPECT_EQ(answer.refusal, std::string("Теплозащита не рассчитана: ") + c.reason) << c.name;
        // A refusal comes alone: no line worked out before the fault was found may remain in the
        // answer.
        EXPECT_TRUE(answer.lines.empty()) << c.name;
    }
}

TEST(ThermalCheck, RefusedForTheReportsWall) {
    const calc::CalcInput input = WallOf400();
    // The typed block still makes a wall of 400 mm; only the report's line says 0. The refusal
    // therefore shows that the thickness is taken from the report and not worked out again from
    // the input.
    const auto zero = calc::CalculateThermal(WithWallThickness(ReportFor(input), "0"), input, InTown("Москва", 0.12));
    EXPECT_EQ(zero.refusal, "Теплозащита не рассчитана: толщина стены должна быть больше нуля");
    calc::CalcInput faulty;
    faulty.ComboBox_WallThickness = "0";  // no layers: the report ends in a fault
    EXPECT_EQ(Check(faulty, InTown("Москва", 0.12)).refusal,
              "Теплозащита не рассчитана: отчет прерван ошибкой расчета");
}

// A town as a builder types it: found whatever its letter case, the spaces
// around it and ё for е; otherwise refused, naming the nearest towns by
// edit distance, nearest first, in the table's order where equally near.
struct SpellingCase {
    // Exactly one of heatingDays and refusal is set in each case, and the test chooses its branch
    // by whether heatingDays is null.
    const char* name;
    const char* typed;
    const char* heatingDays;  // the town's, when found
    const char* refusal;      // after «Теплозащита не рассчитана: », when not
};

// The heating days tell which row was found, for example 167 for the hyphenated name. A refusal
// quotes the name as typed, small letters included. No Latin letter of "Moskva" matches a Cyrillic
// one, so a six-letter town is six changes away, Москва among them, and the order of the table
// decides which three are named.
const SpellingCase SpellingCases[] = {
    {"exact", "Москва", "204", nullptr},
    {"small letters", "москва", "204", nullptr},
    {"capitals", "МОСКВА", "204", nullptr},
    {"mixed case of a hyphenated name", "ростов-НА-дону", "167", nullptr},
    {"spaces around", "  Москва ", "204", nullptr},
    {"tab before", "\tСанкт-Петербург", "211", nullptr},
    {"ё for е", "Орёл", "198", nullptr},
    {"capital Ё for е", "ОРЁЛ", "198", nullptr},
    {"е as the table writes it", "орел", "198", nullptr},
    {"one letter wrong", "Масква", nullptr, "города «Масква» нет в таблице; ближайшие: Москва, Майкоп, Калуга"},
    {"space for a hyphen", "санкт петербург", nullptr,
     "города «санкт петербург» нет в таблице; ближайшие: Санкт-Петербург, Екатеринбург, Оренбург"},
    {"nothing near", "Атлантида", nullptr, "города «Атлантида» нет в таблице; ближайшие: Улан-Удэ, Вологда, Элиста"},
    {"Latin letters are not Cyrillic ones", "Moskva", nullptr,
     "города «Moskva» нет в таблице; ближайшие: Абакан, Брянск, Ижевск"},
};

TEST(ThermalCheck, TownSpellings) {
    for (const SpellingCase& c : SpellingCases) {
        // Names the case in a failure of either branch, including the assertion, which has no name
        // of its own and ends the whole test.
        SCOPED_TRACE(c.name);
        const calc::ThermalAnswer answer = Check(WallOf400(), InTown(c.typed, 0.12));
        if (c.heatingDays) {
            ASSERT_FALSE(answer.Refused()) << answer.refusal;
            EXPECT_EQ(FiguresOf(answer)["thermal_heating_days"], c.heatingDays);
        } else {
            EXPECT_EQ(answer.refusal, std::string("Теплозащита не рассчитана: ") + c.refusal);
        }
    }
}

// Only spaces is no town: the climate typed is used.
TEST(ThermalCheck, TownOfSpacesIsNoTown) {
    // A climate together with a real town is refused, so this passes only if the name counts as
    // empty once its spaces are gone.
    ThermalSettings settings = Typed(-5.5, 200);
    settings.town = "  ";
    const calc::ThermalAnswer answer = Check(WallOf400(), settings);
    ASSERT_FALSE(answer.Refused()) << answer.refusal;
    EXPECT_EQ(FiguresOf(answer)["thermal_heating_days"], "200");
}

// A name as long as a file is compared by its start.
TEST(ThermalCheck, NearestTownsOfAVeryLongName) {
    const std::vector<const calc::ThermalTown*> nearest =
        calc::ThermalTownsNearest("Москва" + std::string(1000000, 'x'), 3);
    // The elements are indexed next, so the count has to be right before going on.
    ASSERT_EQ(nearest.size(), 3u);
    EXPECT_EQ(nearest[0]->name, "Москва");
}

// Without a conductivity the norm is answered all the same; the wall's
// resistance, the verdict and the thickness are not, and the last line
// says where to type what they need.
TEST(ThermalCheck, WithoutConductivityStopsAfterTheNorm) {
    // InTown always sets a conductivity, so it is given a 0 that the lambda then removes. Leaving
    // the 0 in place would test something else: a zero is out of range and refused, while an
    // absent value is allowed.
    const calc::ThermalAnswer answer = Check(WallOf400(), Changed(InTown("Москва", 0), [](ThermalSettings& s) {
        s.conductivity.reset();
    }));
    ASSERT_FALSE(answer.Refused()) << answer.refusal;
    const std::string needsConductivity =
        "Сопротивление теплопередаче стены, вывод и толщина стены для нормы требуют теплопроводности блока: "
        "задайте «Теплопроводность блока, Вт/(м·°С)»";
    // Comparing the whole list checks the order of the lines and that none is added after the
    // request for the conductivity.
    EXPECT_EQ(calc::LineTexts(answer.lines), (std::vector<std::string>{
                                                 "Продолжительность отопительного периода: 204 сут",
                                                 "Средняя температура отопительного периода: -2.2 °С",
                                                 "Температура внутри: 20 °С",
                                                 "Условия эксплуатации: Б",
                                                 "Марка блока по плотности: D300",
                                                 "ГСОП: 4528.8 °С·сут",
                                                 "Требуемое сопротивление теплопередаче: 2.98508 м2·°С/Вт",
                                                 "Минимальное поэлементное сопротивление: 1.8806004 м2·°С/Вт",
                                                 needsConductivity,
                                             }));
    // The request is also held apart from the lines, in the same words, so a caller can tell an
    // incomplete answer without searching its text.
    EXPECT_EQ(answer.unanswered, needsConductivity);
    // The figures hold nothing of the wall that a reader could take for a verdict.
    for (const char* name : {"thermal_conductivity_w_mk", "thermal_wall_r", "thermal_shortfall_r",
                             "thermal_needed_thickness_mm"})
        EXPECT_EQ(FiguresOf(answer).count(name), 0u) << name;
    // With a conductivity given nothing is left open, and the field is empty.
    EXPECT_EQ(Check(WallOf400(), InTown("Москва", 0.12)).unanswered, "");
}

// The conductivity's range, the setting's row, is a rule of the check: its
// ends are taken, anything beyond them refused. R_тр - 1/8.7 - 1/23 =
// 2.8266592103948 m2·°С/Вт: 0.02 needs 56.53 -> 57 mm, 3 needs 8479.98 ->
// 8480 mm.
TEST(ThermalCheck, ConductivityRangeEnds) {
    // The same words answer a zero or a negative conductivity in the refusals above, since those
    // are simply further outside the range.
    const char* outside = "Теплозащита не рассчитана: теплопроводность блока должна быть от 0.02 до 3 Вт/(м·°С)";
    const struct {
        double conductivity;
        // Null where the conductivity is refused, which also selects the branch below.
        const char* thickness;  // when taken
    } cases[] = {{0.02, "57"}, {3, "8480"}, {0.0199, nullptr}, {3.001, nullptr}};
    for (const auto& c : cases) {
        // The outer values lie close to the ends on purpose: 0.0199 would pass as 0.02 if it were
        // rounded to two or three decimals before the comparison, and 3.001 as 3 if rounded to
        // two.
        const calc::ThermalAnswer answer = Check(WallOf400(), InTown("Москва", c.conductivity));
        if (c.thickness)
            EXPECT_EQ(FiguresOf(answer)["thermal_needed_thickness_mm"], c.thickness) << c.conductivity;
        else
            EXPECT_EQ(answer.refusal, outside) << c.conductivity;
    }
}

}  // namespace
