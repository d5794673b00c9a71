/*
 * Turns the form tables of calc into one JSON value for the page. FormJson calls one builder for
 * each table and adds the single values itself. Sections nests deepest: it gathers the rows of
 * each section through Row, which relies on KindName and Text. Lists keep the order of their
 * tables, so reordering a table reorders the page's data.
 */
#include "FormJson.h"

#include <string_view>

#include "calc/FormDescription.h"
#include "calc/InputChoices.h"

namespace webmodule {

namespace {

using nlohmann::json;

const char* KindName(calc::FormFieldKind kind) {
    switch (kind) {
    case calc::FormFieldKind::Number: return "number";
    case calc::FormFieldKind::Count: return "count";
    case calc::FormFieldKind::List: return "list";
    case calc::FormFieldKind::SizeList: return "size_list";
    case calc::FormFieldKind::TotalArea: return "total_area";
    case calc::FormFieldKind::Separator: return "separator";
    }
    // Reached only by a value outside the cases above; with no default label, compilers can warn
    // when a new kind lacks its case.
    return "";
}

// A null name yields JSON null instead of an object; json(nullptr) gives both branches of the
// conditional the same type.
json Text(const calc::FormText& text) {
    return text.name ? json{{"name", text.name}, {"text", text.text}} : json(nullptr);
}

json Row(const calc::FormRow& row) {
    // Starting from json::array() makes a row without items give [], where a default json would
    // give null.
    json items = json::array();
    for (const char* item : row.items) items.push_back(item);
    return {{"kind", KindName(row.kind)}, {"field", row.field}, {"caption", Text(row.caption)},
            {"unit", Text(row.unit)},     {"hint", row.hint},   {"items", items},
            {"wide", row.wide}};
}

json Sections() {
    json sections = json::array();
    for (const calc::FormSection& section : calc::FormSections) {
        // Rows are matched to their section by comparing the text of the names, not the pointers.
        // A row naming no listed section is left out without an error.
        json rows = json::array();
        for (const calc::FormRow& row : calc::FormRows)
            if (std::string_view(row.section) == section.name) rows.push_back(Row(row));
        sections.push_back({{"name", section.name}, {"caption", section.caption}, {"rows", rows}});
    }
    return sections;
}

json SizeLists() {
    json lists = json::array();
    for (const calc::SizeList& sizes : calc::FormSizeLists()) {
        json items = json::array();
        for (const calc::SizeItem& item : sizes.items) items.push_back({{"caption", item.caption}, {"texts", item.texts}});
        lists.push_back({{"list", sizes.list}, {"fields", sizes.fields}, {"items", items}});
    }
    return lists;
}

json CountRules() {
    json rules = json::array();
    for (const calc::CountRule& rule : calc::CountRules)
        rules.push_back({{"count", rule.count}, {"section", rule.section}, {"enables", rule.enables}});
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

json FormJson() {
    return {
        {"sections", Sections()},
        {"own_sizes_item", calc::OwnSizesItem},
        {"size_lists", SizeLists()},
        {"count_rules", CountRules()},
        {"total_area_rules", TotalAreaRules()},
        {"start_rules", StartRules()},
        {"count_min", calc::CountMin},
        {"count_max", calc::CountMax},
    };
}

}  // namespace webmodule
