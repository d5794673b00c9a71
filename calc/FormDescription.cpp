/*
 * Builds the size lists from the block and opening tables and answers lookups on the form's data.
 * MakeSizeLists names each list's fields and the entry members that fill them, and ListOf turns
 * these into items. FormSizeLists keeps the result, which SizeListOf searches; ShownSizeItem goes
 * the other way, from field texts back to an item.
 */
#include "FormDescription.h"

#include <algorithm>
#include <array>
#include <utility>

#include "BlockCatalogue.h"
#include "OpeningPresets.h"

namespace calc {

namespace {

// A size list's field and the member of a table entry written into it.
template <class Entry>
using Fill = std::pair<const char*, const char* Entry::*>;

// A size list from its table: the fields in the order they are filled, and
// per entry its list text and the texts of those members.
template <class Entry, std::size_t Size, std::size_t FieldCount>
SizeList ListOf(const char* list, const std::array<Entry, Size>& table, std::string (*captionOf)(const Entry&),
                const std::array<Fill<Entry>, FieldCount>& fills) {
    // Both loops over fills run in the same order, so texts[k] of every item belongs to fields[k].
    // ShownSizeItem relies on this when it compares whole text vectors.
    SizeList sizes{list, {}, {}};
    for (const Fill<Entry>& fill : fills) sizes.fields.push_back(fill.first);
    for (const Entry& entry : table) {
        SizeItem item{captionOf(entry), {}};
        for (const Fill<Entry>& fill : fills) item.texts.emplace_back(entry.*fill.second);
        sizes.items.push_back(std::move(item));
    }
    return sizes;
}

std::vector<SizeList> MakeSizeLists() {
    using Block = BlockCatalogueEntry;
    using Opening = OpeningPreset;
    return {
        ListOf<Block>("ComboBox_Brick", BlockCatalogue, BlockCaption,
                      std::array<Fill<Block>, 5>{{{"Edit_BrickLong", &Block::length},
                                                  {"Edit_BrickWidth", &Block::width},
                                                  {"Edit_BrickHeight", &Block::height},
                                                  {"Edit_BrickWeight", &Block::weight},
                                                  {"Edit_BrickPrice", &Block::price}}}),
        ListOf<Opening>("ComboBox_Window", WindowPresets, WindowPresetCaption,
                        std::array<Fill<Opening>, 2>{{{"Edit_WindowWidth", &Opening::width},
                                                      {"Edit_WindowHeight", &Opening::height}}}),
        // The door list writes the height first.
        ListOf<Opening>("ComboBox_Door", DoorPresets, DoorPresetCaption,
                        std::array<Fill<Opening>, 2>{{{"Edit_DoorHeight", &Opening::height},
                                                      {"Edit_DoorWidth", &Opening::width}}}),
    };
}

// The null test comes first because a row may have no caption or unit name, and comparing a
// string_view with a null pointer is undefined.
bool Names(const char* name, std::string_view control) { return name != nullptr && control == name; }

}  // namespace

// A total-area row has its check box as caption name, so "CheckBox_S" finds the same row as
// "Edit_S" and "Label46". The pointer is into the constant table and stays valid.
const FormRow* FormRowOf(std::string_view control) {
    for (const FormRow& row : FormRows)
        if (Names(row.field, control) || Names(row.caption.name, control) || Names(row.unit.name, control))
            return &row;
    return nullptr;
}

// Built on the first call and kept until the program ends, so pointers from SizeListOf stay valid.
const std::vector<SizeList>& FormSizeLists() {
    static const std::vector<SizeList> lists = MakeSizeLists();
    return lists;
}

const SizeList* SizeListOf(std::string_view list) {
    for (const SizeList& sizes : FormSizeLists())
        if (list == sizes.list) return &sizes;
    return nullptr;
}

// Sizes are compared as text, not as numbers: "0.60" doesn't match an item holding "0.6". textOf
// is called once per field, in the list's order.
std::size_t ShownSizeItem(const SizeList& list, const std::function<std::string(const char* field)>& textOf) {
    std::vector<std::string> shown;
    for (const char* field : list.fields) shown.push_back(textOf(field));
    const auto found = std::find_if(list.items.begin(), list.items.end(),
                                    [&](const SizeItem& item) { return item.texts == shown; });
    // Shifted by one because 0 stands for the user's own sizes: a match at items[2] gives 3.
    return found == list.items.end() ? 0 : static_cast<std::size_t>(found - list.items.begin()) + 1;
}

}  // namespace calc
