/*
 * Copies the form's rule tables into one JSON object, with an array for each table and the count
 * limits as plain numbers. FormJson calls one helper per table, and each helper walks its table
 * from first row to last, so the order of an array is the order of its table. The id of a
 * section's opened part is in no table: OpenedPartId forms it from the section's name.
 */
#include "FormJson.h"

#include "calc/FormDescription.h"

namespace webmodule {

namespace {

using nlohmann::json;

json SizeLists() {
    // Starting from json::array() makes an empty table come out as []; a default json value would
    // stay null.
    json lists = json::array();
    for (const calc::SizeList& sizes : calc::FormSizeLists()) {
        json items = json::array();
        for (const calc::SizeItem& item : sizes.items) items.push_back({{"texts", item.texts}});
        lists.push_back({{"list", sizes.list}, {"fields", sizes.fields}, {"items", items}});
    }
    return lists;
}

json CountRules() {
    json rules = json::array();
    for (const calc::CountRule& rule : calc::CountRules)
        rules.push_back({{"count", rule.count},
                         {"section", rule.section},
                         {"opened", OpenedPartId(rule.section)},
                         {"enables", rule.enables}});
    return rules;
}

json StartRules() {
    json controls = json::array();
    for (const char* control : calc::StartRules) controls.push_back(control);
    return controls;
}

json TotalAreaRules() {
    json rules = json::array();
    for (const calc::TotalAreaRule& rule : calc::TotalAreaRules)
        rules.push_back({{"box", rule.box}, {"total", rule.total}, {"sizes", rule.sizes}});
    return rules;
}

}  // namespace

std::string OpenedPartId(std::string_view section) {
    // The prefix is cut by its length, nine characters, without being compared, so a section's
    // name must begin with it; substr throws std::out_of_range for a shorter name.
    constexpr std::string_view sectionPrefix = "GroupBox_";
    return "Opened_" + std::string(section.substr(sectionPrefix.size()));
}

json FormJson() {
    return {
        {"size_lists", SizeLists()},
        {"count_rules", CountRules()},
        {"total_area_rules", TotalAreaRules()},
        {"start_rules", StartRules()},
        {"count_min", calc::CountMin},
        {"count_max", calc::CountMax},
    };
}

}  // namespace webmodule
