#include "TFormCalc.h"

#include "AccessibleNames.h"
#include "EstimateFileActions.h"
#include "ExceptionDisplay.h"
#include "FormCalcLayout.h"
#include "HouseWindow.h"
#include "ReportPaneMenu.h"
#include "RichEditLines.h"
#include "ScreenPlacement.h"
#include "TCSpinEdit.h"
#include "TLabel.h"
#include "TRichEdit.h"
#include "TScrollBox.h"

#include "calc/BlockCatalogue.h"
#include "calc/CalcInputFields.h"
#include "calc/FormDescription.h"
#include "calc/Calculation.h"
#include "services/ReportPrinting.h"
#include "services/SiteLink.h"
#include "services/VersionText.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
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
#include <functional>
#include <string>
#include <variant>

namespace {

using namespace FormCalcLayout;
using Layout = Places<TFormCalc>;
template <class Control>
using Place = Layout::Place<Control>;
template <class Control>
using Box = Layout::Box<Control>;
using SectionPlace = Layout::SectionPlace;

constexpr const char* LayoutCaption = "Калькулятор газобетонных блоков";
constexpr const char* VersionSeparator = ". Версия ";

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

// A size list's items: item 0 ("Свои размеры"), then every ready-made size.
void FillSizeList(QComboBox* list, const calc::SizeList& sizes)
{
    list->addItem(QString::fromUtf8(calc::OwnSizesItem));
    for (const calc::SizeItem& item : sizes.items)
        list->addItem(QString::fromStdString(item.caption));
}

// The controls of the form, kind by kind, each created where the window's
// layout places it and kept in its member.
QWidget* SectionOf(TFormCalc& form, const calc::FormRow& row)
{
    return form.*PlaceOf(Layout::Sections, row.section).member;
}

void SetHint(QWidget* control, const calc::FormRow& row)
{
    if (*row.hint != '\0')
        control->setToolTip(QString::fromUtf8(row.hint));
}

void CreateCaption(TFormCalc& form, const calc::FormRow& row)
{
    if (row.kind == calc::FormFieldKind::TotalArea || row.kind == calc::FormFieldKind::Separator)
        return;
    const Place<TLabel>& place = PlaceOf(Layout::Captions, row.caption.name);
    auto* label = new TLabel(SectionOf(form, row));
    label->setObjectName(QString::fromLatin1(place.name));
    label->setText(QString::fromUtf8(row.caption.text));
    // A caption label is as wide as its caption.
    label->setGeometry(CaptionLeft, place.top, label->sizeHint().width(), CaptionHeight);
    form.*place.member = label;
}

void CreateUnit(TFormCalc& form, const calc::FormRow& row)
{
    if (row.unit.name == nullptr)
        return;
    const Place<TLabel>& place = PlaceOf(Layout::Units, row.unit.name);
    auto* label = new TLabel(SectionOf(form, row));
    label->setObjectName(QString::fromLatin1(place.name));
    label->setText(QString::fromUtf8(row.unit.text));
    label->setGeometry(UnitLeft, place.top, UnitWidth, CaptionHeight);
    form.*place.member = label;
}

void CreateEdit(TFormCalc& form, const calc::FormRow& row)
{
    if (row.kind != calc::FormFieldKind::Number && row.kind != calc::FormFieldKind::TotalArea)
        return;
    const Place<QLineEdit>& place = PlaceOf(Layout::Edits, row.field);
    auto* edit = new QLineEdit(SectionOf(form, row));
    edit->setObjectName(QString::fromLatin1(place.name));
    edit->setGeometry(FieldLeft, place.top, FieldWidth, EditHeight);
    if (row.kind == calc::FormFieldKind::Number)
        SetHint(edit, row);
    form.*place.member = edit;
}

void CreateCheckBox(TFormCalc& form, const calc::FormRow& row)
{
    if (row.kind != calc::FormFieldKind::TotalArea)
        return;
    const Place<QCheckBox>& place = PlaceOf(Layout::CheckBoxes, row.caption.name);
    auto* box = new QCheckBox(QString::fromUtf8(row.caption.text), SectionOf(form, row));
    box->setObjectName(QString::fromLatin1(place.name));
    box->setGeometry(CaptionLeft, place.top, CheckBoxWidth, CheckBoxHeight);
    box->setToolTip(QString::fromUtf8(row.hint));
    form.*place.member = box;
}

void CreateCount(TFormCalc& form, const calc::FormRow& row)
{
    if (row.kind != calc::FormFieldKind::Count)
        return;
    const Place<TCSpinEdit>& place = PlaceOf(Layout::Counts, row.field);
    auto* count = new TCSpinEdit(SectionOf(form, row));
    count->setObjectName(QString::fromLatin1(place.name));
    count->setGeometry(FieldLeft, place.top, FieldWidth, CountHeight);
    count->SetMinValue(calc::CountMin);
    count->SetMaxValue(calc::CountMax);
    count->SetIncrement(1);
    SetHint(count, row);
    form.*place.member = count;
}

void CreateList(TFormCalc& form, const calc::FormRow& row)
{
    if (row.kind != calc::FormFieldKind::List && row.kind != calc::FormFieldKind::SizeList)
        return;
    const Box<QComboBox>& place = PlaceOf(Layout::Lists, row.field);
    auto* list = new QComboBox(SectionOf(form, row));
    list->setObjectName(QString::fromLatin1(place.name));
    list->setGeometry(place.left, place.top, place.width, place.height);
    list->setMaxVisibleItems(ListVisibleItems);
    for (const char* item : row.items)
        list->addItem(QString::fromUtf8(item));
    if (const calc::SizeList* sizes = calc::SizeListOf(row.field))
        FillSizeList(list, *sizes);
    SetHint(list, row);
    form.*place.member = list;
}

void CreateSeparator(TFormCalc& form, const calc::FormRow& row)
{
    if (row.kind != calc::FormFieldKind::Separator)
        return;
    const Box<QFrame>& place = PlaceOf(Layout::Separators, row.field);
    auto* line = new QFrame(SectionOf(form, row));
    line->setObjectName(QString::fromLatin1(place.name));
    line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    line->setGeometry(place.left, place.top, place.width, place.height);
    form.*place.member = line;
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

// Connects a control's event to the form's rules for that control.
template <class Control, class Signal>
void WireRules(TFormCalc* form, Control* control, Signal signal)
{
    const std::string name = control->objectName().toStdString();
    QObject::connect(control, signal, form, [form, name] {
        ExceptionDisplay::Guard([&] { form->ApplyRulesOf(name.c_str()); });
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

TFormCalc::~TFormCalc()
{
    delete house_;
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
    CreateHouseAction();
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
    for (const calc::FormSection& described : calc::FormSections) {
        const SectionPlace& place = PlaceOf(Layout::Sections, described.name);
        auto* section = new QGroupBox(QString::fromUtf8(described.caption), ScrollBox1->Content());
        section->setObjectName(QString::fromLatin1(place.name));
        section->resize(section->width(), place.height);
        ScrollBox1->AlignTop(section);
        this->*place.member = section;
    }
    Panel1 = new QWidget(ScrollBox1->Content());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->resize(Panel1->width(), ButtonPanelHeight);
    ScrollBox1->AlignTop(Panel1);
}

void TFormCalc::CreateControls()
{
    // Kind by kind, each in the form's row order: the sections' children
    // stand in this order, which is also the order in which they reach the
    // focus chain and the accessibility tree.
    for (const auto create : {CreateCaption, CreateUnit, CreateEdit, CreateCheckBox, CreateCount, CreateList,
                              CreateSeparator})
        for (const calc::FormRow& row : calc::FormRows)
            create(*this, row);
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
    auto* menu = new ReportPaneMenu(*RichEdit, Estimate);
    connect(menu, &ReportPaneMenu::SettingsDialogClosed, this, [this] {
        if (house_ != nullptr)
            house_->Refresh();
    });
    connect(menu, &ReportPaneMenu::ShareLinkRequested, this,
            [this] { ExceptionDisplay::Guard([this] { EstimateFiles->ShareLink(); }); });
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
    Wire(this, ButtonPrint, &QPushButton::clicked, &TFormCalc::ButtonPrintClick);
    Wire(this, LabelSite, &TLabel::Click, &TFormCalc::LabelSiteClick);
    // The form's rules: a size list's on a change of its item, a count's on
    // every change of its text, a check box's on every change of its check
    // state.
    for (const calc::SizeList& sizes : calc::FormSizeLists())
        WireRules(this, findChild<QComboBox*>(QString::fromLatin1(sizes.list)), &QComboBox::currentIndexChanged);
    for (const calc::CountRule& rule : calc::CountRules)
        WireRules(this, findChild<TCSpinEdit*>(QString::fromLatin1(rule.count)), &TCSpinEdit::Change);
    for (const calc::TotalAreaRule& rule : calc::TotalAreaRules)
        WireRules(this, findChild<QCheckBox*>(QString::fromLatin1(rule.box)), &QCheckBox::toggled);
}

void TFormCalc::RebuildBlockList()
{
    // Selecting the first block from here runs no change handler; the
    // creation event fills the block fields.
    const QSignalBlocker quiet(ComboBox_Brick);
    ComboBox_Brick->clear();
    FillSizeList(ComboBox_Brick, *calc::SizeListOf("ComboBox_Brick"));
    ComboBox_Brick->setCurrentIndex(1);
}

// What the window does once built: the sections and fields in the state the
// window opens with, and the version in the caption.
void TFormCalc::FormCreate()
{
    RunStartHandlers();
    setWindowTitle(windowTitle() + QString::fromUtf8(VersionSeparator)
                   + QString::fromLocal8Bit(services::ReadVersionText()));
}

void TFormCalc::RunStartHandlers()
{
    for (const char* control : calc::StartRules)
        ApplyRulesOf(control);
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
    const auto textOf = [this](const char* field) {
        return findChild<QLineEdit*>(QString::fromLatin1(field))->text().toStdString();
    };
    for (const calc::SizeList& sizes : calc::FormSizeLists()) {
        auto* list = findChild<QComboBox*>(QString::fromLatin1(sizes.list));
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(static_cast<int>(calc::ShownSizeItem(sizes, textOf)));
    }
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
    if (house_ != nullptr)
        house_->Refresh();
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

void TFormCalc::ButtonPrintClick(QObject* /*Sender*/)
{
    services::Printing().PrintDocument(*RichEdit->document(), QString::fromUtf8(services::ReportDocumentName));
}

void TFormCalc::LabelSiteClick(QObject* /*Sender*/)
{
    services::OpenSiteLink(services::ReadVersionText(), this);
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

void TFormCalc::closeEvent(QCloseEvent* event)
{
    bool settled = false;
    ExceptionDisplay::Guard([this, &settled] { settled = EstimateFiles->ChangesSettled(); });
    if (!settled) {
        event->ignore();
        return;
    }
    if (house_ != nullptr)
        house_->close();
    QWidget::closeEvent(event);
}

void TFormCalc::CreateHouseAction()
{
    auto* action = new QAction(QString::fromUtf8("Дом…"), this);
    action->setObjectName(QStringLiteral("ShowHouse"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this] { ExceptionDisplay::Guard([this] { ShowHouse(); }); });
    addAction(action);
    EstimateFiles->AddMenuAction(action);
    connect(EstimateFiles, &EstimateFileActions::EstimateReplaced, this, &TFormCalc::EstimateReplaced);
}

HouseWindow& TFormCalc::ShowHouse()
{
    if (house_ == nullptr) {
        house_ = new HouseWindow(Estimate, [this] { return ReadEstimate(); });
        connect(house_, &HouseWindow::ShownGroupEdited, this, [this] { ShowShownGroup(); });
        house_->PlaceBeside(*this);
        // Saving, opening and starting anew from the house's window too.
        house_->addActions(EstimateFiles->Actions());
    }
    house_->show();
    house_->raise();
    house_->activateWindow();
    return *house_;
}

void TFormCalc::EstimateReplaced()
{
    if (house_ != nullptr)
        house_->Reload();
    if (Estimate.Contents().groups.size() > 1)
        ShowHouse();
}

// The shown group's inputs in the controls, its old report gone from the
// pane, as "Новый расчёт" leaves it; "Расчитать" forms it again.
void TFormCalc::ShowShownGroup()
{
    ShowStartValues();
    ShowCalcInput(Estimate.ShownGroup().input);
    SelectPresetItemsShown();
}

void TFormCalc::ApplyRulesOf(const char* control)
{
    const std::string_view name = control;
    if (const calc::SizeList* sizes = calc::SizeListOf(name))
        FillFromSizeItem(*sizes);
    for (const calc::CountRule& rule : calc::CountRules)
        if (name == rule.count)
            OpenSectionByCount(rule);
    for (const calc::TotalAreaRule& rule : calc::TotalAreaRules)
        if (name == rule.box)
            EnableForTotal(rule);
}

QWidget* TFormCalc::Control(const char* name) const
{
    return findChild<QWidget*>(QString::fromLatin1(name));
}

void TFormCalc::FillFromSizeItem(const calc::SizeList& sizes)
{
    const int item = qobject_cast<QComboBox*>(Control(sizes.list))->currentIndex();
    if (item < 1 || item > static_cast<int>(sizes.items.size()))
        return;
    const calc::SizeItem& picked = sizes.items[static_cast<std::size_t>(item - 1)];
    for (std::size_t i = 0; i < sizes.fields.size(); ++i)
        qobject_cast<QLineEdit*>(Control(sizes.fields[i]))->setText(QString::fromStdString(picked.texts[i]));
}

void TFormCalc::OpenSectionByCount(const calc::CountRule& rule)
{
    // Reading an unreadable count puts "0" back, which runs this rule once
    // more, nested; both runs end with the section closed.
    const bool open = qobject_cast<TCSpinEdit*>(Control(rule.count))->Value() != 0;
    QWidget* section = Control(rule.section);
    section->resize(section->width(), open ? PlaceOf(Layout::Sections, rule.section).openHeight : ClosedSectionHeight);
    for (const char* control : rule.enables)
        Control(control)->setEnabled(open);
    ScrollBox1->Realign();
}

void TFormCalc::EnableForTotal(const calc::TotalAreaRule& rule)
{
    const bool total = qobject_cast<QCheckBox*>(Control(rule.box))->isChecked();
    Control(rule.total)->setEnabled(total);
    for (const char* control : rule.sizes)
        Control(control)->setEnabled(!total);
}
