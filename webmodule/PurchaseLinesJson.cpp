#include "PurchaseLinesJson.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "calc/CalculateHouseOrder.h"
#include "calc/HouseTotals.h"
#include "calc/LineForm.h"

namespace webmodule {

namespace {

using nlohmann::json;

// The figures that decide a purchase, by how their names end: a block
// type's size (its first number) and count, pallets, bags (the levelling
// bed's too, in an order from the plan), the total cost.
constexpr std::array<std::string_view, 6> PurchaseFigureEndings = {
    "block_length_m", "block_count", "pallet_count", "bag_count", "levelling_mix_bags", "total_rub"};

bool DecidesPurchase(const calc::LineForm& form) {
    return std::any_of(PurchaseFigureEndings.begin(), PurchaseFigureEndings.end(),
                       [&form](std::string_view ending) { return form.names[0].ends_with(ending); });
}

void AddLabels(json& labels, std::span<const calc::LineForm* const> forms) {
    for (const calc::LineForm* form : forms)
        if (DecidesPurchase(*form) && std::find(labels.begin(), labels.end(), form->label) == labels.end())
            labels.push_back(form->label);
}

}  // namespace

json PurchaseLinesJson() {
    json house = json::array();
    AddLabels(house, calc::HouseTotalLineForms());
    json order = json::array();
    AddLabels(order, calc::HouseOrderBlockTypeLineForms());
    AddLabels(order, calc::HouseOrderLineForms());
    const calc::LineForm* const fromPlan[] = {&calc::HouseOrderLevellingMixLineForm()};
    AddLabels(order, fromPlan);
    return {{"house", house}, {"order", order}};
}

}  // namespace webmodule
