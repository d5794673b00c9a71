#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "PlanSettings.h"
#include "SetNumberOrFlag.h"

namespace calc {

// One setting of the masonry plan, everything a reader and the help say of
// it: the name the report tool gives it (English, ending in its unit), where
// it lives (and so its kind and start value), the range a number takes, the
// window's words and what it is for a reader of the help and the manual.
// {lowest}, {highest} and {start} in the help stand for the row's numbers.
struct PlanSettingField {
    using Member = std::variant<double PlanSettings::*, bool PlanSettings::*>;
    std::string_view name;
    Member member;
    double lowest;
    double highest;
    int decimals;
    std::string_view label;
    std::string_view help;
};

// Every plan setting, in the order of the help.
inline const std::array<PlanSettingField, 8> PlanSettingFields = {{
    {"levelling_bed_mm", &PlanSettings::levellingBed, 5, 100, 0, "Выравнивающий слой под первым рядом, мм:",
     "cement-sand levelling bed under the first course, mm, {lowest} to {highest} ({start})"},
    {"bond_offset_m", &PlanSettings::bondOffset, LeastBondOffset, 1, 3, "Перевязка рядов, м:",
     "least distance between vertical joints of consecutive courses, m, {lowest} to {highest} and at most half "
     "a block ({start})"},
    {"min_piece_m", &PlanSettings::minPiece, 0.05, 1, 3, "Наименьший кусок блока, м:",
     "shortest piece of block laid, m, {lowest} to {highest} ({start})"},
    {"sill_height_m", &PlanSettings::sillHeight, 0, 3, 2, "Высота подоконника, м:",
     "height of a window's bottom above the levelling bed, m, {lowest} to {highest} ({start})"},
    {"levelling_bag_mass_kg", &PlanSettings::levellingBagMass, 1, 100, 1, "Масса мешка пескобетона, кг:",
     "cement-sand mix in one bag, kg, {lowest} to {highest} ({start})"},
    {"levelling_mix_kg_m3", &PlanSettings::levellingMixPerM3, 500, 3000, 0, "Расход смеси на 1 м3 слоя, кг:",
     "dry cement-sand mix one m3 of levelling bed takes, kg, {lowest} to {highest} ({start})"},
    {"fill_height_left", &PlanSettings::fillHeightLeft, 0, 0, 0, "Добирать высоту рядом, подрезанным по высоте",
     "the height whole courses leave laid as a course cut in height (true) or only reported (false) ({start})"},
    {"order_from_plan", &PlanSettings::orderFromPlan, 0, 0, 0,
     "Заказ блоков по плану кладки (вместо запаса в процентах)",
     "the order buys each block type's blocks as the plan uses them, without the reserve, and the levelling "
     "bed's bags of mix (true), or the block count with the reserve (false) ({start})"},
}};

inline bool IsFlag(const PlanSettingField& field) {
    return std::holds_alternative<bool PlanSettings::*>(field.member);
}

// The setting called name, or null when no setting has that name.
inline const PlanSettingField* PlanSettingByName(std::string_view name) {
    const auto found = std::find_if(PlanSettingFields.begin(), PlanSettingFields.end(),
                                    [name](const PlanSettingField& field) { return field.name == name; });
    return found == PlanSettingFields.end() ? nullptr : &*found;
}

// Sets the setting to what readNumber() or readFlag() returns, by its kind.
template <class ReadNumber, class ReadFlag>
void SetPlanSetting(PlanSettings& settings, const PlanSettingField& field, ReadNumber readNumber, ReadFlag readFlag) {
    SetNumberOrFlag(settings, field, readNumber, readFlag);
}

}  // namespace calc
