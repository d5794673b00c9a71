#pragma once

// The layout of the main window as data: every label, field, list, check box
// and section with its place, size, caption and start text. Positions are
// pixels inside the parent control, at 96 dots per inch. Only the window's
// unit includes this.

#include "TFormCalc.h"

#include <array>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TCSpinEdit;
class TLabel;

namespace FormCalcLayout {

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

inline const Section Sections[] = {
    {&TFormCalc::GroupBox1, "GroupBox1", "Периметр ограждающих конструкций", 125},
    {&TFormCalc::GroupBox6, "GroupBox6", "Блок", 265},
    {&TFormCalc::GroupBox_Front, "GroupBox_Front", "Фронтоны", ClosedSectionHeight},
    {&TFormCalc::GroupBox_Window, "GroupBox_Window", "Оконные проемы", ClosedSectionHeight},
    {&TFormCalc::GroupBox_Door, "GroupBox_Door", "Дверные проемы", ClosedSectionHeight},
};

// A caption label at the left of its row; it is as wide as its caption.
struct Caption {
    TLabel* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
    const char* caption;
};

inline const Caption Captions[] = {
    {&TFormCalc::Label2, "Label2", "GroupBox1", 18, "Длина строения"},
    {&TFormCalc::Label3, "Label3", "GroupBox1", 45, "Ширина строения"},
    {&TFormCalc::Label4, "Label4", "GroupBox1", 72, "Высота конструкции по углам"},
    {&TFormCalc::Label34, "Label34", "GroupBox6", 19, "Размеры"},
    {&TFormCalc::Label31, "Label31", "GroupBox6", 44, "Длина"},
    {&TFormCalc::Label28, "Label28", "GroupBox6", 71, "Ширина"},
    {&TFormCalc::Label33, "Label33", "GroupBox6", 98, "Высота"},
    {&TFormCalc::Label6, "Label6", "GroupBox6", 125, "Вес"},
    {&TFormCalc::Label38, "Label38", "GroupBox6", 152, "Цена"},
    {&TFormCalc::Label35, "Label35", "GroupBox6", 187, "Толщина стен"},
    {&TFormCalc::Label36, "Label36", "GroupBox6", 212, "Толщина раствора в кладке"},
    {&TFormCalc::Label44, "Label44", "GroupBox6", 237, "Кладочная сетка"},
    {&TFormCalc::Label13, "Label13", "GroupBox_Front", 18, "Количество фронтонов"},
    {&TFormCalc::Label11, "Label11", "GroupBox_Front", 45, "Ширина фронтона"},
    {&TFormCalc::Label8, "Label8", "GroupBox_Front", 72, "Высота фронтона"},
    {&TFormCalc::Label19, "Label19", "GroupBox_Window", 17, "Количество окон"},
    {&TFormCalc::Label26, "Label26", "GroupBox_Window", 44, "Размеры"},
    {&TFormCalc::Label14, "Label14", "GroupBox_Window", 72, "Ширина окна"},
    {&TFormCalc::Label17, "Label17", "GroupBox_Window", 99, "Высота окна"},
    {&TFormCalc::Label25, "Label25", "GroupBox_Door", 18, "Количество дверей"},
    {&TFormCalc::Label27, "Label27", "GroupBox_Door", 45, "Размеры"},
    {&TFormCalc::Label20, "Label20", "GroupBox_Door", 70, "Ширина двери"},
    {&TFormCalc::Label23, "Label23", "GroupBox_Door", 97, "Высота двери"},
};

// A unit label at the right of its row, of fixed size.
struct Unit {
    TLabel* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
    const char* caption;
};

inline const Unit Units[] = {
    {&TFormCalc::Label1, "Label1", "GroupBox1", 18, "м"},
    {&TFormCalc::Label5, "Label5", "GroupBox1", 45, "м"},
    {&TFormCalc::Label7, "Label7", "GroupBox1", 72, "м"},
    {&TFormCalc::Label46, "Label46", "GroupBox1", 100, "м2"},
    {&TFormCalc::Label29, "Label29", "GroupBox6", 44, "мм"},
    {&TFormCalc::Label30, "Label30", "GroupBox6", 71, "мм"},
    {&TFormCalc::Label32, "Label32", "GroupBox6", 98, "мм"},
    {&TFormCalc::Label37, "Label37", "GroupBox6", 125, "кг"},
    {&TFormCalc::Label39, "Label39", "GroupBox6", 152, "р"},
    {&TFormCalc::Label41, "Label41", "GroupBox6", 187, "бл."},
    {&TFormCalc::Label40, "Label40", "GroupBox6", 212, "мм"},
    {&TFormCalc::Label12, "Label12", "GroupBox_Front", 21, "шт"},
    {&TFormCalc::Label9, "Label9", "GroupBox_Front", 45, "м"},
    {&TFormCalc::Label10, "Label10", "GroupBox_Front", 72, "м"},
    {&TFormCalc::Label45, "Label45", "GroupBox_Front", 99, "м2"},
    {&TFormCalc::Label18, "Label18", "GroupBox_Window", 18, "шт"},
    {&TFormCalc::Label16, "Label16", "GroupBox_Window", 73, "м"},
    {&TFormCalc::Label15, "Label15", "GroupBox_Window", 100, "м"},
    {&TFormCalc::Label42, "Label42", "GroupBox_Window", 127, "м2"},
    {&TFormCalc::Label24, "Label24", "GroupBox_Door", 18, "шт"},
    {&TFormCalc::Label22, "Label22", "GroupBox_Door", 70, "м"},
    {&TFormCalc::Label21, "Label21", "GroupBox_Door", 97, "м"},
    {&TFormCalc::Label43, "Label43", "GroupBox_Door", 124, "м2"},
};

// A single-line edit in the field column, with its start text. The block
// fields start empty: the creation event fills them from the block list.
struct Edit {
    QLineEdit* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
    const char* text;
};

inline const Edit Edits[] = {
    {&TFormCalc::Edit_b, "Edit_b", "GroupBox1", 15, "7"},
    {&TFormCalc::Edit_a, "Edit_a", "GroupBox1", 42, "8"},
    {&TFormCalc::Edit_h, "Edit_h", "GroupBox1", 69, "3"},
    {&TFormCalc::Edit_S, "Edit_S", "GroupBox1", 96, "0"},
    {&TFormCalc::Edit_BrickLong, "Edit_BrickLong", "GroupBox6", 41, ""},
    {&TFormCalc::Edit_BrickWidth, "Edit_BrickWidth", "GroupBox6", 68, ""},
    {&TFormCalc::Edit_BrickHeight, "Edit_BrickHeight", "GroupBox6", 95, ""},
    {&TFormCalc::Edit_BrickWeight, "Edit_BrickWeight", "GroupBox6", 122, ""},
    {&TFormCalc::Edit_BrickPrice, "Edit_BrickPrice", "GroupBox6", 149, ""},
    {&TFormCalc::Edit_FrontWidth, "Edit_FrontWidth", "GroupBox_Front", 42, "0"},
    {&TFormCalc::Edit_FrontLong, "Edit_FrontLong", "GroupBox_Front", 69, "0"},
    {&TFormCalc::Edit_FrontS, "Edit_FrontS", "GroupBox_Front", 96, "0"},
    {&TFormCalc::Edit_WindowWidth, "Edit_WindowWidth", "GroupBox_Window", 70, "0"},
    {&TFormCalc::Edit_WindowHeight, "Edit_WindowHeight", "GroupBox_Window", 97, "0"},
    {&TFormCalc::Edit_WindowS, "Edit_WindowS", "GroupBox_Window", 124, "0"},
    {&TFormCalc::Edit_DoorWidth, "Edit_DoorWidth", "GroupBox_Door", 67, "0"},
    {&TFormCalc::Edit_DoorHeight, "Edit_DoorHeight", "GroupBox_Door", 94, "0"},
    {&TFormCalc::Edit_DoorS, "Edit_DoorS", "GroupBox_Door", 121, "0"},
};

// A total-area check box at the left of its row, unchecked at start.
struct CheckBox {
    QCheckBox* TFormCalc::*member;
    const char* name;
    const char* parent;
    int top;
    const char* hint;
};

inline constexpr const char* TotalAreaCaption = "Ввести общую площадь";

inline const CheckBox CheckBoxes[] = {
    {&TFormCalc::CheckBox_S, "CheckBox_S", "GroupBox1", 99, ""},
    {&TFormCalc::CheckBox_FrontS, "CheckBox_FrontS", "GroupBox_Front", 98,
     "Если у вас фронтоны в форме трапеции, то введите их общую площадь."},
    {&TFormCalc::CheckBox_WindowS, "CheckBox_WindowS", "GroupBox_Window", 126,
     "Если у вас окна разных размеров, то введите их общую площадь."},
    {&TFormCalc::CheckBox_DoorS, "CheckBox_DoorS", "GroupBox_Door", 123,
     "Если у вас двери разных размеров, то введите их общую площадь."},
};

// A count field in the field column, range 0 to 9999, showing "0".
struct Count {
    TCSpinEdit* TFormCalc::*member;
    const char* name;
    const char* parent;
};

inline constexpr int CountTop = 14;
inline constexpr int CountMin = 0;
inline constexpr int CountMax = 9999;

inline const Count Counts[] = {
    {&TFormCalc::CSpinEdit_FrontCount, "CSpinEdit_FrontCount", "GroupBox_Front"},
    {&TFormCalc::CSpinEdit_WindowCount, "CSpinEdit_WindowCount", "GroupBox_Window"},
    {&TFormCalc::CSpinEdit_DoorCount, "CSpinEdit_DoorCount", "GroupBox_Door"},
};

// A drop-down list with its items and selected item. The block list's items
// come from the block catalogue instead.
struct List {
    QComboBox* TFormCalc::*member;
    const char* name;
    const char* parent;
    int left, top, width, height;
    std::span<const char* const> items;
    int selected;
};

inline constexpr int ListVisibleItems = 8;

inline constexpr std::array<const char*, 5> WallThicknessItems = {"0,5", "1", "1,5", "2", "2,5"};
inline constexpr std::array<const char*, 6> SolutionThicknessItems = {"2", "5", "7", "10", "15", "20"};
inline constexpr std::array<const char*, 6> MasonrymeshItems = {
    "Каждый ряд", "Через 1 ряд", "Через 2 ряда", "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"};
// The sizes in the window captions are joined by the Cyrillic letter "х".
inline constexpr std::array<const char*, 7> WindowItems = {
    "Свои размеры",
    "1,15 х 1,90 м Одностворчатые",
    "0,85 х 1,15 м Одностворчатые",
    "1,15 х 1,90 м Двустворчатые",
    "1,30 х 2,20 м Двустворчатые",
    "1,50 х 1,90 м Двустворчатые",
    "2,40 х 2,10 м Трехстворчатые"};
inline constexpr std::array<const char*, 4> DoorItems = {"Свои размеры", "0.6 x 2", "0.7 x 2", "0.8 x 2"};

inline const List Lists[] = {
    {&TFormCalc::ComboBox_Brick, "ComboBox_Brick", "GroupBox6", 80, 16, 222, 19, {}, -1},
    {&TFormCalc::ComboBox_WallThickness, "ComboBox_WallThickness", "GroupBox6", FieldLeft, 184,
     FieldWidth, 19, WallThicknessItems, 0},
    {&TFormCalc::ComboBox_SolutionThickness, "ComboBox_SolutionThickness", "GroupBox6", FieldLeft,
     209, FieldWidth, 19, SolutionThicknessItems, 3},
    {&TFormCalc::ComboBox_Masonrymesh, "ComboBox_Masonrymesh", "GroupBox6", FieldLeft, 234,
     FieldWidth, 19, MasonrymeshItems, 5},
    {&TFormCalc::ComboBox_Window, "ComboBox_Window", "GroupBox_Window", 80, 42, 222, 22, WindowItems, 0},
    {&TFormCalc::ComboBox_Door, "ComboBox_Door", "GroupBox_Door", FieldLeft, 42, FieldWidth, 19,
     DoorItems, 0},
};

} // namespace FormCalcLayout
