/*
 * Checks the tables that describe the input form (sections, rows, count rules, total-area rules,
 * start rules and size lists) against one another and against the calculation's own list of
 * inputs. The tables refer to controls by name strings that the compiler cannot check, so the
 * tests join them through FormRowOf, SizeListOf and the name sets built by the helpers below. A
 * rule that names a missing, misplaced or repeated control shows up here as a failed expectation.
 * The later tests cover two functions that work on typed text: ShownSizeItem, which picks a size
 * list's item, and ReadCountText, which parses a count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/CalcInputFields.h"
#include "calc/CountText.h"
#include "calc/FormDescription.h"
#include "tests/CaseName.h"

using namespace calc;

namespace {

// The input control a row holds besides its field: a total-area row's
// check box.
std::vector<std::string> InputsOf(const FormRow& row) {
    if (row.kind == FormFieldKind::Separator) return {};
    // The check box's name becomes a std::string here, so a total-area row must have a non-null
    // caption name.
    if (row.kind == FormFieldKind::TotalArea) return {row.field, row.caption.name};
    return {row.field};
}

// The rows below the named control's row in its section.
std::set<std::string> InputsBelow(const std::string& control) {
    // A set is enough here, since callers only ask whether a control is present. For a name with
    // no row the result is empty: nothing equals the null pointer, so passed stays false and
    // at->section is not read.
    std::set<std::string> below;
    const FormRow* at = FormRowOf(control);
    bool passed = false;
    for (const FormRow& row : FormRows) {
        // Rows are compared by address, which relies on FormRowOf returning a pointer into
        // FormRows and not to a copy. The named row only sets the flag, so its own inputs are left
        // out of the result.
        if (&row == at) passed = true;
        else if (passed && std::string(row.section) == at->section)
            for (const std::string& input : InputsOf(row)) below.insert(input);
    }
    return below;
}

// Unlike InputsBelow, this takes the whole section, whichever side of a given row an input stands
// on.
std::set<std::string> InputsOfSection(const std::string& section) {
    std::set<std::string> inputs;
    for (const FormRow& row : FormRows)
        if (section == row.section)
            for (const std::string& input : InputsOf(row)) inputs.insert(input);
    return inputs;
}

TEST(FormDescription, RowsStandInTheirSectionsInTheSectionsOrder) {
    // Holds the index of the previous row's section. Indexes 0, 0, 1, 2 pass, while 0, 1, 0 fails
    // at the third row because section 0 was already left. A section without rows is only a gap
    // and passes.
    std::size_t lastSection = 0;
    for (const FormRow& row : FormRows) {
        const auto section = std::find_if(std::begin(FormSections), std::end(FormSections),
                                          [&](const FormSection& s) { return std::string(s.name) == row.section; });
        // This must stop the test: the end iterator would give an index past the last section, and
        // every later row would then fail against it.
        ASSERT_NE(section, std::end(FormSections)) << row.field << " names no section: " << row.section;
        const auto index = static_cast<std::size_t>(section - std::begin(FormSections));
        EXPECT_GE(index, lastSection) << row.field << " stands among another section's rows";
        lastSection = index;
    }
}

TEST(FormDescription, EveryControlHasANameOfItsOwn) {
    // One map for sections, fields, captions and units, so a name shared between two kinds of
    // control is caught as well as one repeated within a kind. Separator rows count too and need
    // distinct field names.
    std::map<std::string, int> uses;
    for (const FormSection& section : FormSections) ++uses[section.name];
    for (const FormRow& row : FormRows) {
        ++uses[row.field];
        // The key is a std::string, which cannot be built from null, and separators have no
        // caption name.
        if (row.caption.name) ++uses[row.caption.name];
        if (row.unit.name) ++uses[row.unit.name];
    }
    for (const auto& [name, count] : uses) EXPECT_EQ(count, 1) << name;
}

// Every input the calculation reads has its control in the form, once, and
// the form has no input the calculation does not read but the size lists,
// which only fill other fields.
TEST(FormDescription, InputsAreTheCalculationsFields) {
    // Multisets keep duplicates, so an input that stands twice in the form but once in
    // CalcInputFields makes the two sides differ.
    std::multiset<std::string> formInputs;
    for (const FormRow& row : FormRows)
        if (row.kind != FormFieldKind::SizeList)
            for (const std::string& input : InputsOf(row)) formInputs.insert(input);
    std::multiset<std::string> fields;
    for (const CalcInputField& field : CalcInputFields) fields.insert(field.controlName);
    EXPECT_EQ(formInputs, fields);
}

TEST(FormDescription, RowsHaveWhatTheirKindShows) {
    for (const FormRow& row : FormRows) {
        SCOPED_TRACE(row.field);
        const bool separator = row.kind == FormFieldKind::Separator;
        // The comparisons of two conditions work in both directions: a separator must lack a
        // caption, and a row that lacks one must be a separator. The same holds for items with
        // List rows and for SizeListOf with SizeList rows.
        EXPECT_EQ(row.caption.name == nullptr, separator);
        EXPECT_EQ(*row.caption.text == '\0', separator);
        if (row.unit.name) {
            EXPECT_NE(*row.unit.text, '\0');
        }
        EXPECT_EQ(!row.items.empty(), row.kind == FormFieldKind::List);
        // A size list's items come from SizeListOf; by the check above, its row must have no items
        // itself.
        EXPECT_EQ(SizeListOf(row.field) != nullptr, row.kind == FormFieldKind::SizeList);
        EXPECT_EQ(std::string(row.hint).find('\r'), std::string::npos);
    }
}

TEST(FormDescription, CountRulesOpenTheRowsBelowTheirCount) {
    // Collects the counts that have a rule. The first loop proves that each rule has its count
    // row, and the second uses this set to prove the reverse.
    std::set<std::string> counts;
    for (const CountRule& rule : CountRules) {
        SCOPED_TRACE(rule.count);
        const FormRow* row = FormRowOf(rule.count);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, FormFieldKind::Count);
        EXPECT_EQ(std::string(row->section), rule.section);
        EXPECT_TRUE(counts.insert(rule.count).second) << "two rules for one count";
        // A rule may enable only inputs that stand after its count in the same section, so the
        // count itself or a row above it fails.
        const std::set<std::string> below = InputsBelow(rule.count);
        for (const char* control : rule.enables) EXPECT_TRUE(below.count(control)) << control;
    }
    for (const FormRow& row : FormRows) {
        if (row.kind == FormFieldKind::Count) {
            EXPECT_TRUE(counts.count(row.field)) << row.field << " has no rule";
        }
    }
}

TEST(FormDescription, TotalAreaRulesNameTheirRowAndItsSection) {
    std::set<std::string> boxes;
    for (const TotalAreaRule& rule : TotalAreaRules) {
        SCOPED_TRACE(rule.box);
        // The row is looked up by its check box's name, not its field name; the expectations below
        // confirm that the box and the total belong to the same row.
        const FormRow* row = FormRowOf(rule.box);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, FormFieldKind::TotalArea);
        EXPECT_EQ(std::string(row->caption.name), rule.box);
        EXPECT_EQ(std::string(row->field), rule.total);
        EXPECT_TRUE(boxes.insert(rule.box).second) << "two rules for one box";
        const std::set<std::string> section = InputsOfSection(row->section);
        // The sizes may stand above or below the total, but they must not include the total or the
        // box, or the rule would act on its own controls.
        for (const char* control : rule.sizes) {
            EXPECT_TRUE(section.count(control)) << control;
            EXPECT_STRNE(control, rule.total);
            EXPECT_STRNE(control, rule.box);
        }
    }
    for (const FormRow& row : FormRows) {
        if (row.kind == FormFieldKind::TotalArea) {
            EXPECT_TRUE(boxes.count(row.caption.name)) << row.caption.name << " has no rule";
        }
    }
}

TEST(FormDescription, SizeListsFillNumberFieldsOfTheirSection) {
    for (const SizeList& sizes : FormSizeLists()) {
        SCOPED_TRACE(sizes.list);
        const FormRow* row = FormRowOf(sizes.list);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, FormFieldKind::SizeList);
        for (const char* field : sizes.fields) {
            const FormRow* filled = FormRowOf(field);
            ASSERT_NE(filled, nullptr) << field;
            EXPECT_EQ(filled->kind, FormFieldKind::Number) << field;
            EXPECT_STREQ(filled->section, row->section) << field;
        }
        EXPECT_FALSE(sizes.items.empty());
        // Texts and fields are matched by position, so an item with fewer or more texts than the
        // list has fields could not be paired with them.
        for (const SizeItem& item : sizes.items) EXPECT_EQ(item.texts.size(), sizes.fields.size()) << item.caption;
    }
}

// Each count and total-area box brings its rows into the state of its start
// value when the form opens, boxes before counts: a count's rule enables
// controls that a checked box would disable.
TEST(FormDescription, StartRulesRunEveryCountAndBoxOnceBoxesFirst) {
    // Copied into strings so that std::count and std::find compare the names' characters and not
    // their pointers.
    const std::vector<std::string> start(std::begin(StartRules), std::end(StartRules));
    // Gives a control's place in the start order and checks on the way that it stands there
    // exactly once. A missing control gets the position past the end, but its count of 0 has
    // already failed the test.
    const auto position = [&](const std::string& control) {
        EXPECT_EQ(std::count(start.begin(), start.end(), control), 1) << control;
        return std::find(start.begin(), start.end(), control) - start.begin();
    };
    for (const TotalAreaRule& box : TotalAreaRules)
        for (const CountRule& count : CountRules) EXPECT_LT(position(box.box), position(count.count));
    for (const std::string& control : start) {
        // Size lists may be started too. They need a rule to run, but no order is required between
        // them and the boxes or counts.
        const bool hasRule = SizeListOf(control) || std::any_of(CountRules.begin(), CountRules.end(), [&](const CountRule& r) {
            return control == r.count;
        }) || std::any_of(TotalAreaRules.begin(), TotalAreaRules.end(), [&](const TotalAreaRule& r) { return control == r.box; });
        EXPECT_TRUE(hasRule) << control << " has no rule to run";
    }
}

// The list item shown for the fields' texts: the first item that matches
// them all, or the user's own sizes.
struct ShownCase {
    const char* name;
    const char* list;
    // Keyed by control name, so a case may give the texts in another order than the list's fields.
    std::map<std::string, std::string> texts;
    // 0 stands for the user's own sizes, and the list's items count from 1.
    std::size_t item;
};

class ShownSizeItemTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownSizeItemTest, IsTheFirstItemThatMatches) {
    const ShownCase& c = GetParam();
    // A field that the case leaves out reads as empty text.
    const auto textOf = [&](const char* field) {
        const auto found = c.texts.find(field);
        return found == c.texts.end() ? std::string() : found->second;
    };
    EXPECT_EQ(ShownSizeItem(*SizeListOf(c.list), textOf), c.item);
}

// The default inputs, so the start_block case follows the start values if they change.
const CalcInput Start;

// Items match as text, field by field, and not as numbers: "1.9" does not match an item's "1.90".
// One different text, such as the block's price, is enough to give 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, ShownSizeItemTest,
    testing::Values(
        ShownCase{"start_block", "ComboBox_Brick",
                  {{"Edit_BrickLong", Start.Edit_BrickLong}, {"Edit_BrickWidth", Start.Edit_BrickWidth},
                   {"Edit_BrickHeight", Start.Edit_BrickHeight}, {"Edit_BrickWeight", Start.Edit_BrickWeight},
                   {"Edit_BrickPrice", Start.Edit_BrickPrice}},
                  1},
        ShownCase{"block_with_another_price", "ComboBox_Brick",
                  {{"Edit_BrickLong", "625"}, {"Edit_BrickWidth", "75"}, {"Edit_BrickHeight", "250"},
                   {"Edit_BrickWeight", "6.3"}, {"Edit_BrickPrice", "10"}},
                  0},
        // Two items share these sizes; the first is shown.
        ShownCase{"window_of_two_items", "ComboBox_Window", {{"Edit_WindowWidth", "1.15"}, {"Edit_WindowHeight", "1.90"}}, 1},
        ShownCase{"window_sizes_swapped", "ComboBox_Window", {{"Edit_WindowWidth", "1.90"}, {"Edit_WindowHeight", "1.15"}}, 0},
        ShownCase{"window_sizes_as_numbers_only", "ComboBox_Window", {{"Edit_WindowWidth", "1.15"}, {"Edit_WindowHeight", "1.9"}}, 0},
        ShownCase{"last_door", "ComboBox_Door", {{"Edit_DoorWidth", "0.8"}, {"Edit_DoorHeight", "2"}}, 3},
        ShownCase{"no_door", "ComboBox_Door", {{"Edit_DoorWidth", "0"}, {"Edit_DoorHeight", "0"}}, 0}),
    CaseName<ShownCase>);

// The caption reads width by height while the fields run height first, so "0.6 x 2" must store "2"
// before "0.6". Reordering only one of the two would put the width into the height field.
TEST(SizeLists, DoorListWritesTheHeightFirst) {
    const SizeList& doors = *SizeListOf("ComboBox_Door");
    ASSERT_EQ(doors.fields.size(), 2u);
    EXPECT_STREQ(doors.fields[0], "Edit_DoorHeight");
    EXPECT_EQ(doors.items[0].texts, (std::vector<std::string>{"2", "0.6"}));
    EXPECT_EQ(doors.items[0].caption, "0.6 x 2");
}

struct CountCase {
    const char* name;
    const char* text;
    // Empty when the text as a whole is not a count or does not fit 32 bits.
    std::optional<std::int32_t> count;
};

class ReadCountTextTest : public testing::TestWithParam<CountCase> {};

TEST_P(ReadCountTextTest, ReadsTheWholeText) {
    EXPECT_EQ(ReadCountText(GetParam().text), GetParam().count) << '"' << GetParam().text << '"';
}

// A readable text is leading spaces, at most one sign, an optional hex prefix and then digits to
// the very end. "-0XfF" gives -(15 x 16 + 15) = -255. Hex obeys the same limits as decimal, so
// $80000000, which is 2147483648, is rejected and does not wrap to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadCountTextTest,
    testing::Values(CountCase{"decimal", "12", 12}, CountCase{"leading_spaces", "   7", 7},
                    CountCase{"plus", "+5", 5}, CountCase{"minus", "-3", -3}, CountCase{"zeros", "0007", 7},
                    CountCase{"dollar_hex", "$ff", 255}, CountCase{"zero_x_hex", "0x1A", 26},
                    CountCase{"upper_x_hex", "X10", 16}, CountCase{"signed_hex", "-0XfF", -255},
                    CountCase{"largest", "2147483647", 2147483647},
                    CountCase{"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
                    CountCase{"hex_largest", "0x7fffffff", 2147483647},
                    CountCase{"beyond_largest", "2147483648", std::nullopt},
                    CountCase{"beyond_smallest", "-2147483649", std::nullopt},
                    CountCase{"hex_beyond", "$80000000", std::nullopt},
                    CountCase{"many_digits", "99999999999999999999999", std::nullopt},
                    CountCase{"empty", "", std::nullopt}, CountCase{"spaces_only", "  ", std::nullopt},
                    CountCase{"sign_only", "-", std::nullopt}, CountCase{"prefix_only", "0x", std::nullopt},
                    CountCase{"trailing_space", "1 ", std::nullopt}, CountCase{"tab", "\t1", std::nullopt},
                    CountCase{"hex_digit_without_prefix", "1a", std::nullopt},
                    CountCase{"two_signs", "+-1", std::nullopt}, CountCase{"sign_after_prefix", "x-1", std::nullopt},
                    CountCase{"decimal_comma", "1,5", std::nullopt},
                    CountCase{"fullwidth_digit", "\xEF\xBC\x91", std::nullopt},
                    CountCase{"cyrillic_letter_after_digit", "1\xD0\xB0", std::nullopt}),
    CaseName<CountCase>);

}  // namespace
