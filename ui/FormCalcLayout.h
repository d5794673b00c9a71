#pragma once

// The layout of the main window as data: the place and size of every label,
// field, list, check box and section, by control name. What the controls
// are, their captions, units, hints, items and rules, is the form's
// description (calc/FormDescription.h); their start values are those of
// calc::CalcInput. Positions are pixels inside the parent control, at 96
// dots per inch. Only the window's source includes this. The tables name
// the window's members; they are formed for the window's class where its
// source uses them (FormCalcLayout::Places<TFormCalc>), so that this header
// does not include the window's own.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class TCSpinEdit;
class TLabel;

namespace FormCalcLayout {

// A control's member and object name, from the one spelling of its name.
#define FORM_CONTROL(name) &Form::name, #name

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

// A counted section's height while its count is 0: its caption and count.
inline constexpr int ClosedSectionHeight = 42;
// A count field's top in its section.
inline constexpr int CountTop = 14;
// How many items a drop-down list shows before it scrolls.
inline constexpr int ListVisibleItems = 8;

template <class Form>
struct Places {
    // Where a control of the form (calc/FormDescription.h) stands, by its name,
    // and the window's member that holds it. The form's description gives the
    // controls, their texts and their rules; these tables only place them.
    template <class Control>
    struct Place {
        Control* Form::*member;
        const char* name;
        int top;
    };

    // A section of the left column, stacked in the form's order: its height at
    // start and, for a counted section, while its count is above 0.
    struct SectionPlace {
        QGroupBox* Form::*member;
        const char* name;
        int height;
        int openHeight;
    };


    static inline const SectionPlace Sections[] = {
        {FORM_CONTROL(GroupBox1), 125, 125},
        {FORM_CONTROL(GroupBox6), 265, 265},
        {FORM_CONTROL(GroupBox_Front), ClosedSectionHeight, 125},
        {FORM_CONTROL(GroupBox_Window), ClosedSectionHeight, 152},
        {FORM_CONTROL(GroupBox_Door), ClosedSectionHeight, 152},
    };

    // A caption label at the left of its row, as wide as its text.
    static inline const Place<TLabel> Captions[] = {
        {FORM_CONTROL(Label2), 18},
        {FORM_CONTROL(Label3), 45},
        {FORM_CONTROL(Label4), 72},
        {FORM_CONTROL(Label34), 19},
        {FORM_CONTROL(Label31), 44},
        {FORM_CONTROL(Label28), 71},
        {FORM_CONTROL(Label33), 98},
        {FORM_CONTROL(Label6), 125},
        {FORM_CONTROL(Label38), 152},
        {FORM_CONTROL(Label35), 187},
        {FORM_CONTROL(Label36), 212},
        {FORM_CONTROL(Label44), 237},
        {FORM_CONTROL(Label13), 18},
        {FORM_CONTROL(Label11), 45},
        {FORM_CONTROL(Label8), 72},
        {FORM_CONTROL(Label19), 17},
        {FORM_CONTROL(Label26), 44},
        {FORM_CONTROL(Label14), 72},
        {FORM_CONTROL(Label17), 99},
        {FORM_CONTROL(Label25), 18},
        {FORM_CONTROL(Label27), 45},
        {FORM_CONTROL(Label20), 70},
        {FORM_CONTROL(Label23), 97},
    };

    // A unit label at the right of its row, of fixed size.
    static inline const Place<TLabel> Units[] = {
        {FORM_CONTROL(Label1), 18},
        {FORM_CONTROL(Label5), 45},
        {FORM_CONTROL(Label7), 72},
        {FORM_CONTROL(Label46), 100},
        {FORM_CONTROL(Label29), 44},
        {FORM_CONTROL(Label30), 71},
        {FORM_CONTROL(Label32), 98},
        {FORM_CONTROL(Label37), 125},
        {FORM_CONTROL(Label39), 152},
        {FORM_CONTROL(Label41), 187},
        {FORM_CONTROL(Label40), 212},
        {FORM_CONTROL(Label12), 21},
        {FORM_CONTROL(Label9), 45},
        {FORM_CONTROL(Label10), 72},
        {FORM_CONTROL(Label45), 99},
        {FORM_CONTROL(Label18), 18},
        {FORM_CONTROL(Label16), 73},
        {FORM_CONTROL(Label15), 100},
        {FORM_CONTROL(Label42), 127},
        {FORM_CONTROL(Label24), 18},
        {FORM_CONTROL(Label22), 70},
        {FORM_CONTROL(Label21), 97},
        {FORM_CONTROL(Label43), 124},
    };

    // A single-line edit in the field column.
    static inline const Place<QLineEdit> Edits[] = {
        {FORM_CONTROL(Edit_b), 15},
        {FORM_CONTROL(Edit_a), 42},
        {FORM_CONTROL(Edit_h), 69},
        {FORM_CONTROL(Edit_S), 96},
        {FORM_CONTROL(Edit_BrickLong), 41},
        {FORM_CONTROL(Edit_BrickWidth), 68},
        {FORM_CONTROL(Edit_BrickHeight), 95},
        {FORM_CONTROL(Edit_BrickWeight), 122},
        {FORM_CONTROL(Edit_BrickPrice), 149},
        {FORM_CONTROL(Edit_FrontWidth), 42},
        {FORM_CONTROL(Edit_FrontLong), 69},
        {FORM_CONTROL(Edit_FrontS), 96},
        {FORM_CONTROL(Edit_WindowWidth), 70},
        {FORM_CONTROL(Edit_WindowHeight), 97},
        {FORM_CONTROL(Edit_WindowS), 124},
        {FORM_CONTROL(Edit_DoorWidth), 67},
        {FORM_CONTROL(Edit_DoorHeight), 94},
        {FORM_CONTROL(Edit_DoorS), 121},
    };

    // A total-area check box at the left of its row.
    static inline const Place<QCheckBox> CheckBoxes[] = {
        {FORM_CONTROL(CheckBox_S), 99},
        {FORM_CONTROL(CheckBox_FrontS), 98},
        {FORM_CONTROL(CheckBox_WindowS), 126},
        {FORM_CONTROL(CheckBox_DoorS), 123},
    };

    // A count field in the field column.
    static inline const Place<TCSpinEdit> Counts[] = {
        {FORM_CONTROL(CSpinEdit_FrontCount), CountTop},
        {FORM_CONTROL(CSpinEdit_WindowCount), CountTop},
        {FORM_CONTROL(CSpinEdit_DoorCount), CountTop},
    };

    // A drop-down list, or a separator line, placed whole.
    template <class Control>
    struct Box {
        Control* Form::*member;
        const char* name;
        int left, top, width, height;
    };


    static inline const Box<QComboBox> Lists[] = {
        {FORM_CONTROL(ComboBox_Brick), 80, 16, 222, 19},
        {FORM_CONTROL(ComboBox_WallThickness), FieldLeft, 184, FieldWidth, 19},
        {FORM_CONTROL(ComboBox_SolutionThickness), FieldLeft, 209, FieldWidth, 19},
        {FORM_CONTROL(ComboBox_Masonrymesh), FieldLeft, 234, FieldWidth, 19},
        {FORM_CONTROL(ComboBox_Window), 80, 42, 222, 22},
        {FORM_CONTROL(ComboBox_Door), FieldLeft, 42, FieldWidth, 19},
    };

    static inline const Box<QFrame> Separators[] = {
        {FORM_CONTROL(Bevel1), CaptionLeft, 176, 284, 2},
    };
};

// The place of the named control in a table above.
template <class Row, std::size_t Size>
const Row& PlaceOf(const Row (&places)[Size], const char* name)
{
    const auto found = std::find_if(std::begin(places), std::end(places),
                                    [name](const Row& place) { return std::strcmp(place.name, name) == 0; });
    if (found == std::end(places))
        throw std::logic_error(std::string("the window's layout does not place ") + name);
    return *found;
}

#undef FORM_CONTROL

} // namespace FormCalcLayout
