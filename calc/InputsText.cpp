#include "InputsText.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "CalcInputFields.h"
#include "FormDescription.h"
#include "WallGroupFields.h"

namespace calc {

namespace {

const CalcInputField& FieldOf(std::string_view control) {
    return *std::find_if(CalcInputFields.begin(), CalcInputFields.end(),
                         [&](const CalcInputField& field) { return field.controlName == control; });
}

// A field's value as typed: a text as it is, a whole number in figures, a
// check box as a word.
std::string FieldText(const CalcInput& input, std::string_view control) {
    return std::visit(
        [&](auto member) -> std::string {
            using Value = std::remove_cvref_t<decltype(input.*member)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return input.*member;
            else if constexpr (std::is_same_v<Value, bool>)
                return std::string(input.*member ? YesWord : NoWord);
            else
                return std::to_string(input.*member);
        },
        FieldOf(control).member);
}

// A fixed list read as the index of its item shows the item's text; a list
// read as its text (and an index off the list) shows what it holds.
std::string ListText(const CalcInput& input, const FormRow& row) {
    const auto* indexMember = std::get_if<std::int32_t CalcInput::*>(&FieldOf(row.field).member);
    if (!indexMember) return FieldText(input, row.field);
    const std::int32_t index = input.**indexMember;
    if (index >= 0 && static_cast<std::size_t>(index) < row.items.size()) return row.items[index];
    return std::to_string(index);
}

std::string SizeListText(const CalcInput& input, const FormRow& row) {
    const SizeList& sizes = *SizeListOf(row.field);
    const std::size_t item = ShownSizeItem(sizes, [&](const char* field) { return FieldText(input, field); });
    return item == 0 ? OwnSizesItem : sizes.items[item - 1].caption;
}

std::string Line(std::string_view caption, const std::string& value, std::string_view unit = {}) {
    std::string line = "  " + std::string(caption) + ": " + value;
    if (!unit.empty()) line += " " + std::string(unit);
    return line;
}

std::string UnitOf(const FormRow& row) {
    return row.unit.name ? row.unit.text : "";
}

const TotalAreaRule* TotalAreaRuleOf(std::string_view section) {
    for (const TotalAreaRule& rule : TotalAreaRules)
        if (FormRowOf(rule.box)->section == section) return &rule;
    return nullptr;
}

const CountRule* CountRuleOf(std::string_view section) {
    for (const CountRule& rule : CountRules)
        if (rule.section == section) return &rule;
    return nullptr;
}

bool Listed(const std::vector<const char*>& controls, std::string_view control) {
    return std::any_of(controls.begin(), controls.end(), [&](const char* c) { return c == control; });
}

bool BoxChecked(const CalcInput& input, const TotalAreaRule* rule) {
    return rule && FieldText(input, rule->box) == YesWord;
}

// A counted section counts its openings or gables only while its count is
// above 0; a section without a count always does.
bool Counted(const CalcInput& input, const CountRule* count) {
    return !count || input.*std::get<std::int32_t CalcInput::*>(FieldOf(count->count).member) > 0;
}

// Whether the calculation reads the row: nothing of a counted section but
// its count while the count is not above 0; a total area only while its box
// is checked, and then none of the sizes it stands for (a count among them:
// above 0, it only lets the total count).
bool RowRead(const CalcInput& input, const FormRow& row) {
    if (row.kind == FormFieldKind::Separator) return false;
    const TotalAreaRule* total = TotalAreaRuleOf(row.section);
    const CountRule* count = CountRuleOf(row.section);
    const bool counted = Counted(input, count);
    const bool byTotal = counted && BoxChecked(input, total);
    if (count && row.field == std::string_view(count->count)) return !byTotal;
    if (row.kind == FormFieldKind::TotalArea) return byTotal;
    if (byTotal && Listed(total->sizes, row.field)) return false;
    return counted;
}

std::string RowLine(const CalcInput& input, const FormRow& row) {
    switch (row.kind) {
    case FormFieldKind::TotalArea:
        return Line(TotalAreaLineCaption, FieldText(input, row.field), UnitOf(row));
    case FormFieldKind::SizeList:
        return Line(row.caption.text, SizeListText(input, row));
    case FormFieldKind::List:
        return Line(row.caption.text, ListText(input, row), UnitOf(row));
    default:
        return Line(row.caption.text, FieldText(input, row.field), UnitOf(row));
    }
}

void AddGroupTexts(std::vector<std::string>& lines, const WallGroup& group, std::span<const WallGroupText> texts) {
    for (const WallGroupText& text : texts) lines.push_back(Line(text.caption, group.*text.member, text.unit));
}

template <class Table, class Key>
std::string_view CaptionIn(const Table& table, Key key) {
    for (const auto& row : table)
        if (row.shape == key) return row.caption;
    return {};
}

// A gable's shape and the sizes it takes besides the base and the height:
// a trapezoid its top, a mansard gable its break's width and height.
void AddGableShape(std::vector<std::string>& lines, const WallGroup& group) {
    if (group.input.CSpinEdit_FrontCount <= 0 || group.input.CheckBox_FrontS) return;
    lines.push_back(Line(GableShapeCaption, std::string(CaptionIn(GableShapeNames, group.gableShape))));
    const std::size_t shapeTexts = group.gableShape == GableShape::Triangle  ? 0
                                   : group.gableShape == GableShape::Trapezoid ? 1
                                                                              : 2;
    AddGroupTexts(lines, group, std::span(GableTexts).first(shapeTexts));
}

std::string_view KindCaption(WallGroupKind kind) {
    for (const WallGroupKindCaption& row : WallGroupKindCaptions)
        if (row.kind == kind) return row.caption;
    return {};
}

void AddSection(std::vector<std::string>& lines, const WallGroup& group, const FormSection& section) {
    lines.push_back(section.caption);
    const bool outlineSection = std::string_view(section.name) == FormRowOf("Edit_b")->section;
    if (outlineSection && group.kind == WallGroupKind::Walls) {
        AddGroupTexts(lines, group, WallsTexts);
        return;
    }
    for (const FormRow& row : FormRows)
        if (std::string_view(row.section) == section.name && RowRead(group.input, row))
            lines.push_back(RowLine(group.input, row));
    if (std::string_view(section.name) == FormRowOf("CSpinEdit_FrontCount")->section) AddGableShape(lines, group);
}

}  // namespace

std::vector<std::string> GroupInputLines(const WallGroup& group) {
    std::vector<std::string> lines{std::string(GroupKindCaption) + ": " + std::string(KindCaption(group.kind))};
    for (const FormSection& section : FormSections) AddSection(lines, group, section);
    if (group.kind == WallGroupKind::Outline)
        lines.push_back(std::string(RingBeamCaption) + ": " + std::string(group.ringBeam ? YesWord : NoWord));
    return lines;
}

}  // namespace calc
