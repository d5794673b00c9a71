#include "ThermalCheck.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnswerFromReport.h"
#include "DensityGrade.h"
#include "NamedFigures.h"
#include "OrderArithmetic.h"
#include "SettingRule.h"
#include "ThermalSettingFields.h"
#include "ThermalTowns.h"
#include "ThermalWords.h"
#include "UnitScales.h"

namespace calc {

namespace {

constexpr std::string_view NoPlace = "задайте город или среднюю температуру и продолжительность отопительного периода";
constexpr std::string_view TownAndClimate = "задайте город или климат, но не оба";
constexpr std::string_view NoHeatingDays = "продолжительность отопительного периода должна быть больше нуля";
constexpr std::string_view NoHeatingNeed = "температура внутри должна быть выше средней температуры отопительного периода";
constexpr std::string_view NoWall = "толщина стены должна быть больше нуля";
constexpr std::string_view ConductivityOutOfRange = "теплопроводность блока должна быть от {} до {} Вт/(м·°С)";
// How many towns of the table a refused town's reason names.
constexpr std::size_t NearestTownsNamed = 3;

// The conductivities the check takes: those of any wall material, from
// expanded polystyrene to dense stone; the dialog's box takes the same.
const ThermalSettingField& ConductivityField = *ThermalSettingByName("conductivity_w_mk");

// СП 50.13330.2012: table 3 (walls of dwellings), 5.2 (m_р for walls),
// tables 4 and 6 (heat-transfer coefficients of the surfaces).
const Extended RequiredPerDegreeDay = 0.00035;
const Extended RequiredBase = 1.4;
const Extended WallReduction = 0.63;
const Extended InnerSurface = 8.7;   // α_в, W/(m2·°C)
const Extended OuterSurface = 23.0;  // α_н, W/(m2·°C)

// The heating period the check uses: the town's or the one typed.
struct Climate {
    Extended heatingDays;
    Extended heatingMeanTemp;
};

// Every quantity of the answer, formed in the order written.
struct ThermalQuantities {
    Extended heatingDays;
    Extended heatingMeanTemp;
    Extended indoorTemp;
    Extended conductivity;
    Extended degreeDays;
    Extended requiredR;
    Extended minimumR;
    Extended wallR;
    Extended shortfall;
    Extended neededThickness;  // mm
};

struct ThermalRow {
    LineForm form;
    Extended ThermalQuantities::*quantity;
};

const ThermalRow ClimateRows[] = {
    {{"Продолжительность отопительного периода: ", {"thermal_heating_days"}, " сут"}, &ThermalQuantities::heatingDays},
    {{"Средняя температура отопительного периода: ", {"thermal_heating_mean_temp_c"}, " °С"},
     &ThermalQuantities::heatingMeanTemp},
    {{"Температура внутри: ", {"thermal_indoor_temp_c"}, " °С"}, &ThermalQuantities::indoorTemp},
};
const LineForm ConditionsA{"Условия эксплуатации: А", {}, ""};
const LineForm ConditionsB{"Условия эксплуатации: Б", {}, ""};
const LineForm GradeLine{"Марка блока по плотности: D", {"thermal_density_grade"}, ""};
const LineForm NoGrade{"Марка блока по плотности не определена", {}, ""};
const ThermalRow ConductivityRows[] = {
    {{"Теплопроводность блока: ", {"thermal_conductivity_w_mk"}, " Вт/(м·°С)"}, &ThermalQuantities::conductivity},
};
const ThermalRow NormRows[] = {
    {{"ГСОП: ", {"thermal_degree_days"}, " °С·сут"}, &ThermalQuantities::degreeDays},
    {{"Требуемое сопротивление теплопередаче: ", {"thermal_required_r"}, " м2·°С/Вт"}, &ThermalQuantities::requiredR},
    {{"Минимальное поэлементное сопротивление: ", {"thermal_minimum_r"}, " м2·°С/Вт"}, &ThermalQuantities::minimumR},
};
const ThermalRow WallRows[] = {
    {{"Сопротивление теплопередаче стены: ", {"thermal_wall_r"}, " м2·°С/Вт"}, &ThermalQuantities::wallR},
};
const LineForm WarmLine{WarmEnough, {}, ""};
const LineForm ColdLine{"стена холоднее нормы на ", {"thermal_shortfall_r"}, " м2·°С/Вт"};
const LineForm ThicknessLine{"Толщина стены из этого блока для нормы: ", {"thermal_needed_thickness_mm"}, " мм"};

// The dialog's label of the conductivity, without its colon, as the place
// to type what the answer lacks.
std::string ConductivityPlace() {
    std::string_view label = ConductivityField.label;
    if (label.ends_with(':')) label.remove_suffix(1);
    return "«" + std::string(label) + "»";
}

// The last line of an answer without the block's conductivity.
const LineForm& NeedsConductivityLine() {
    static const std::string text =
        "Сопротивление теплопередаче стены, вывод и толщина стены для нормы требуют теплопроводности блока: "
        "задайте " + ConductivityPlace();
    static const LineForm line{text, {}, ""};
    return line;
}

// The report's wall thickness and its block's sizes, in m.
struct ReportWall {
    Extended thickness;
    Extended blockLength, blockWidth, blockHeight;
};

const NamedFigure<ReportWall> ReportFiguresRead[] = {
    {"wall_thickness_mm", &ReportWall::thickness, MillimetresPerMetre},
    {"block_length_m", &ReportWall::blockLength},
    {"block_width_m", &ReportWall::blockWidth},
    {"block_height_m", &ReportWall::blockHeight},
};

Extended BlockVolume(const ReportWall& wall) { return (wall.blockLength * wall.blockWidth) * wall.blockHeight; }

[[noreturn]] void Refuse(std::string_view reason) { throw ThermalWords.Refusal(reason); }

// The town typed and the towns of the table nearest to it, as the table
// writes them.
std::string UnknownTown(const std::string& typed) {
    std::string reason = "города «" + typed + "» нет в таблице; ближайшие: ";
    const std::vector<const ThermalTown*> nearest = ThermalTownsNearest(typed, NearestTownsNamed);
    for (std::size_t i = 0; i < nearest.size(); ++i) reason += (i ? ", " : "") + std::string(nearest[i]->name);
    return reason;
}

// A town of only spaces is no town: the climate typed is used.
Climate ClimateOf(const ThermalSettings& settings) {
    const bool typed = settings.heatingMeanTemp || settings.heatingDays;
    const bool inTown = !IsNoTown(settings.town);
    if (inTown && typed) Refuse(TownAndClimate);
    if (inTown) {
        const ThermalTown* town = ThermalTownNamed(settings.town);
        if (!town) Refuse(UnknownTown(settings.town));
        return Climate{Extended(double(town->heatingDays)), Extended(town->heatingMeanTemp)};
    }
    if (!settings.heatingMeanTemp || !settings.heatingDays) Refuse(NoPlace);
    return Climate{Extended(*settings.heatingDays), Extended(*settings.heatingMeanTemp)};
}

// What the check's rules look at: the heating period, the settings and the
// report's wall thickness.
struct CheckedCase {
    const Climate& climate;
    const ThermalSettings& settings;
    Extended thickness;
};

const SettingRule<CheckedCase> CaseRules[] = {
    {[](const CheckedCase& c) { return !(c.climate.heatingDays > Extended(0.0)); }, NoHeatingDays},
    {[](const CheckedCase& c) { return !(Extended(c.settings.indoorTemp) > c.climate.heatingMeanTemp); },
     NoHeatingNeed},
    {[](const CheckedCase& c) { return !(c.thickness > Extended(0.0)); }, NoWall},
    {[](const CheckedCase& c) {
         const std::optional<double>& conductivity = c.settings.conductivity;
         return conductivity && !(*conductivity >= ConductivityField.lowest && *conductivity <= ConductivityField.highest);
     },
     ConductivityOutOfRange, {ConductivityField.lowest, ConductivityField.highest}},
};

Extended SurfacesR() { return Extended(1.0) / InnerSurface + Extended(1.0) / OuterSurface; }

// The norm's quantities, which need no conductivity.
ThermalQuantities FormNormQuantities(const Climate& climate, const ThermalSettings& settings) {
    ThermalQuantities q{};
    q.heatingDays = climate.heatingDays;
    q.heatingMeanTemp = climate.heatingMeanTemp;
    q.indoorTemp = settings.indoorTemp;
    q.degreeDays = (q.indoorTemp - q.heatingMeanTemp) * q.heatingDays;
    q.requiredR = RequiredPerDegreeDay * q.degreeDays + RequiredBase;
    q.minimumR = WallReduction * q.requiredR;
    return q;
}

// The wall's quantities for the conductivity.
void FormWallQuantities(ThermalQuantities& q, Extended conductivity, Extended thickness) {
    q.conductivity = conductivity;
    q.wallR = (Extended(1.0) / InnerSurface + thickness / q.conductivity) + Extended(1.0) / OuterSurface;
    q.shortfall = q.requiredR - q.wallR;
    q.neededThickness = WholeUp(q.conductivity * (q.requiredR - SurfacesR()) * Extended(MillimetresPerMetre));
}

void AddRows(std::vector<ReportLine>& lines, std::span<const ThermalRow> rows, const ThermalQuantities& q) {
    for (const ThermalRow& row : rows) lines.push_back(UnroundedLine(row.form, q.*row.quantity));
}

// The climate, the conditions and the grade: what the answer used, and what
// choosing the conductivity from the block's documents needs.
void AddUsedLines(ThermalAnswer& answer, const ThermalQuantities& q, OperatingConditions conditions,
                  std::optional<int> grade) {
    AddRows(answer.lines, ClimateRows, q);
    answer.lines.push_back({conditions == OperatingConditions::A ? &ConditionsA : &ConditionsB, {}});
    if (grade)
        answer.lines.push_back(UnroundedLine(GradeLine, Extended(double(*grade))));
    else
        answer.lines.push_back({&NoGrade, {}});
}

void AddVerdictLines(ThermalAnswer& answer, const ThermalQuantities& q) {
    AddRows(answer.lines, WallRows, q);
    if (q.wallR >= q.requiredR)
        answer.lines.push_back({&WarmLine, {}});
    else
        answer.lines.push_back(UnroundedLine(ColdLine, q.shortfall));
    answer.lines.push_back(UnroundedLine(ThicknessLine, q.neededThickness));
}

// Without a conductivity the answer stops after the norm, saying why.
ThermalAnswer AnswerLines(const ThermalQuantities& q, bool withWall, OperatingConditions conditions,
                          std::optional<int> grade) {
    ThermalAnswer answer;
    AddUsedLines(answer, q, conditions, grade);
    if (withWall) AddRows(answer.lines, ConductivityRows, q);
    AddRows(answer.lines, NormRows, q);
    if (withWall) {
        AddVerdictLines(answer, q);
    } else {
        answer.lines.push_back({&NeedsConductivityLine(), {}});
        answer.unanswered = NeedsConductivityLine().label;
    }
    return answer;
}

ThermalAnswer FormAnswer(const ReportWall& wall, const CalcInput& input, const ThermalSettings& settings) {
    const Climate climate = ClimateOf(settings);
    if (auto reason = BrokenRuleReason(CaseRules, CheckedCase{climate, settings, wall.thickness})) Refuse(*reason);
    ThermalQuantities quantities = FormNormQuantities(climate, settings);
    if (settings.conductivity) FormWallQuantities(quantities, *settings.conductivity, wall.thickness);
    return AnswerLines(quantities, settings.conductivity.has_value(), settings.conditions,
                       DensityGrade(input, BlockVolume(wall)));
}

}  // namespace

ThermalAnswer CalculateThermal(std::span<const ReportLine> report, const CalcInput& input,
                               const ThermalSettings& settings) {
    return AnswerFromReport<ThermalAnswer>(report, ThermalWords, ReportFiguresRead, [&](const ReportWall& wall) {
        return FormAnswer(wall, input, settings);
    });
}

std::span<const LineForm* const> ThermalLineForms() {
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all;
        for (const ThermalRow& row : ClimateRows) all.push_back(&row.form);
        all.push_back(&GradeLine);
        for (const ThermalRow& row : ConductivityRows) all.push_back(&row.form);
        for (const ThermalRow& row : NormRows) all.push_back(&row.form);
        for (const ThermalRow& row : WallRows) all.push_back(&row.form);
        all.push_back(&ColdLine);
        all.push_back(&ThicknessLine);
        return all;
    }();
    return forms;
}

}  // namespace calc
