#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "OrderSettings.h"

namespace calc {

// One order setting: the name the report tool and estimate files give it
// (English, ending in its unit), where it lives, the values the window's box
// for it takes, and what it is for a reader of the report tool's help.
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
    std::string_view about;  // what it is, with its unit and start value
    OrderSettingGroup group = OrderSettingGroup::Blocks;
};

constexpr OrderSettingGroup LintelsAndRingBeam = OrderSettingGroup::LintelsAndRingBeam;

// Every order setting, in the order the window shows them.
inline const std::array<OrderSettingField, 20> OrderSettingFields = {{
    {"reserve_percent", &OrderSettings::reservePercent, 0, 1000, 2,
     "reserve added to the blocks and the dry mix, % (5)"},
    {"blocks_per_pallet", &OrderSettings::blocksPerPallet, 1, MostBlocksOnPallet, 0,
     "blocks on one pallet, a whole number from 1 to 10000 (formed from pallet_volume_m3 when not given)"},
    {"pallet_volume_m3", &OrderSettings::palletVolume, 0.001, 100, 3, "volume of blocks one pallet holds, m3 (1.8)"},
    {"whole_pallets", &OrderSettings::wholePallets, 0, 0, 0,
     "blocks bought in whole pallets (true) or whole blocks (false) (true)"},
    {"pallet_deposit_rub", &OrderSettings::palletDeposit, 0, 1e9, 2, "deposit per pallet, roubles (0)"},
    {"bag_mass_kg", &OrderSettings::bagMass, 0.01, 1000, 2, "dry mix in one bag, kg (25)"},
    {"bag_price_rub", &OrderSettings::bagPrice, 0, 1e9, 2, "price of one bag of dry mix, roubles (0)"},
    {"truck_capacity_t", &OrderSettings::truckCapacity, 0.01, 1000, 2, "load one delivery truck carries, t (20)"},
    {"trip_price_rub", &OrderSettings::tripPrice, 0, 1e9, 2, "price of one delivery trip, roubles (0)"},
    {"lintel_bearing_m", &OrderSettings::lintelBearing, 0, LongestLintelBearing, 3,
     "length a lintel rests on the wall at each side of an opening, m, 0 to 1 (0.25)", LintelsAndRingBeam},
    {"u_block_length_m", &OrderSettings::uBlockLength, 0.001, LongestUBlock, 3,
     "length of one U-block, m, up to 2 (the block's length when not given)", LintelsAndRingBeam},
    {"u_block_shell_m", &OrderSettings::uBlockShell, 0.001, ThickestUBlockShell, 3,
     "thickness of the U-block's sides and bottom, m, up to 0.5 (0.05)", LintelsAndRingBeam},
    {"lintel_bars", &OrderSettings::lintelBars, 0, MostBars, 0,
     "rebar bars in one lintel, a whole number from 0 to 20 (2)", LintelsAndRingBeam},
    {"ring_beam", &OrderSettings::ringBeam, 0, 0, 0,
     "a ring beam of U-blocks along the walls' perimeter (true) or none (false) (true)", LintelsAndRingBeam},
    {"ring_beam_bars", &OrderSettings::ringBeamBars, 0, MostBars, 0,
     "rebar bars around the ring beam, a whole number from 0 to 20 (4)", LintelsAndRingBeam},
    {"rebar_stock_m", &OrderSettings::rebarStock, ShortestRebarStock, LongestRebarStock, 2,
     "length of one stock rebar bar, m, 2 to 30 (11.7)", LintelsAndRingBeam},
    {"rebar_diameter_mm", &OrderSettings::rebarDiameter, ThinnestRebar, ThickestRebar, 0,
     "rebar diameter, mm, 6 to 40 (12)", LintelsAndRingBeam},
    {"u_block_price_rub", &OrderSettings::uBlockPrice, 0, 1e9, 2, "price of one U-block, roubles (0)",
     LintelsAndRingBeam},
    {"concrete_price_rub_m3", &OrderSettings::concretePrice, 0, 1e9, 2, "price of concrete, roubles per m3 (0)",
     LintelsAndRingBeam},
    {"rebar_price_rub_t", &OrderSettings::rebarPrice, 0, 1e9, 2, "price of rebar, roubles per tonne (0)",
     LintelsAndRingBeam},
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
void SetOrderSetting(OrderSettings& settings, const OrderSettingField& field, ReadNumber readNumber,
                     ReadFlag readFlag) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, bool>)
                settings.*member = readFlag();
            else
                settings.*member = readNumber();
        },
        field.member);
}

}  // namespace calc
