#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace calc {

// The words the window and the page show for each order setting, by its
// name; for a flag the check box's own text. A setting that may be absent
// shows `absent` when it holds no value.
struct OrderSettingLabel {
    std::string_view name;
    std::string_view label;
    std::string_view absent = {};
};

inline constexpr OrderSettingLabel OrderSettingLabels[] = {
    {"reserve_percent", "Запас, %:"},
    {"blocks_per_pallet", "Блоков на поддоне:", "по объему поддона"},
    {"pallet_volume_m3", "Объем поддона, м3:"},
    {"whole_pallets", "Покупать целыми поддонами"},
    {"pallet_deposit_rub", "Залог за поддон, р:"},
    {"bag_mass_kg", "Масса мешка смеси, кг:"},
    {"bag_price_rub", "Цена мешка, р:"},
    {"truck_capacity_t", "Грузоподъемность машины, т:"},
    {"trip_price_rub", "Цена рейса, р:"},
    {"lintel_bearing_m", "Опирание перемычки, м:"},
    {"u_block_length_m", "Длина U-блока, м:", "как у блока"},
    {"u_block_shell_m", "Стенка U-блока, м:"},
    {"lintel_bars", "Стержней в перемычке:"},
    {"ring_beam", "Армопояс по периметру стен"},
    {"ring_beam_bars", "Стержней в армопоясе:"},
    {"rebar_stock_m", "Длина прутка, м:"},
    {"rebar_diameter_mm", "Диаметр арматуры, мм:"},
    {"u_block_price_rub", "Цена U-блока, р:"},
    {"concrete_price_rub_m3", "Цена бетона за м3, р:"},
    {"rebar_price_rub_t", "Цена арматуры за т, р:"},
};

// The title of the group the lintels' and ring beam's settings are shown in.
inline constexpr std::string_view LintelsAndRingBeamTitle = "Перемычки и армопояс";

// The words for the setting called name, which every setting has.
inline const OrderSettingLabel& OrderSettingLabelOf(std::string_view name) {
    return *std::find_if(std::begin(OrderSettingLabels), std::end(OrderSettingLabels),
                         [name](const OrderSettingLabel& label) { return label.name == name; });
}

}  // namespace calc
