/*
 * Holds the table of order settings that the report tool accepts, and serves it as a whole, by
 * name and as help text. Lookup and help read the same rows, so a setting added to the table
 * appears in both. A caller finds a row, then applies a value to calc::OrderSettings through the
 * row's setter.
 */
#include "OrderSettingFields.h"

#include <string>

namespace reporttool {

namespace {

using calc::OrderSettings;

// Each row has exactly one setter, the other being null, so isFlag must be checked before calling
// one. The start values in brackets are plain text: a changed default in calc::OrderSettings must
// be copied here by hand.
const OrderSettingField Fields[] = {
    {"reserve_percent", false, [](OrderSettings& s, double v) { s.reservePercent = v; }, nullptr,
     "reserve added to the blocks and the dry mix, % (5)"},
    {"blocks_per_pallet", false, [](OrderSettings& s, double v) { s.blocksPerPallet = v; }, nullptr,
     "blocks on one pallet, a whole number (formed from pallet_volume_m3 when not given)"},
    {"pallet_volume_m3", false, [](OrderSettings& s, double v) { s.palletVolume = v; }, nullptr,
     "volume of blocks one pallet holds, m3 (1.8)"},
    {"whole_pallets", true, nullptr, [](OrderSettings& s, bool v) { s.wholePallets = v; },
     "blocks bought in whole pallets (true) or whole blocks (false) (true)"},
    {"pallet_deposit_rub", false, [](OrderSettings& s, double v) { s.palletDeposit = v; }, nullptr,
     "deposit per pallet, roubles (0)"},
    {"bag_mass_kg", false, [](OrderSettings& s, double v) { s.bagMass = v; }, nullptr,
     "dry mix in one bag, kg (25)"},
    {"bag_price_rub", false, [](OrderSettings& s, double v) { s.bagPrice = v; }, nullptr,
     "price of one bag of dry mix, roubles (0)"},
    {"truck_capacity_t", false, [](OrderSettings& s, double v) { s.truckCapacity = v; }, nullptr,
     "load one delivery truck carries, t (20)"},
    {"trip_price_rub", false, [](OrderSettings& s, double v) { s.tripPrice = v; }, nullptr,
     "price of one delivery trip, roubles (0)"},
};

}  // namespace

std::span<const OrderSettingField> OrderSettingFields() { return Fields; }

// The match is exact. The pointer leads into the static table, so it stays valid and must not be
// freed.
const OrderSettingField* OrderSettingByName(std::string_view name) {
    for (const OrderSettingField& field : Fields)
        if (field.name == name) return &field;
    return nullptr;
}

std::string OrderUsageText() {
    std::string text = "\nOrder settings (with --order): name, kind: what it is (start value)\n";
    for (const OrderSettingField& field : Fields) {
        text += "  ";
        text += field.name;
        // The first row prints as "  reserve_percent, number:", with its description indented on
        // the next line.
        text += field.isFlag ? ", boolean:\n      " : ", number:\n      ";
        text += field.about;
        text += '\n';
    }
    return text;
}

}  // namespace reporttool
