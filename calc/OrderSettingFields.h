#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "OrderSettings.h"
#include "SetNumberOrFlag.h"

namespace calc {

// One order setting, everything every reader and every window says of it:
// the name the report tool and estimate files give it (English, ending in
// its unit), where it lives (and so its kind and its start value, the
// member's initial value), the values the window's box for it takes, the
// window's words for it, and what it is for a reader of the report tool's
// help and manual.
// Numbers are doubles; blocks per pallet and the U-block's length are
// numbers that may be absent (formed from the pallet volume, taken from the
// block); whole pallets and the ring beam are flags.
// The settings of the lintels and ring beam came later: an estimate file
// saved before them has none of them, and they then take their start values.
enum class OrderSettingGroup { Blocks, LintelsAndRingBeam };

struct OrderSettingField {
    using Member = std::variant<double OrderSettings::*, std::optional<double> OrderSettings::*,
                                bool OrderSettings::*>;
    std::string_view name;
    Member member;
    // The window's box: from lowest to highest in steps of one unit of the
    // last of its decimals. A flag has no range.
    double lowest;
    double highest;
    int decimals;
    // The window's and the page's words: the box's label, or a check box's
    // own text; for a setting that may be absent, what its box shows when
    // it holds no value.
    std::string_view label;
    std::string_view absent;
    // What it is, with its unit, for the help: {lowest}, {highest} and
    // {start} stand for the row's own numbers (see SettingText.h).
    std::string_view help;
    OrderSettingGroup group = OrderSettingGroup::Blocks;
    // The manual's fuller words, in its markup, where it says more than the help.
    std::string_view manual = {};
};

constexpr OrderSettingGroup LintelsAndRingBeam = OrderSettingGroup::LintelsAndRingBeam;

// The title of the group the lintels' and ring beam's settings are shown in.
inline constexpr std::string_view LintelsAndRingBeamTitle = "Перемычки и армопояс";

// A price any order may hold, in roubles.
constexpr double HighestPrice = 1e9;

// Every order setting, in the order the window shows them.
inline const std::array<OrderSettingField, 20> OrderSettingFields = {{
    {"reserve_percent", &OrderSettings::reservePercent, 0, 1000, 2, "Запас, %:", {},
     "reserve added to the blocks and the dry mix, % ({start})"},
    {"blocks_per_pallet", &OrderSettings::blocksPerPallet, 1, MostBlocksOnPallet, 0, "Блоков на поддоне:",
     "по объему поддона",
     "blocks on one pallet, a whole number from {lowest} to {highest} (formed from pallet_volume_m3 when not given)",
     OrderSettingGroup::Blocks,
     "blocks on one pallet, a whole number from {lowest} to {highest} (when not given, the\n"
     "whole number of blocks that fit in\n.BR pallet_volume_m3 ,\nat most {highest})"},
    {"pallet_volume_m3", &OrderSettings::palletVolume, 0.001, 100, 3, "Объем поддона, м3:", {},
     "volume of blocks one pallet holds, m3 ({start})"},
    {"whole_pallets", &OrderSettings::wholePallets, 0, 0, 0, "Покупать целыми поддонами", {},
     "blocks bought in whole pallets (true) or whole blocks (false) ({start})"},
    {"pallet_deposit_rub", &OrderSettings::palletDeposit, 0, HighestPrice, 2, "Залог за поддон, р:", {},
     "deposit per pallet, roubles ({start})"},
    {"bag_mass_kg", &OrderSettings::bagMass, 0.01, 1000, 2, "Масса мешка смеси, кг:", {},
     "dry mix in one bag, kg ({start})"},
    {"bag_price_rub", &OrderSettings::bagPrice, 0, HighestPrice, 2, "Цена мешка, р:", {},
     "price of one bag of dry mix, roubles ({start})", OrderSettingGroup::Blocks,
     "price of one bag, roubles ({start})"},
    {"truck_capacity_t", &OrderSettings::truckCapacity, 0.01, 1000, 2, "Грузоподъемность машины, т:", {},
     "load one delivery truck carries, t ({start})", OrderSettingGroup::Blocks,
     "load of one delivery truck, t ({start})"},
    {"trip_price_rub", &OrderSettings::tripPrice, 0, HighestPrice, 2, "Цена рейса, р:", {},
     "price of one delivery trip, roubles ({start})"},
    {"lintel_bearing_m", &OrderSettings::lintelBearing, 0, LongestLintelBearing, 3, "Опирание перемычки, м:", {},
     "length a lintel rests on the wall at each side of an opening, m, {lowest} to {highest} ({start})",
     LintelsAndRingBeam},
    {"u_block_length_m", &OrderSettings::uBlockLength, 0.001, LongestUBlock, 3, "Длина U-блока, м:", "как у блока",
     "length of one U-block, m, up to {highest} (the block's length when not given)", LintelsAndRingBeam,
     "length of one U-block, m, above 0 and up to {highest} (when not given, the block's length in the report)"},
    {"u_block_shell_m", &OrderSettings::uBlockShell, 0.001, ThickestUBlockShell, 3, "Стенка U-блока, м:", {},
     "thickness of the U-block's sides and bottom, m, up to {highest} ({start})", LintelsAndRingBeam,
     "thickness of the U-block's sides and bottom, m, above 0 and up to {highest} ({start})"},
    {"lintel_bars", &OrderSettings::lintelBars, 0, MostBars, 0, "Стержней в перемычке:", {},
     "rebar bars in one lintel, a whole number from {lowest} to {highest} ({start})", LintelsAndRingBeam},
    {"ring_beam", &OrderSettings::ringBeam, 0, 0, 0, "Армопояс по периметру стен", {},
     "a ring beam of U-blocks along the walls' perimeter (true) or none (false) ({start})", LintelsAndRingBeam},
    {"ring_beam_bars", &OrderSettings::ringBeamBars, 0, MostBars, 0, "Стержней в армопоясе:", {},
     "rebar bars around the ring beam, a whole number from {lowest} to {highest} ({start})", LintelsAndRingBeam},
    {"rebar_stock_m", &OrderSettings::rebarStock, ShortestRebarStock, LongestRebarStock, 2, "Длина прутка, м:", {},
     "length of one stock rebar bar, m, {lowest} to {highest} ({start})", LintelsAndRingBeam},
    {"rebar_diameter_mm", &OrderSettings::rebarDiameter, ThinnestRebar, ThickestRebar, 0, "Диаметр арматуры, мм:", {},
     "rebar diameter, mm, {lowest} to {highest} ({start})", LintelsAndRingBeam},
    {"u_block_price_rub", &OrderSettings::uBlockPrice, 0, HighestPrice, 2, "Цена U-блока, р:", {},
     "price of one U-block, roubles ({start})", LintelsAndRingBeam},
    {"concrete_price_rub_m3", &OrderSettings::concretePrice, 0, HighestPrice, 2, "Цена бетона за м3, р:", {},
     "price of concrete, roubles per m3 ({start})", LintelsAndRingBeam},
    {"rebar_price_rub_t", &OrderSettings::rebarPrice, 0, HighestPrice, 2, "Цена арматуры за т, р:", {},
     "price of rebar, roubles per tonne ({start})", LintelsAndRingBeam},
}};

// The setting called name, or null when no setting has that name.
inline const OrderSettingField* OrderSettingByName(std::string_view name) {
    const auto found = std::find_if(OrderSettingFields.begin(), OrderSettingFields.end(),
                                    [name](const OrderSettingField& field) { return field.name == name; });
    return found == OrderSettingFields.end() ? nullptr : &*found;
}

// Whether an estimate file may lack the setting, having been saved before it.
inline bool MayBeMissingFromFile(const OrderSettingField& field) {
    return field.group == OrderSettingGroup::LintelsAndRingBeam;
}

inline bool IsFlag(const OrderSettingField& field) {
    return std::holds_alternative<bool OrderSettings::*>(field.member);
}

// Whether the setting may be absent (its start value is none).
inline bool MayBeAbsent(const OrderSettingField& field) {
    return std::holds_alternative<std::optional<double> OrderSettings::*>(field.member);
}

// Sets the setting to what the reader for its kind returns: readNumber()
// for a number (blocks per pallet too), readFlag() for a flag.
template <class ReadNumber, class ReadFlag>
void SetOrderSetting(OrderSettings& settings, const OrderSettingField& field, ReadNumber readNumber, ReadFlag readFlag) {
    SetNumberOrFlag(settings, field, readNumber, readFlag);
}

}  // namespace calc
