#pragma once

// The layout of the main window as data: every label, field, list, check box
// and section with its place, size and caption. Positions are pixels inside
// the parent control, at 96 dots per inch. The input controls' start values
// are those of calc::CalcInput. Only the window's source includes this.

#include "TFormCalc.h"

#include "calc/InputChoices.h"

#include <array>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TCSpinEdit;
class TLabel;

namespace FormCalcLayout {

// A control's member and object name, from the one spelling of its name.
#define FORM_CONTROL(name) &TFormCalc::name, #name

inline constexpr int ClientWidth = 828;
inline constexpr int ClientHeight = 567;
inline constexpr int WindowLeft = 549;
inline constexpr int WindowTop = 309;
inline constexpr int LeftColumnWidth = 389;
inline constexpr int WindowFontPixels = 11;
inline constexpr int PaneFontPixels = 16;

// Rows inside a section: caption at the left, field in the middle, unit at
// the right.
inline constexpr int CaptionLeft = 18;
inline constexpr int CaptionHeight = 13;
inline constexpr int FieldLeft = 200;
inline constexpr int FieldWidth = 102;
inline constexpr int EditHeight = 21;
inline constexpr int CountHeight = 22;
inline constexpr int UnitLeft = 308;
inline constexpr int UnitWidth = 48;
inline constexpr int CheckBoxWidth = 176;
inline constexpr int CheckBoxHeight = 17;

// A section of the left column, in stacking order. The counted sections
// start closed.
struct Section {
    QGroupBox* TFormCalc::*member;
    const char* name;
    const char* caption;
    int height;
};

inline constexpr int ClosedSectionHeight = 42;
// Open heights of the counted sections, whose count is above 0.
inline constexpr int FrontOpenHeight = 125;
inline constexpr int WindowOpenHeight = 152;
inline constexpr int DoorOpenHeight = 152;

inline const Section Sections[] = {
    {FORM_CONTROL(GroupBox1), "Периметр ограждающих конструкций", 125},
    {FORM_CONTROL(GroupBox6), "Блок", 265},
    {FORM_CONTROL(GroupBox_Front), "Фронтоны", ClosedSectionHeight},
    {FORM_CONTROL(GroupBox_Window), "Оконные проемы", ClosedSectionHeight},
    {FORM_CONTROL(GroupBox_Door), "Дверные проемы", ClosedSectionHeight},
};

// A label of a row: a caption at the left, as wide as its text, or a unit
// at the right, of fixed size.
struct Label {
    TLabel* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
    const char* caption;
};

inline const Label Captions[] = {
    {FORM_CONTROL(Label2), "GroupBox1", 18, "Длина строения"},
    {FORM_CONTROL(Label3), "GroupBox1", 45, "Ширина строения"},
    {FORM_CONTROL(Label4), "GroupBox1", 72, "Высота конструкции по углам"},
    {FORM_CONTROL(Label34), "GroupBox6", 19, "Размеры"},
    {FORM_CONTROL(Label31), "GroupBox6", 44, "Длина"},
    {FORM_CONTROL(Label28), "GroupBox6", 71, "Ширина"},
    {FORM_CONTROL(Label33), "GroupBox6", 98, "Высота"},
    {FORM_CONTROL(Label6), "GroupBox6", 125, "Вес"},
    {FORM_CONTROL(Label38), "GroupBox6", 152, "Цена"},
    {FORM_CONTROL(Label35), "GroupBox6", 187, "Толщина стен"},
    {FORM_CONTROL(Label36), "GroupBox6", 212, "Толщина раствора в кладке"},
    {FORM_CONTROL(Label44), "GroupBox6", 237, "Кладочная сетка"},
    {FORM_CONTROL(Label13), "GroupBox_Front", 18, "Количество фронтонов"},
    {FORM_CONTROL(Label11), "GroupBox_Front", 45, "Ширина фронтона"},
    {FORM_CONTROL(Label8), "GroupBox_Front", 72, "Высота фронтона"},
    {FORM_CONTROL(Label19), "GroupBox_Window", 17, "Количество окон"},
    {FORM_CONTROL(Label26), "GroupBox_Window", 44, "Размеры"},
    {FORM_CONTROL(Label14), "GroupBox_Window", 72, "Ширина окна"},
    {FORM_CONTROL(Label17), "GroupBox_Window", 99, "Высота окна"},
    {FORM_CONTROL(Label25), "GroupBox_Door", 18, "Количество дверей"},
    {FORM_CONTROL(Label27), "GroupBox_Door", 45, "Размеры"},
    {FORM_CONTROL(Label20), "GroupBox_Door", 70, "Ширина двери"},
    {FORM_CONTROL(Label23), "GroupBox_Door", 97, "Высота двери"},
};

inline const Label Units[] = {
    {FORM_CONTROL(Label1), "GroupBox1", 18, "м"},
    {FORM_CONTROL(Label5), "GroupBox1", 45, "м"},
    {FORM_CONTROL(Label7), "GroupBox1", 72, "м"},
    {FORM_CONTROL(Label46), "GroupBox1", 100, "м2"},
    {FORM_CONTROL(Label29), "GroupBox6", 44, "мм"},
    {FORM_CONTROL(Label30), "GroupBox6", 71, "мм"},
    {FORM_CONTROL(Label32), "GroupBox6", 98, "мм"},
    {FORM_CONTROL(Label37), "GroupBox6", 125, "кг"},
    {FORM_CONTROL(Label39), "GroupBox6", 152, "р"},
    {FORM_CONTROL(Label41), "GroupBox6", 187, "бл."},
    {FORM_CONTROL(Label40), "GroupBox6", 212, "мм"},
    {FORM_CONTROL(Label12), "GroupBox_Front", 21, "шт"},
    {FORM_CONTROL(Label9), "GroupBox_Front", 45, "м"},
    {FORM_CONTROL(Label10), "GroupBox_Front", 72, "м"},
    {FORM_CONTROL(Label45), "GroupBox_Front", 99, "м2"},
    {FORM_CONTROL(Label18), "GroupBox_Window", 18, "шт"},
    {FORM_CONTROL(Label16), "GroupBox_Window", 73, "м"},
    {FORM_CONTROL(Label15), "GroupBox_Window", 100, "м"},
    {FORM_CONTROL(Label42), "GroupBox_Window", 127, "м2"},
    {FORM_CONTROL(Label24), "GroupBox_Door", 18, "шт"},
    {FORM_CONTROL(Label22), "GroupBox_Door", 70, "м"},
    {FORM_CONTROL(Label21), "GroupBox_Door", 97, "м"},
    {FORM_CONTROL(Label43), "GroupBox_Door", 124, "м2"},
};

// A single-line edit in the field column.
struct Edit {
    QLineEdit* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
};

inline const Edit Edits[] = {
    {FORM_CONTROL(Edit_b), "GroupBox1", 15},
    {FORM_CONTROL(Edit_a), "GroupBox1", 42},
    {FORM_CONTROL(Edit_h), "GroupBox1", 69},
    {FORM_CONTROL(Edit_S), "GroupBox1", 96},
    {FORM_CONTROL(Edit_BrickLong), "GroupBox6", 41},
    {FORM_CONTROL(Edit_BrickWidth), "GroupBox6", 68},
    {FORM_CONTROL(Edit_BrickHeight), "GroupBox6", 95},
    {FORM_CONTROL(Edit_BrickWeight), "GroupBox6", 122},
    {FORM_CONTROL(Edit_BrickPrice), "GroupBox6", 149},
    {FORM_CONTROL(Edit_FrontWidth), "GroupBox_Front", 42},
    {FORM_CONTROL(Edit_FrontLong), "GroupBox_Front", 69},
    {FORM_CONTROL(Edit_FrontS), "GroupBox_Front", 96},
    {FORM_CONTROL(Edit_WindowWidth), "GroupBox_Window", 70},
    {FORM_CONTROL(Edit_WindowHeight), "GroupBox_Window", 97},
    {FORM_CONTROL(Edit_WindowS), "GroupBox_Window", 124},
    {FORM_CONTROL(Edit_DoorWidth), "GroupBox_Door", 67},
    {FORM_CONTROL(Edit_DoorHeight), "GroupBox_Door", 94},
    {FORM_CONTROL(Edit_DoorS), "GroupBox_Door", 121},
};

// A total-area check box at the left of its row.
struct CheckBox {
    QCheckBox* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
    const char* hint;
};

inline constexpr const char* TotalAreaCaption = "Ввести общую площадь";

inline const CheckBox CheckBoxes[] = {
    {FORM_CONTROL(CheckBox_S), "GroupBox1", 99, ""},
    {FORM_CONTROL(CheckBox_FrontS), "GroupBox_Front", 98,
     "Если у вас фронтоны в форме трапеции, то введите их общую площадь."},
    {FORM_CONTROL(CheckBox_WindowS), "GroupBox_Window", 126,
     "Если у вас окна разных размеров, то введите их общую площадь."},
    {FORM_CONTROL(CheckBox_DoorS), "GroupBox_Door", 123,
     "Если у вас двери разных размеров, то введите их общую площадь."},
};

// Hints set at start, by control name, in the order they are set; the
// total-area check boxes carry theirs in their rows above. Lines are
// joined by a bare line feed; the dash is an em dash.
struct StartHint {
    const char* control;
    const char* text;
};

inline const StartHint StartHints[] = {
    {"Edit_a", "Введите параметр ширина строения (по наружной стороне стены).\n"
               "Единицы измерения — метры."},
    {"Edit_b", "Введите параметр длина строения (по наружной стороне стены).\n"
               "Единицы измерения — метры."},
    {"Edit_h", "Введите параметр высота конструкции по углам.\n"
               "В случае если высота стен разная, укажите среднюю высоту (сложите высоты стен и "
               "поделите на их количество).\n"
               "Единицы измерения — метры."},
    {"ComboBox_SolutionThickness", "Выберите толщину раствора в кладке.\n"
                                   "Зависти от геометрии блока (на сколько он ровный) и вида кладки."},
    {"ComboBox_Masonrymesh", "Кладочная сетка необходима для усиления несущей способности стены.\n"
                             "Не обязательный параметр.\n"
                             "По умолчнанию расчитывается через каждые 5 рядов."},
    {"CSpinEdit_FrontCount", "При желании учесть фронтоны введите их количестово, если фронтоны "
                             "учитывать не надо, оставьте значение \"0\"."},
    {"Edit_FrontWidth", "Введите параметр ширина фронтона.\nЕдиницы измерения — метры."},
    {"Edit_FrontLong", "Введите параметр длина фронтона.\nЕдиницы измерения — метры."},
    {"CSpinEdit_WindowCount", "При желании учесть окна введите их количестово, если окна учитывать "
                              "не надо, оставьте значение \"0\"."},
    {"ComboBox_Window", "Выберете размеры окон.\n"
                        "Если необходимых размеров нет, введите свои значения ниже.\n"
                        "Единицы измерения — метры."},
    {"CSpinEdit_DoorCount", "При желании учесть дверные проемы введите их количестово, если дверные "
                            "проемы учитывать не надо, оставьте значение \"0\"."},
    {"ComboBox_Door", "Выберете размеры дверных проемов.\n"
                      "Если необходимых размеров нет, введите свои значения ниже.\n"
                      "Единицы измерения — метры."},
};

// A count field in the field column, range 0 to 9999.
struct Count {
    TCSpinEdit* TFormCalc::*member;
    const char* name;
    const char* parent;
};

inline constexpr int CountTop = 14;
using calc::CountMax;
using calc::CountMin;

inline const Count Counts[] = {
    {FORM_CONTROL(CSpinEdit_FrontCount), "GroupBox_Front"},
    {FORM_CONTROL(CSpinEdit_WindowCount), "GroupBox_Window"},
    {FORM_CONTROL(CSpinEdit_DoorCount), "GroupBox_Door"},
};

// A drop-down list with its items. The block, window and door lists' items
// come from the block catalogue and the opening presets instead.
struct List {
    QComboBox* TFormCalc::*member;
    const char* name;
    const char* parent;
    int left, top, width, height;
    std::span<const char* const> items;
};

inline constexpr int ListVisibleItems = 8;

using calc::MasonrymeshItems;
using calc::SolutionThicknessItems;
using calc::WallThicknessItems;

inline const List Lists[] = {
    {FORM_CONTROL(ComboBox_Brick), "GroupBox6", 80, 16, 222, 19, {}},
    {FORM_CONTROL(ComboBox_WallThickness), "GroupBox6", FieldLeft, 184,
     FieldWidth, 19, WallThicknessItems},
    {FORM_CONTROL(ComboBox_SolutionThickness), "GroupBox6", FieldLeft,
     209, FieldWidth, 19, SolutionThicknessItems},
    {FORM_CONTROL(ComboBox_Masonrymesh), "GroupBox6", FieldLeft, 234,
     FieldWidth, 19, MasonrymeshItems},
    {FORM_CONTROL(ComboBox_Window), "GroupBox_Window", 80, 42, 222, 22, {}},
    {FORM_CONTROL(ComboBox_Door), "GroupBox_Door", FieldLeft, 42, FieldWidth, 19, {}},
};

#undef FORM_CONTROL

} // namespace FormCalcLayout
