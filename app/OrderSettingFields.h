#pragma once

#include <span>
#include <string_view>

#include "calc/OrderSettings.h"

namespace reporttool {

// One order setting as the report tool names it: a number or a yes/no flag,
// with what it sets.
struct OrderSettingField {
    std::string_view name;  // English, ending in its unit
    bool isFlag;
    void (*setNumber)(calc::OrderSettings&, double);
    void (*setFlag)(calc::OrderSettings&, bool);
    std::string_view about;  // for --help: what it is and its start value
};

std::span<const OrderSettingField> OrderSettingFields();

// The setting called name, or null when no setting has that name.
const OrderSettingField* OrderSettingByName(std::string_view name);

// The settings list that --help prints.
std::string OrderUsageText();

}  // namespace reporttool
