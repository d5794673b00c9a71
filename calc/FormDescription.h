#pragma once

// The calculator's form as data, the one source the window and the page both
// build their inputs from: the sections, each a column of rows (a caption at
// the left, a field, a unit at the right, a hint), the lists' items, what
// picking a ready-made size writes into the fields, what a count opens and
// enables, what a total-area check box enables and disables, and the order
// in which those rules run when the form opens. Every control is named by
// its window control name, the name CalcInputFields and estimate files use.
// The start values are CalcInput's. Where a control stands in pixels is the
// window's own table (ui/FormCalcLayout.h); the page lays the rows out with
// its style sheet.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "InputChoices.h"

namespace calc {

// A section of the form, in the order the sections stand.
struct FormSection {
    const char* name;
    const char* caption;
};

inline constexpr FormSection FormSections[] = {
    {"GroupBox1", "Периметр ограждающих конструкций"},
    {"GroupBox6", "Блок"},
    {"GroupBox_Front", "Фронтоны"},
    {"GroupBox_Window", "Оконные проемы"},
    {"GroupBox_Door", "Дверные проемы"},
};

// What a row holds in its field column.
enum class FormFieldKind {
    Number,     // a text field for a number
    Count,      // a whole-number field with arrows, CountMin to CountMax
    List,       // a list of fixed items
    SizeList,   // a list of ready-made sizes (FormSizeLists) that fill other fields
    TotalArea,  // a total-area field, captioned by the check box that enables it
    Separator,  // a line between groups of rows: no caption, field or unit
};

// A caption or a unit: its control name and text. A row without a unit has
// a null name.
struct FormText {
    const char* name = nullptr;
    const char* text = "";
};

// One row of a section, top to bottom. The hint belongs to the field, or to
// the check box of a total-area row; "" is none.
struct FormRow {
    const char* section;
    FormFieldKind kind;
    const char* field;
    FormText caption;
    FormText unit;
    const char* hint = "";
    // A fixed list's items.
    std::span<const char* const> items = {};
    // A list whose items are long takes the caption's line and the field's
    // together where the form is laid out in lines (the page).
    bool wide = false;
};

// The check boxes' caption, the same in every total-area row.
inline constexpr const char* TotalAreaCaption = "Ввести общую площадь";

namespace form_rows {

constexpr FormRow Number(const char* section, const char* field, FormText caption, FormText unit,
                         const char* hint = "") {
    return {section, FormFieldKind::Number, field, caption, unit, hint};
}

constexpr FormRow Count(const char* section, const char* field, FormText caption, FormText unit,
                        const char* hint) {
    return {section, FormFieldKind::Count, field, caption, unit, hint};
}

constexpr FormRow List(const char* section, const char* field, FormText caption, FormText unit,
                       std::span<const char* const> items, const char* hint = "", bool wide = false) {
    return {section, FormFieldKind::List, field, caption, unit, hint, items, wide};
}

constexpr FormRow SizeList(const char* section, const char* field, FormText caption, const char* hint,
                           bool wide) {
    return {section, FormFieldKind::SizeList, field, caption, {}, hint, {}, wide};
}

constexpr FormRow TotalArea(const char* section, const char* box, const char* field, FormText unit,
                            const char* hint) {
    return {section, FormFieldKind::TotalArea, field, {box, TotalAreaCaption}, unit, hint};
}

constexpr FormRow Separator(const char* section, const char* name) {
    return {section, FormFieldKind::Separator, name, {}, {}};
}

}  // namespace form_rows

// Hints break their lines with a bare line feed; the dash is an em dash.
inline constexpr FormRow FormRows[] = {
    form_rows::Number("GroupBox1", "Edit_b", {"Label2", "Длина строения"}, {"Label1", "м"},
                      "Введите параметр длина строения (по наружной стороне стены).\n"
                      "Единицы измерения — метры."),
    form_rows::Number("GroupBox1", "Edit_a", {"Label3", "Ширина строения"}, {"Label5", "м"},
                      "Введите параметр ширина строения (по наружной стороне стены).\n"
                      "Единицы измерения — метры."),
    form_rows::Number("GroupBox1", "Edit_h", {"Label4", "Высота конструкции по углам"}, {"Label7", "м"},
                      "Введите параметр высота конструкции по углам.\n"
                      "В случае если высота стен разная, укажите среднюю высоту (сложите высоты стен и "
                      "поделите на их количество).\n"
                      "Единицы измерения — метры."),
    form_rows::TotalArea("GroupBox1", "CheckBox_S", "Edit_S", {"Label46", "м2"}, ""),

    form_rows::SizeList("GroupBox6", "ComboBox_Brick", {"Label34", "Размеры"}, "", true),
    form_rows::Number("GroupBox6", "Edit_BrickLong", {"Label31", "Длина"}, {"Label29", "мм"}),
    form_rows::Number("GroupBox6", "Edit_BrickWidth", {"Label28", "Ширина"}, {"Label30", "мм"}),
    form_rows::Number("GroupBox6", "Edit_BrickHeight", {"Label33", "Высота"}, {"Label32", "мм"}),
    form_rows::Number("GroupBox6", "Edit_BrickWeight", {"Label6", "Вес"}, {"Label37", "кг"}),
    form_rows::Number("GroupBox6", "Edit_BrickPrice", {"Label38", "Цена"}, {"Label39", "р"}),
    form_rows::Separator("GroupBox6", "Bevel1"),
    form_rows::List("GroupBox6", "ComboBox_WallThickness", {"Label35", "Толщина стен"}, {"Label41", "бл."},
                    WallThicknessItems),
    form_rows::List("GroupBox6", "ComboBox_SolutionThickness", {"Label36", "Толщина раствора в кладке"},
                    {"Label40", "мм"}, SolutionThicknessItems,
                    "Выберите толщину раствора в кладке.\n"
                    "Зависти от геометрии блока (на сколько он ровный) и вида кладки."),
    form_rows::List("GroupBox6", "ComboBox_Masonrymesh", {"Label44", "Кладочная сетка"}, {}, MasonrymeshItems,
                    "Кладочная сетка необходима для усиления несущей способности стены.\n"
                    "Не обязательный параметр.\n"
                    "По умолчнанию расчитывается через каждые 5 рядов.",
                    true),

    form_rows::Count("GroupBox_Front", "CSpinEdit_FrontCount", {"Label13", "Количество фронтонов"},
                     {"Label12", "шт"},
                     "При желании учесть фронтоны введите их количестово, если фронтоны учитывать не надо, "
                     "оставьте значение \"0\"."),
    form_rows::Number("GroupBox_Front", "Edit_FrontWidth", {"Label11", "Ширина фронтона"}, {"Label9", "м"},
                      "Введите параметр ширина фронтона.\nЕдиницы измерения — метры."),
    form_rows::Number("GroupBox_Front", "Edit_FrontLong", {"Label8", "Высота фронтона"}, {"Label10", "м"},
                      "Введите параметр длина фронтона.\nЕдиницы измерения — метры."),
    form_rows::TotalArea("GroupBox_Front", "CheckBox_FrontS", "Edit_FrontS", {"Label45", "м2"},
                         "Если у вас фронтоны в форме трапеции, то введите их общую площадь."),

    form_rows::Count("GroupBox_Window", "CSpinEdit_WindowCount", {"Label19", "Количество окон"}, {"Label18", "шт"},
                     "При желании учесть окна введите их количестово, если окна учитывать не надо, "
                     "оставьте значение \"0\"."),
    form_rows::SizeList("GroupBox_Window", "ComboBox_Window", {"Label26", "Размеры"},
                        "Выберете размеры окон.\n"
                        "Если необходимых размеров нет, введите свои значения ниже.\n"
                        "Единицы измерения — метры.",
                        true),
    form_rows::Number("GroupBox_Window", "Edit_WindowWidth", {"Label14", "Ширина окна"}, {"Label16", "м"}),
    form_rows::Number("GroupBox_Window", "Edit_WindowHeight", {"Label17", "Высота окна"}, {"Label15", "м"}),
    form_rows::TotalArea("GroupBox_Window", "CheckBox_WindowS", "Edit_WindowS", {"Label42", "м2"},
                         "Если у вас окна разных размеров, то введите их общую площадь."),

    form_rows::Count("GroupBox_Door", "CSpinEdit_DoorCount", {"Label25", "Количество дверей"}, {"Label24", "шт"},
                     "При желании учесть дверные проемы введите их количестово, если дверные проемы "
                     "учитывать не надо, оставьте значение \"0\"."),
    form_rows::SizeList("GroupBox_Door", "ComboBox_Door", {"Label27", "Размеры"},
                        "Выберете размеры дверных проемов.\n"
                        "Если необходимых размеров нет, введите свои значения ниже.\n"
                        "Единицы измерения — метры.",
                        false),
    form_rows::Number("GroupBox_Door", "Edit_DoorWidth", {"Label20", "Ширина двери"}, {"Label22", "м"}),
    form_rows::Number("GroupBox_Door", "Edit_DoorHeight", {"Label23", "Высота двери"}, {"Label21", "м"}),
    form_rows::TotalArea("GroupBox_Door", "CheckBox_DoorS", "Edit_DoorS", {"Label43", "м2"},
                         "Если у вас двери разных размеров, то введите их общую площадь."),
};

// The row whose field, caption or unit is the named control, or null.
const FormRow* FormRowOf(std::string_view control);

// Item 0 of every size list: the user's own sizes.
inline constexpr const char* OwnSizesItem = "Свои размеры";

// A ready-made size: its list text and the texts it writes into the list's
// fields, in the fields' order.
struct SizeItem {
    std::string caption;
    std::vector<std::string> texts;
};

// A list of ready-made sizes: item k (from 1) is items[k-1]; picking it
// writes its texts into the fields, in this order. Item 0 (OwnSizesItem)
// writes nothing.
struct SizeList {
    const char* list;
    std::vector<const char*> fields;
    std::vector<SizeItem> items;
};

// The block list (the block catalogue), the window list and the door list
// (the opening presets).
const std::vector<SizeList>& FormSizeLists();
const SizeList* SizeListOf(std::string_view list);

// The item a size list shows for what its fields hold: the first whose
// texts all equal the fields' texts, or 0 (OwnSizesItem).
std::size_t ShownSizeItem(const SizeList& list, const std::function<std::string(const char* field)>& textOf);

// A counted section is open, and the rows below its count are enabled,
// while the count is not 0.
struct CountRule {
    const char* count;
    const char* section;
    std::vector<const char*> enables;
};

inline const std::vector<CountRule> CountRules = {
    {"CSpinEdit_FrontCount", "GroupBox_Front", {"Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS"}},
    {"CSpinEdit_WindowCount", "GroupBox_Window",
     {"ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth", "CheckBox_WindowS"}},
    {"CSpinEdit_DoorCount", "GroupBox_Door", {"ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth", "CheckBox_DoorS"}},
};

// A checked total-area box enables its total field and disables the fields
// the total stands for; unchecked, the other way round.
struct TotalAreaRule {
    const char* box;
    const char* total;
    std::vector<const char*> sizes;
};

inline const std::vector<TotalAreaRule> TotalAreaRules = {
    {"CheckBox_S", "Edit_S", {"Edit_b", "Edit_a", "Edit_h"}},
    {"CheckBox_FrontS", "Edit_FrontS", {"CSpinEdit_FrontCount", "Edit_FrontWidth", "Edit_FrontLong"}},
    {"CheckBox_WindowS", "Edit_WindowS",
     {"CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth"}},
    {"CheckBox_DoorS", "Edit_DoorS", {"CSpinEdit_DoorCount", "ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth"}},
};

// The controls whose rules run once when the form opens, in this order, so
// that enabled states, the block fields and the sections follow the start
// values: the total-area boxes, the block list, then the counts.
inline constexpr const char* StartRules[] = {
    "CheckBox_WindowS", "CheckBox_DoorS", "CheckBox_FrontS", "CheckBox_S", "ComboBox_Brick",
    "CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount",
};

}  // namespace calc
