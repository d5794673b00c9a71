#pragma once

#include "EstimateView.h"

#include "calc/CalcInput.h"
#include "calc/EstimateDocument.h"

#include <QWidget>

class EstimateFileActions;
class HouseWindow;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCSpinEdit;
class TLabel;
class TRichEdit;
class TScrollBox;

namespace calc {
struct CountRule;
struct SizeList;
struct TotalAreaRule;
}

// The calculator's one window: the inputs in the left column, the report
// pane in the right one. The inputs, their texts and what a change of one
// does come from the form's description (calc/FormDescription.h), their
// places from ui/FormCalcLayout.h. Every control is a member named as in the
// layout; the buttons' handlers are named after their control and event.
// The window owns the estimate it shows, which its dialogs and file actions
// are given.
class TFormCalc : public QWidget, public EstimateView
{
    Q_OBJECT

public:
    // Builds the layout and the block list, then brings the controls to the
    // state the window opens in.
    explicit TFormCalc(QWidget* parent = nullptr);
    ~TFormCalc() override;

    // The two columns
    TScrollBox* ScrollBox1;
    TScrollBox* ScrollBox2;

    // The perimeter section
    QGroupBox* GroupBox1;
    TLabel* Label2;
    QLineEdit* Edit_b;
    TLabel* Label1;
    TLabel* Label3;
    QLineEdit* Edit_a;
    TLabel* Label5;
    TLabel* Label4;
    QLineEdit* Edit_h;
    TLabel* Label7;
    QCheckBox* CheckBox_S;
    QLineEdit* Edit_S;
    TLabel* Label46;

    // The block section
    QGroupBox* GroupBox6;
    TLabel* Label34;
    QComboBox* ComboBox_Brick;
    TLabel* Label31;
    QLineEdit* Edit_BrickLong;
    TLabel* Label29;
    TLabel* Label28;
    QLineEdit* Edit_BrickWidth;
    TLabel* Label30;
    TLabel* Label33;
    QLineEdit* Edit_BrickHeight;
    TLabel* Label32;
    TLabel* Label6;
    QLineEdit* Edit_BrickWeight;
    TLabel* Label37;
    TLabel* Label38;
    QLineEdit* Edit_BrickPrice;
    TLabel* Label39;
    QFrame* Bevel1;
    TLabel* Label35;
    QComboBox* ComboBox_WallThickness;
    TLabel* Label41;
    TLabel* Label36;
    QComboBox* ComboBox_SolutionThickness;
    TLabel* Label40;
    TLabel* Label44;
    QComboBox* ComboBox_Masonrymesh;

    // The gable section
    QGroupBox* GroupBox_Front;
    TLabel* Label13;
    TCSpinEdit* CSpinEdit_FrontCount;
    TLabel* Label12;
    TLabel* Label11;
    QLineEdit* Edit_FrontWidth;
    TLabel* Label9;
    TLabel* Label8;
    QLineEdit* Edit_FrontLong;
    TLabel* Label10;
    QCheckBox* CheckBox_FrontS;
    QLineEdit* Edit_FrontS;
    TLabel* Label45;

    // The window section
    QGroupBox* GroupBox_Window;
    TLabel* Label19;
    TCSpinEdit* CSpinEdit_WindowCount;
    TLabel* Label18;
    TLabel* Label26;
    QComboBox* ComboBox_Window;
    TLabel* Label14;
    QLineEdit* Edit_WindowWidth;
    TLabel* Label16;
    TLabel* Label17;
    QLineEdit* Edit_WindowHeight;
    TLabel* Label15;
    QCheckBox* CheckBox_WindowS;
    QLineEdit* Edit_WindowS;
    TLabel* Label42;

    // The door section
    QGroupBox* GroupBox_Door;
    TLabel* Label25;
    TCSpinEdit* CSpinEdit_DoorCount;
    TLabel* Label24;
    TLabel* Label27;
    QComboBox* ComboBox_Door;
    TLabel* Label20;
    QLineEdit* Edit_DoorWidth;
    TLabel* Label22;
    TLabel* Label23;
    QLineEdit* Edit_DoorHeight;
    TLabel* Label21;
    QCheckBox* CheckBox_DoorS;
    QLineEdit* Edit_DoorS;
    TLabel* Label43;

    // The button panel
    QWidget* Panel1;
    QPushButton* ButtonCalc;
    QPushButton* ButtonPrint;
    TLabel* LabelSite;

    // The result pane
    TRichEdit* RichEdit;

    // The estimate: the controls are what "Расчитать" reads, the estimate
    // what files, the order and the heat-protection check are formed from.
    calc::EstimateDocument Estimate;

    // Opening and saving estimate files
    EstimateFileActions* EstimateFiles;

    // The house's window ("Дом…", Ctrl+H), shown beside this one; it shows
    // itself when a file of several groups opens. Null until first shown.
    HouseWindow* House() const { return house_; }
    HouseWindow& ShowHouse();

    QWidget& Window() override { return *this; }
    TScrollBox& InputColumn() override { return *ScrollBox1; }
    // The inputs, sections, lists and empty pane the window opens with.
    void ShowStartValues() override;
    // From the start values, the input's values put into their controls in
    // the window's order, each running its handler as if typed; the block,
    // window and door lists then show the item whose sizes the fields hold,
    // if any; then the calculation fills the pane.
    void ShowEstimate(const calc::CalcInput& input) override;
    // The inputs to keep in a file: read as "Расчитать" reads them, a count
    // outside its range first brought into it as leaving its field does.
    calc::CalcInput ReadEstimate() override;

    // Handlers. Each takes the sender of its event and ignores it.
    void ButtonCalcClick(QObject* Sender);
    void ButtonPrintClick(QObject* Sender);
    void LabelSiteClick(QObject* Sender);
    // What a change of the named input control does, by the form's rules
    // (calc/FormDescription.h): a size list fills its fields, a count opens
    // or closes its section, a total-area box enables its fields.
    void ApplyRulesOf(const char* control);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Asks about unsaved changes first; closes the house's window too.
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadLayout();
    void CreateColumns();
    void CreateSections();
    void CreateControls();
    void CreateButtonPanel();
    void CreateResultPane();
    void SetTabOrder();
    void WireHandlers();
    void RebuildBlockList();
    void FormCreate();
    void RunStartHandlers();
    void SelectPresetItemsShown();

    // The input controls, found by the names of calc::CalcInputFields.
    void ShowCalcInput(const calc::CalcInput& input);
    calc::CalcInput ReadCalcInput();

    // The form's rules, and the control they name.
    void FillFromSizeItem(const calc::SizeList& sizes);
    void OpenSectionByCount(const calc::CountRule& rule);
    void EnableForTotal(const calc::TotalAreaRule& rule);
    QWidget* Control(const char* name) const;

    // The house and this window showing the same figures.
    void CreateHouseAction();
    void EstimateReplaced();
    void ShowShownGroup();

    // A window of its own, not a child, so that a search of this window's
    // controls by name never finds the house's.
    HouseWindow* house_ = nullptr;
};
