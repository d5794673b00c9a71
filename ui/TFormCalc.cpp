#include "TFormCalc.h"

#include "AccessibleNames.h"
#include "EstimateFileActions.h"
#include "ExceptionDisplay.h"
#include "FormCalcLayout.h"
#include "ReportPaneMenu.h"
#include "RichEditLines.h"
#include "ScreenPlacement.h"
#include "TCSpinEdit.h"
#include "TLabel.h"
#include "TRichEdit.h"
#include "TScrollBox.h"

#include "calc/BlockCatalogue.h"
#include "calc/CalcInputFields.h"
#include "calc/Calculation.h"
#include "calc/OpeningPresets.h"
#include "services/ReportPrinting.h"
#include "services/SiteLink.h"
#include "services/VersionText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace {

using namespace FormCalcLayout;

constexpr const char* LayoutCaption = "Калькулятор газобетонных блоков";
constexpr const char* VersionSeparator = ". Версия ";
constexpr const char* OwnSizesItem = "Свои размеры";

constexpr int ButtonPanelHeight = 37;
constexpr QMargins LeftColumnPadding{5, 5, 5, 5};
constexpr QMargins RightColumnPadding{0, 5, 5, 5};

// Smoothed text is drawn from the face's outlines. Unsmoothed, a system may
// take the bitmaps some Tahoma files carry for a few sizes instead, and
// those of the face that ships with Wine lack parts of Cyrillic letters and
// digits at the pane's size.
QFont TahomaFont(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setPixelSize(pixels);
    return font;
}

// The table entry that list item `item` stands for: item k is entry k-1,
// item 0 ("Свои размеры") and "no selection" stand for none.
template <class Entry, std::size_t Size>
const Entry* EntryForItem(const std::array<Entry, Size>& table, int item)
{
    if (item < 1 || item > static_cast<int>(Size))
        return nullptr;
    return &table[static_cast<std::size_t>(item - 1)];
}

// Selects, without running the list's handler, the item of the first table
// entry that matches, or item 0 ("Свои размеры").
template <class Entry, std::size_t Size, class Matches>
void SelectItemShown(QComboBox* list, const std::array<Entry, Size>& table, Matches matches)
{
    const QSignalBlocker quiet(list);
    const auto found = std::find_if(table.begin(), table.end(), matches);
    list->setCurrentIndex(found == table.end() ? 0 : static_cast<int>(found - table.begin()) + 1);
}

// Item 0 of a size list, then the list text of every table entry.
template <class Entry, std::size_t Size, class CaptionOf>
void FillSizeList(QComboBox* list, const std::array<Entry, Size>& table, CaptionOf captionOf)
{
    list->addItem(QString::fromUtf8(OwnSizesItem));
    for (const Entry& entry : table)
        list->addItem(QString::fromStdString(captionOf(entry)));
}

// An input control's value as calc::CalcInput holds it, by the control's
// kind: the text of a field or list, the check state of a check box, the
// value of a count field or the index of a list.
std::string TextOf(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    return qobject_cast<const QComboBox*>(control)->currentText().toStdString();
}

bool CheckStateOf(const QWidget* control)
{
    return qobject_cast<const QCheckBox*>(control)->isChecked();
}

std::int32_t WholeNumberOf(QWidget* control)
{
    if (auto* count = qobject_cast<TCSpinEdit*>(control))
        return count->Value();
    return qobject_cast<const QComboBox*>(control)->currentIndex();
}

// The reverse: shows a calc::CalcInput value in its control.
void ShowValue(QWidget* control, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(shown);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(list->findText(shown));
}

void ShowValue(QWidget* control, bool checked)
{
    qobject_cast<QCheckBox*>(control)->setChecked(checked);
}

void ShowValue(QWidget* control, std::int32_t value)
{
    if (auto* count = qobject_cast<TCSpinEdit*>(control))
        count->SetValue(value);
    else
        qobject_cast<QComboBox*>(control)->setCurrentIndex(value);
}

// Connects a control's event to a handler. An error escaping the handler is
// shown by the application's error display, so that it never unwinds through
// the toolkit's own code.
template <class Control, class Signal>
void Wire(TFormCalc* form, Control* control, Signal signal, void (TFormCalc::*handler)(QObject*))
{
    QObject::connect(control, signal, form, [form, control, handler] {
        ExceptionDisplay::Guard([&] { (form->*handler)(control); });
    });
}

} // namespace

TFormCalc::TFormCalc(QWidget* parent)
    : QWidget(parent)
{
    LoadLayout();
    RebuildBlockList();
    FormCreate();
}

void TFormCalc::LoadLayout()
{
    setObjectName(QStringLiteral("FormCalc"));
    setWindowTitle(QString::fromUtf8(LayoutCaption));
    setFont(TahomaFont(WindowFontPixels));
    CreateColumns();
    CreateSections();
    CreateControls();
    ShowCalcInput(calc::CalcInput{});
    CreateButtonPanel();
    CreateResultPane();
    SetTabOrder();
    WireHandlers();
    EstimateFiles = new EstimateFileActions(*this, Estimate);
    resize(ClientWidth, ClientHeight);
    move(WindowLeft, WindowTop);
    ScreenPlacement::FitWhenShown(this);
    AccessibleNames::NameInputs(this);
    // The columns take their places now, not only when the window shows.
    layout()->activate();
}

void TFormCalc::CreateColumns()
{
    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->SetPadding(LeftColumnPadding);
    ScrollBox1->setFixedWidth(LeftColumnWidth);

    ScrollBox2 = new TScrollBox(this);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->SetPadding(RightColumnPadding);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(ScrollBox1);
    columns->addWidget(ScrollBox2, 1);
}

void TFormCalc::CreateSections()
{
    for (const Section& row : Sections) {
        auto* section = new QGroupBox(QString::fromUtf8(row.caption), ScrollBox1->Content());
        section->setObjectName(QString::fromLatin1(row.name));
        section->resize(section->width(), row.height);
        ScrollBox1->AlignTop(section);
        this->*row.member = section;
    }
    Panel1 = new QWidget(ScrollBox1->Content());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->resize(Panel1->width(), ButtonPanelHeight);
    ScrollBox1->AlignTop(Panel1);
}

void TFormCalc::CreateControls()
{
    const auto parentNamed = [this](const char* name) {
        return findChild<QWidget*>(QString::fromLatin1(name));
    };
    for (const Label& row : Captions) {
        auto* label = new TLabel(parentNamed(row.parent));
        label->setObjectName(QString::fromLatin1(row.name));
        label->setText(QString::fromUtf8(row.caption));
        // A caption label is as wide as its caption.
        label->setGeometry(CaptionLeft, row.top, label->sizeHint().width(), CaptionHeight);
        this->*row.member = label;
    }
    for (const Label& row : Units) {
        auto* label = new TLabel(parentNamed(row.parent));
        label->setObjectName(QString::fromLatin1(row.name));
        label->setText(QString::fromUtf8(row.caption));
        label->setGeometry(UnitLeft, row.top, UnitWidth, CaptionHeight);
        this->*row.member = label;
    }
    for (const Edit& row : Edits) {
        auto* edit = new QLineEdit(parentNamed(row.parent));
        edit->setObjectName(QString::fromLatin1(row.name));
        edit->setGeometry(FieldLeft, row.top, FieldWidth, EditHeight);
        this->*row.member = edit;
    }
    for (const CheckBox& row : CheckBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(TotalAreaCaption), parentNamed(row.parent));
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(CaptionLeft, row.top, CheckBoxWidth, CheckBoxHeight);
        box->setToolTip(QString::fromUtf8(row.hint));
        this->*row.member = box;
    }
    for (const Count& row : Counts) {
        auto* count = new TCSpinEdit(parentNamed(row.parent));
        count->setObjectName(QString::fromLatin1(row.name));
        count->setGeometry(FieldLeft, CountTop, FieldWidth, CountHeight);
        count->SetMinValue(CountMin);
        count->SetMaxValue(CountMax);
        count->SetIncrement(1);
        this->*row.member = count;
    }
    for (const List& row : Lists) {
        auto* list = new QComboBox(parentNamed(row.parent));
        list->setObjectName(QString::fromLatin1(row.name));
        list->setGeometry(row.left, row.top, row.width, row.height);
        list->setMaxVisibleItems(ListVisibleItems);
        for (const char* item : row.items)
            list->addItem(QString::fromUtf8(item));
        this->*row.member = list;
    }
    FillSizeList(ComboBox_Window, calc::WindowPresets, calc::WindowPresetCaption);
    FillSizeList(ComboBox_Door, calc::DoorPresets, calc::DoorPresetCaption);
    Bevel1 = new QFrame(GroupBox6);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(CaptionLeft, 176, 284, 2);
}

void TFormCalc::CreateButtonPanel()
{
    ButtonCalc = new QPushButton(QStringLiteral("Расчитать"), Panel1);
    ButtonCalc->setObjectName(QStringLiteral("ButtonCalc"));
    ButtonCalc->setGeometry(10, 8, 75, 25);
    // The default button; a focused button takes Enter itself.
    ButtonCalc->setDefault(true);
    ButtonCalc->setAutoDefault(true);

    ButtonPrint = new QPushButton(QStringLiteral("Печать"), Panel1);
    ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
    ButtonPrint->setGeometry(95, 8, 75, 25);
    ButtonPrint->setAutoDefault(true);

    LabelSite = new TLabel(Panel1);
    LabelSite->setObjectName(QStringLiteral("LabelSite"));
    LabelSite->setText(services::SiteCaption());
    LabelSite->setFont(TahomaFont(WindowFontPixels));
    QPalette blue = LabelSite->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelSite->setPalette(blue);
    LabelSite->setCursor(Qt::PointingHandCursor);
    LabelSite->setGeometry(200, 13, LabelSite->sizeHint().width(), CaptionHeight);
}

void TFormCalc::CreateResultPane()
{
    RichEdit = new TRichEdit(ScrollBox2->Content());
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setFont(TahomaFont(PaneFontPixels));
    ScrollBox2->AlignClient(RichEdit);
    new ReportPaneMenu(*RichEdit, Estimate);
}

void TFormCalc::SetTabOrder()
{
    // Section by section; in the window and door sections the height field
    // comes before the width field, although the width field stands above.
    QWidget* const order[] = {
        Edit_b, Edit_a, Edit_h, CheckBox_S, Edit_S,
        ComboBox_Brick, Edit_BrickLong, Edit_BrickWidth, Edit_BrickHeight, Edit_BrickWeight,
        Edit_BrickPrice, ComboBox_WallThickness, ComboBox_SolutionThickness, ComboBox_Masonrymesh,
        CSpinEdit_FrontCount, Edit_FrontWidth, Edit_FrontLong, CheckBox_FrontS, Edit_FrontS,
        CSpinEdit_WindowCount, ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth,
        CheckBox_WindowS, Edit_WindowS,
        CSpinEdit_DoorCount, ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth, CheckBox_DoorS,
        Edit_DoorS,
        ButtonCalc, ButtonPrint,
        RichEdit,
    };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TFormCalc::WireHandlers()
{
    Wire(this, ButtonCalc, &QPushButton::clicked, &TFormCalc::ButtonCalcClick);
    Wire(this, ComboBox_Window, &QComboBox::currentIndexChanged, &TFormCalc::ComboBox_WindowChange);
    Wire(this, ComboBox_Door, &QComboBox::currentIndexChanged, &TFormCalc::ComboBox_DoorChange);
    Wire(this, ComboBox_Brick, &QComboBox::currentIndexChanged, &TFormCalc::ComboBox_BrickChange);
    Wire(this, CSpinEdit_FrontCount, &TCSpinEdit::Change, &TFormCalc::CSpinEdit_FrontCountChange);
    Wire(this, CSpinEdit_WindowCount, &TCSpinEdit::Change, &TFormCalc::CSpinEdit_WindowCountChange);
    Wire(this, CSpinEdit_DoorCount, &TCSpinEdit::Change, &TFormCalc::CSpinEdit_DoorCountChange);
    Wire(this, ButtonPrint, &QPushButton::clicked, &TFormCalc::ButtonPrintClick);
    Wire(this, LabelSite, &TLabel::Click, &TFormCalc::LabelSiteClick);
    // A check box's handler runs on every change of its check state.
    Wire(this, CheckBox_WindowS, &QCheckBox::toggled, &TFormCalc::CheckBox_WindowSClick);
    Wire(this, CheckBox_DoorS, &QCheckBox::toggled, &TFormCalc::CheckBox_DoorSClick);
    Wire(this, ComboBox_WallThickness, &QComboBox::currentIndexChanged,
         &TFormCalc::ComboBox_WallThicknessChange);
    Wire(this, CheckBox_FrontS, &QCheckBox::toggled, &TFormCalc::CheckBox_FrontSClick);
    Wire(this, CheckBox_S, &QCheckBox::toggled, &TFormCalc::CheckBox_SClick);
}

void TFormCalc::RebuildBlockList()
{
    // Selecting the first block from here runs no change handler; the
    // creation event fills the block fields.
    const QSignalBlocker quiet(ComboBox_Brick);
    ComboBox_Brick->clear();
    FillSizeList(ComboBox_Brick, calc::BlockCatalogue, calc::BlockCaption);
    ComboBox_Brick->setCurrentIndex(1);
}

void TFormCalc::SetStartHints()
{
    for (const StartHint& hint : StartHints)
        findChild<QWidget*>(QString::fromLatin1(hint.control))->setToolTip(QString::fromUtf8(hint.text));
}

// What the window does once built: the hints, the sections and fields in
// the state the window opens with, and the version in the caption.
void TFormCalc::FormCreate()
{
    SetStartHints();
    RunStartHandlers();
    setWindowTitle(windowTitle() + QString::fromUtf8(VersionSeparator)
                   + QString::fromLocal8Bit(services::ReadVersionText()));
}

void TFormCalc::RunStartHandlers()
{
    // Each handler runs once, in this order, so that enabled states, block
    // fields and section heights follow the controls' start values.
    for (auto handler : {&TFormCalc::CheckBox_WindowSClick, &TFormCalc::CheckBox_DoorSClick,
                         &TFormCalc::CheckBox_FrontSClick, &TFormCalc::CheckBox_SClick,
                         &TFormCalc::ComboBox_BrickChange, &TFormCalc::ComboBox_WallThicknessChange,
                         &TFormCalc::CSpinEdit_FrontCountChange, &TFormCalc::CSpinEdit_WindowCountChange,
                         &TFormCalc::CSpinEdit_DoorCountChange})
        (this->*handler)(this);
    ScrollBox1->Realign();
}

void TFormCalc::ShowStartValues()
{
    RebuildBlockList();
    const QSignalBlocker quietWindows(ComboBox_Window);
    const QSignalBlocker quietDoors(ComboBox_Door);
    ComboBox_Window->setCurrentIndex(0);
    ComboBox_Door->setCurrentIndex(0);
    ShowCalcInput(calc::CalcInput{});
    RunStartHandlers();
    RichEdit->Clear();
    Estimate.KeepReport(std::nullopt);
}

void TFormCalc::ShowEstimate(const calc::CalcInput& input)
{
    ShowStartValues();
    ShowCalcInput(input);
    SelectPresetItemsShown();
    ButtonCalcClick(this);
}

// Quietly: the fields already hold the sizes.
void TFormCalc::SelectPresetItemsShown()
{
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    const auto opening = [&](QLineEdit* width, QLineEdit* height) {
        return [&text, width, height](const calc::OpeningPreset& preset) {
            return text(width) == preset.width && text(height) == preset.height;
        };
    };
    const auto block = [&](const calc::BlockCatalogueEntry& entry) {
        return text(Edit_BrickLong) == entry.length && text(Edit_BrickWidth) == entry.width
            && text(Edit_BrickHeight) == entry.height && text(Edit_BrickWeight) == entry.weight
            && text(Edit_BrickPrice) == entry.price;
    };
    SelectItemShown(ComboBox_Brick, calc::BlockCatalogue, block);
    SelectItemShown(ComboBox_Window, calc::WindowPresets, opening(Edit_WindowWidth, Edit_WindowHeight));
    SelectItemShown(ComboBox_Door, calc::DoorPresets, opening(Edit_DoorWidth, Edit_DoorHeight));
}

calc::CalcInput TFormCalc::ReadEstimate()
{
    for (TCSpinEdit* count : {CSpinEdit_FrontCount, CSpinEdit_WindowCount, CSpinEdit_DoorCount})
        count->ClampToRange();
    return ReadCalcInput();
}

void TFormCalc::ButtonCalcClick(QObject* /*Sender*/)
{
    const calc::CalcInput input = ReadCalcInput();
    Estimate.KeepInput(input);
    RichEdit->Clear();
    Estimate.KeepReport(std::nullopt);
    RichEditLines pane(*RichEdit);
    calc::CalculateReport(input, pane);
    // Reached only when no fault ended the report.
    Estimate.KeepReport(calc::CompleteReport{pane.Lines(), input});
}

void TFormCalc::ShowCalcInput(const calc::CalcInput& input)
{
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(field.controlName));
        std::visit([&](auto member) { ShowValue(control, input.*member); }, field.member);
    }
}

calc::CalcInput TFormCalc::ReadCalcInput()
{
    // Field by field in the table's order: reading a count may put "0" back
    // into its field, which runs the count's handler before the next field.
    calc::CalcInput input;
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(field.controlName));
        calc::SetField(
            input, field, [control] { return TextOf(control); },
            [control] { return CheckStateOf(control); }, [control] { return WholeNumberOf(control); });
    }
    return input;
}

void TFormCalc::ComboBox_WindowChange(QObject* /*Sender*/)
{
    if (const calc::OpeningPreset* preset = EntryForItem(calc::WindowPresets, ComboBox_Window->currentIndex())) {
        Edit_WindowWidth->setText(QString::fromUtf8(preset->width));
        Edit_WindowHeight->setText(QString::fromUtf8(preset->height));
    }
}

void TFormCalc::ComboBox_DoorChange(QObject* /*Sender*/)
{
    if (const calc::OpeningPreset* preset = EntryForItem(calc::DoorPresets, ComboBox_Door->currentIndex())) {
        Edit_DoorHeight->setText(QString::fromUtf8(preset->height));
        Edit_DoorWidth->setText(QString::fromUtf8(preset->width));
    }
}

void TFormCalc::ComboBox_BrickChange(QObject* /*Sender*/)
{
    if (const calc::BlockCatalogueEntry* block = EntryForItem(calc::BlockCatalogue, ComboBox_Brick->currentIndex())) {
        Edit_BrickLong->setText(QString::fromUtf8(block->length));
        Edit_BrickWidth->setText(QString::fromUtf8(block->width));
        Edit_BrickHeight->setText(QString::fromUtf8(block->height));
        Edit_BrickWeight->setText(QString::fromUtf8(block->weight));
        Edit_BrickPrice->setText(QString::fromUtf8(block->price));
    }
}

void TFormCalc::CSpinEdit_FrontCountChange(QObject* /*Sender*/)
{
    OpenSectionByCount(GroupBox_Front, CSpinEdit_FrontCount, FrontOpenHeight,
                       {Edit_FrontWidth, Edit_FrontLong, CheckBox_FrontS});
}

void TFormCalc::CSpinEdit_WindowCountChange(QObject* /*Sender*/)
{
    OpenSectionByCount(GroupBox_Window, CSpinEdit_WindowCount, WindowOpenHeight,
                       {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth, CheckBox_WindowS});
}

void TFormCalc::CSpinEdit_DoorCountChange(QObject* /*Sender*/)
{
    OpenSectionByCount(GroupBox_Door, CSpinEdit_DoorCount, DoorOpenHeight,
                       {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth, CheckBox_DoorS});
}

void TFormCalc::ButtonPrintClick(QObject* /*Sender*/)
{
    services::Printing().PrintDocument(*RichEdit->document(), QString::fromUtf8(services::ReportDocumentName));
}

void TFormCalc::LabelSiteClick(QObject* /*Sender*/)
{
    services::OpenSiteLink(services::ReadVersionText(), this);
}

void TFormCalc::CheckBox_WindowSClick(QObject* /*Sender*/)
{
    EnableForTotal(CheckBox_WindowS, Edit_WindowS,
                   {CSpinEdit_WindowCount, ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth});
}

void TFormCalc::CheckBox_DoorSClick(QObject* /*Sender*/)
{
    EnableForTotal(CheckBox_DoorS, Edit_DoorS,
                   {CSpinEdit_DoorCount, ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth});
}

void TFormCalc::ComboBox_WallThicknessChange(QObject* /*Sender*/)
{
    // The wall thickness matters only to the calculation.
}

void TFormCalc::CheckBox_FrontSClick(QObject* /*Sender*/)
{
    EnableForTotal(CheckBox_FrontS, Edit_FrontS, {CSpinEdit_FrontCount, Edit_FrontWidth, Edit_FrontLong});
}

void TFormCalc::CheckBox_SClick(QObject* /*Sender*/)
{
    EnableForTotal(CheckBox_S, Edit_S, {Edit_b, Edit_a, Edit_h});
}

void TFormCalc::keyPressEvent(QKeyEvent* event)
{
    // Enter that the focused control does not take runs the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ButtonCalc->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormCalc::OpenSectionByCount(QGroupBox* section, TCSpinEdit* count, int openHeight,
                                   std::initializer_list<QWidget*> sectionControls)
{
    // Reading an unreadable count puts "0" back, which runs this handler
    // once more, nested; both runs end with the section closed.
    const bool open = count->Value() != 0;
    section->resize(section->width(), open ? openHeight : ClosedSectionHeight);
    for (QWidget* control : sectionControls)
        control->setEnabled(open);
    ScrollBox1->Realign();
}

void TFormCalc::EnableForTotal(const QCheckBox* box, QWidget* totalField,
                               std::initializer_list<QWidget*> sizeControls)
{
    const bool total = box->isChecked();
    totalField->setEnabled(total);
    for (QWidget* control : sizeControls)
        control->setEnabled(!total);
}
