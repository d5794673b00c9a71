/*
 * Builds input controls from calc's form tables and moves one wall group's values into them and
 * back out. The constructor makes and watches the controls but puts no group in them, so
 * ShowGroup() has to run before Group() is read. ShowGroup() keeps the group in shown_, fills the
 * controls and applies the enabling rules; Group() starts from that copy and overwrites what the
 * controls hold. Changes of the watched controls go through ApplyRules() and then Edited(). While
 * showing_ is set they still apply the rules but emit nothing, so filling the controls is not
 * taken for typing.
 */
#include "GroupEditor.h"

#include "calc/CalcInputFields.h"
#include "calc/FormDescription.h"
#include "calc/InputChoices.h"
#include "calc/WallGroupFields.h"
#include "estimate/WallGroupsArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <variant>

namespace {

// Why the kind of the group the main window shows cannot change.
constexpr const char* KindLockedHint = "Группу показывает главное окно: ее вид не меняется.";

// A list's index is also the index into its table: the lists are filled in table order, and
// ShowGroup() and Group() convert by position in both directions.
constexpr const auto& KindItems = calc::WallGroupKindCaptions;
constexpr const auto& ShapeItems = calc::GableShapeNames;

// The main window's building inputs, which a walls group replaces by its
// length and height.
constexpr const char* OutlineSection = "GroupBox1";
constexpr const char* GableSection = "GroupBox_Front";

// The view's length is passed on, so the text need not end in a null character.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A group's size as its row shows it: its caption and unit.
QString CaptionOf(const calc::WallGroupText& text) { return Text(text.caption) + QStringLiteral(", ") + Text(text.unit); }

QLineEdit* NumberField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// A control's value as calc::CalcInput holds it, and the reverse, by kind.
std::string TextOf(const QWidget* control)
{
    // What is not an edit has to be a combo box, because the result of the second cast is used
    // unchecked.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    return qobject_cast<const QComboBox*>(control)->currentText().toStdString();
}

std::int32_t WholeNumberOf(const QWidget* control)
{
    // A count gives its number, a list the zero-based position of its item: a list standing on its
    // third item gives 2.
    if (const auto* count = qobject_cast<const QSpinBox*>(control))
        return count->value();
    return qobject_cast<const QComboBox*>(control)->currentIndex();
}

void ShowValue(QWidget* control, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // setText() moves the cursor to the end and clears the selection and the field's undo
        // history, so an equal text is left alone.
        if (edit->text() != shown)
            edit->setText(shown);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // A text the list does not have gives -1, which leaves no item selected.
        list->setCurrentIndex(list->findText(shown));
    }
}

// The overloads are told apart by the type of the input's member, which the visit in ShowInput()
// passes on.
void ShowValue(QWidget* control, bool checked) { qobject_cast<QCheckBox*>(control)->setChecked(checked); }

void ShowValue(QWidget* control, std::int32_t value)
{
    if (auto* count = qobject_cast<QSpinBox*>(control))
        count->setValue(value);
    else
        qobject_cast<QComboBox*>(control)->setCurrentIndex(value);
}

// The screen reader's name of a row's field: its caption and unit.
QString AccessibleNameOf(const calc::FormRow& row)
{
    QString name = Text(row.caption.text);
    // A null unit name marks a row without a unit; it is called by its caption alone.
    if (row.unit.name != nullptr)
        name += QStringLiteral(", ") + Text(row.unit.text);
    return name;
}

} // namespace

std::optional<QString> GroupEditor::NameProblem(const QString& name, const NameTaken& taken)
{
    // Counted in code points, not in QString's UTF-16 units: a character outside the basic plane
    // takes two units but counts as one here.
    const auto characters = static_cast<std::size_t>(name.toUcs4().size());
    if (characters < 1 || characters > estimate::MaxGroupNameCharacters)
        return Text(calc::GroupNameLengthFault)
            .replace(QStringLiteral("{}"), QString::number(estimate::MaxGroupNameCharacters));
    // Asked only once the length fits, so an empty name is reported by its length.
    if (taken(name.toStdString()))
        return Text(calc::GroupNameTakenFault).replace(QStringLiteral("{}"), name);
    return std::nullopt;
}

QString GroupEditor::KindText(calc::WallGroupKind kind)
{
    // The kind must be in the table, since the found item is used without a check for the end.
    const auto item = std::find_if(KindItems.begin(), KindItems.end(),
                                   [kind](const calc::WallGroupKindCaption& candidate) { return candidate.kind == kind; });
    return Text(item->caption);
}

GroupEditor::GroupEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupEditor"));
    auto* column = new QVBoxLayout(this);
    // Kept as a member because ApplyRules() shows and hides single rows of this layout. The
    // controls are made in the order they stand, top to bottom; HouseWindow::SetTabOrder() takes
    // the order they were made as the Tab order.
    groupRows_ = new QFormLayout;
    column->addLayout(groupRows_);
    CreateGroupRows(*groupRows_);
    auto* sections = new QFormLayout;
    column->addLayout(sections);
    CreateSections(*sections);
    column->addStretch(1);
}

void GroupEditor::CreateGroupRows(QFormLayout& rows)
{
    NameField = NumberField(this, "GroupName");
    NameField->setAccessibleName(Text(calc::GroupNameCaption));
    rows.addRow(Text(calc::GroupNameCaption), NameField);
    NameMessage = new QLabel(this);
    NameMessage->setObjectName(QStringLiteral("GroupNameMessage"));
    NameMessage->setStyleSheet(QStringLiteral("color: #b00000"));
    NameMessage->setWordWrap(true);
    // The message takes a row of its own and stays hidden until CheckName() finds a problem.
    NameMessage->hide();
    rows.addRow(NameMessage);

    FloorField = new QSpinBox(this);
    FloorField->setObjectName(QStringLiteral("GroupFloor"));
    FloorField->setRange(estimate::LowestFloor, estimate::HighestFloor);
    FloorField->setAccessibleName(Text(calc::GroupFloorCaption));
    rows.addRow(Text(calc::GroupFloorCaption), FloorField);

    KindList = new QComboBox(this);
    KindList->setObjectName(QStringLiteral("GroupKind"));
    // The items go in before the signal is connected: the first one added changes the current
    // index, and ApplyRules() would then run before the sections it reads exist.
    for (const calc::WallGroupKindCaption& item : KindItems)
        KindList->addItem(Text(item.caption));
    KindList->setAccessibleName(Text(calc::GroupKindCaption));
    rows.addRow(Text(calc::GroupKindCaption), KindList);

    // Entry 0 of WallsTexts names the length and entry 1 the height.
    wallLength_ = NumberField(this, "WallLength");
    wallLength_->setAccessibleName(CaptionOf(calc::WallsTexts[0]));
    rows.addRow(CaptionOf(calc::WallsTexts[0]), wallLength_);
    wallHeight_ = NumberField(this, "WallHeight");
    wallHeight_->setAccessibleName(CaptionOf(calc::WallsTexts[1]));
    rows.addRow(CaptionOf(calc::WallsTexts[1]), wallHeight_);

    ringBeam_ = new QCheckBox(Text(calc::RingBeamCaption), this);
    ringBeam_->setObjectName(QStringLiteral("RingBeam"));
    rows.addRow(ringBeam_);

    // editingFinished also comes when Return is pressed or the focus leaves an untouched field, so
    // only a name that differs from the shown one is an edit.
    connect(NameField, &QLineEdit::editingFinished, this, [this] {
        if (!showing_ && NameField->text().toStdString() != shown_.name)
            emit Edited();
    });
    connect(FloorField, &QSpinBox::valueChanged, this, [this] {
        if (!showing_)
            emit Edited();
    });
    // The rules follow the kind even while a group is being shown; only the signal is held back.
    connect(KindList, &QComboBox::currentIndexChanged, this, [this] {
        ApplyRules();
        if (!showing_)
            emit Edited();
    });
    WatchField(wallLength_);
    WatchField(wallHeight_);
    WatchField(ringBeam_);
}

// Every section of the main window's form, its rows as the form describes
// them; the gable section also holds the gables' shape and its sizes.
void GroupEditor::CreateSections(QFormLayout& rows)
{
    for (const calc::FormSection& section : calc::FormSections) {
        auto* box = new QGroupBox(Text(section.caption), this);
        box->setObjectName(QString::fromLatin1(section.name));
        auto* boxRows = new QFormLayout(box);
        for (const calc::FormRow& row : calc::FormRows) {
            // Compared as a string view because comparing two char pointers would compare
            // addresses. A separator has no field to make.
            if (std::string_view(row.section) != section.name || row.kind == calc::FormFieldKind::Separator)
                continue;
            // A total-area box comes before its field, as it stands.
            QCheckBox* check = nullptr;
            if (row.kind == calc::FormFieldKind::TotalArea) {
                check = new QCheckBox(Text(row.caption.text), box);
                check->setObjectName(QString::fromLatin1(row.caption.name));
                check->setAccessibleName(Text(row.caption.text) + QStringLiteral(": ") + Text(section.caption));
                WatchField(check);
            }
            QWidget* field = CreateField(row, box);
            if (check != nullptr) {
                boxRows->addRow(check, field);
                field->setAccessibleName(Text(section.caption) + QStringLiteral(", ") + Text(row.unit.text));
            } else {
                boxRows->addRow(AccessibleNameOf(row), field);
                field->setAccessibleName(AccessibleNameOf(row));
            }
            field->setAccessibleDescription(Text(section.caption));
            // An empty hint means none, so the pointer itself must not be null.
            if (*row.hint != '\0')
                field->setToolTip(Text(row.hint));
        }
        // ApplyRules() uses outlineSection_ without a check, so one section of the form has to
        // carry this name.
        if (std::string_view(section.name) == OutlineSection)
            outlineSection_ = box;
        // Called while this section is being built, after its own rows, so the shape rows land
        // below them. The gable controls exist only through this call, and ApplyRules() needs
        // them.
        if (std::string_view(section.name) == GableSection)
            AddGableShapeRows(*boxRows, box);
        rows.addRow(box);
    }
}

// Below the gables' own rows, in the order they are typed: the shape, then
// the sizes that only some shapes have.
void GroupEditor::AddGableShapeRows(QFormLayout& rows, QWidget* section)
{
    gableShape_ = new QComboBox(section);
    gableShape_->setObjectName(QStringLiteral("GableShape"));
    // Filled before WatchField() connects the list, for the same reason as the list of kinds.
    for (const calc::GableShapeName& item : ShapeItems)
        gableShape_->addItem(Text(item.caption));
    gableShape_->setAccessibleName(Text(calc::GableShapeCaption));
    gableTopWidth_ = NumberField(section, "GableTopWidth");
    // Entry 0 of GableTexts names the top width and entry 1 the break height.
    gableTopWidth_->setAccessibleName(CaptionOf(calc::GableTexts[0]));
    gableBreakHeight_ = NumberField(section, "GableBreakHeight");
    gableBreakHeight_->setAccessibleName(CaptionOf(calc::GableTexts[1]));
    rows.addRow(Text(calc::GableShapeCaption), gableShape_);
    rows.addRow(CaptionOf(calc::GableTexts[0]), gableTopWidth_);
    rows.addRow(CaptionOf(calc::GableTexts[1]), gableBreakHeight_);
    WatchField(gableShape_);
    WatchField(gableTopWidth_);
    WatchField(gableBreakHeight_);
}

QWidget* GroupEditor::CreateField(const calc::FormRow& row, QWidget* section)
{
    QWidget* field = nullptr;
    switch (row.kind) {
    case calc::FormFieldKind::Count: {
        auto* count = new QSpinBox(section);
        count->setRange(calc::CountMin, calc::CountMax);
        field = count;
        break;
    }
    case calc::FormFieldKind::List: {
        auto* list = new QComboBox(section);
        for (const char* item : row.items)
            list->addItem(Text(item));
        field = list;
        break;
    }
    case calc::FormFieldKind::SizeList: {
        auto* list = new QComboBox(section);
        // Item 0 stands for the user's own sizes, so every ready-made size sits one place later in
        // the list than in the table.
        list->addItem(Text(calc::OwnSizesItem));
        for (const calc::SizeItem& item : calc::SizeListOf(row.field)->items)
            list->addItem(QString::fromStdString(item.caption));
        // The handler keeps this pointer, so the table's string has to live as long as the editor.
        const char* listName = row.field;
        // activated comes only from the user, and also when the same item is picked again.
        // Selecting an item from code, as SelectShownSizeItems() does, therefore writes nothing
        // into the fields.
        connect(list, &QComboBox::activated, this, [this, listName] { FillFromSizeItem(listName); });
        field = list;
        break;
    }
    default:
        field = new QLineEdit(section);
        break;
    }
    field->setObjectName(QString::fromLatin1(row.field));
    // A size list is no input of its own: its pick is reported by FillFromSizeItem(), and watching
    // it too would report the pick twice.
    if (row.kind != calc::FormFieldKind::SizeList)
        WatchField(field);
    return field;
}

// A finished change of a field is an edit; a count, a list or a box also
// changes which rows are enabled.
void GroupEditor::WatchField(QWidget* field)
{
    // The rules come first, so that whoever handles Edited() finds the rows already switched.
    const auto edited = [this] {
        ApplyRules();
        if (!showing_)
            emit Edited();
    };
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, edited] {
            // editingFinished also fires without a change; the modified mark is set by typing and
            // cleared by setText(). It is cleared before the edit is reported, so leaving the
            // field after Return does not report the same typing again.
            if (edit->isModified()) {
                edit->setModified(false);
                edited();
            }
        });
    else if (auto* box = qobject_cast<QCheckBox*>(field))
        connect(box, &QCheckBox::toggled, this, edited);
    else if (auto* list = qobject_cast<QComboBox*>(field))
        connect(list, &QComboBox::currentIndexChanged, this, edited);
    else if (auto* count = qobject_cast<QSpinBox*>(field))
        connect(count, &QSpinBox::valueChanged, this, edited);
}

// Picking a ready-made size writes its texts into the list's fields; the
// user's own sizes write nothing.
void GroupEditor::FillFromSizeItem(const char* listName)
{
    const calc::SizeList& sizes = *calc::SizeListOf(listName);
    const int item = qobject_cast<QComboBox*>(Control(listName))->currentIndex();
    // Covers both the own sizes at 0 and an empty selection at -1, and keeps the subtraction below
    // from going under zero.
    if (item <= 0)
        return;
    // List item 3, for example, is items[2], because item 0 is not in the table.
    const calc::SizeItem& chosen = sizes.items[static_cast<std::size_t>(item - 1)];
    // The texts of a size stand in the order of the list's fields: texts[i] belongs to fields[i].
    for (std::size_t i = 0; i < sizes.fields.size(); ++i)
        qobject_cast<QLineEdit*>(Control(sizes.fields[i]))->setText(QString::fromStdString(chosen.texts[i]));
    // setText() fires no editingFinished and leaves the fields unmodified, so this one signal
    // makes the whole pick a single edit.
    if (!showing_)
        emit Edited();
}

// The form's rules as the main window applies them, and the group's own:
// a walls group has its length and height instead of the building's
// outline and no ring beam; the gables' top and break sizes count for the
// shapes that have them.
void GroupEditor::ApplyRules()
{
    // A row is on unless a count of 0 closes it or a total-area box stands
    // for it; a total field is on while its box is on and ticked.
    std::map<std::string_view, bool> enabled;
    // The count rules have to come before the area rules, which look up in the map what a count
    // has already closed.
    for (const calc::CountRule& rule : calc::CountRules) {
        const bool counted = qobject_cast<QSpinBox*>(Control(rule.count))->value() != 0;
        for (const char* row : rule.enables)
            enabled[row] = counted;
    }
    // A row that no rule has mentioned is on.
    const auto on = [&enabled](const char* name) {
        const auto found = enabled.find(name);
        return found == enabled.end() || found->second;
    };
    // With a count of 2 and the box ticked, the total field is on and the sizes are off; unticked,
    // it is the other way round. With a count of 0 that closes the box and sizes, both are off
    // whatever the box says.
    for (const calc::TotalAreaRule& rule : calc::TotalAreaRules) {
        const bool total = qobject_cast<QCheckBox*>(Control(rule.box))->isChecked();
        Control(rule.total)->setEnabled(total && on(rule.box));
        for (const char* size : rule.sizes)
            enabled[size] = on(size) && !total;
    }
    // A string view need not end in a null character, so the name is copied into a string for
    // Control().
    for (const auto& [name, state] : enabled)
        Control(std::string(name).c_str())->setEnabled(state);
    // The index is -1 while nothing is selected; the first kind then stands in, so that the table
    // is not read out of range.
    const bool walls = KindItems[static_cast<std::size_t>(std::max(0, KindList->currentIndex()))].kind
        == calc::WallGroupKind::Walls;
    // Hiding or disabling a control keeps its value, and Group() still reads it, so switching the
    // kind back brings the earlier entries into view again.
    outlineSection_->setVisible(!walls);
    groupRows_->setRowVisible(wallLength_, walls);
    groupRows_->setRowVisible(wallHeight_, walls);
    groupRows_->setRowVisible(ringBeam_, !walls);
    const auto shape = ShapeItems[static_cast<std::size_t>(std::max(0, gableShape_->currentIndex()))].shape;
    // A triangle has neither size on, a mansard both, and a shape that is neither only the top
    // width.
    gableTopWidth_->setEnabled(shape != calc::GableShape::Triangle);
    gableBreakHeight_->setEnabled(shape == calc::GableShape::Mansard);
}

void GroupEditor::ShowGroup(const calc::WallGroup& group, bool shownInMainWindow)
{
    showing_ = true;
    // Kept whole, because Group() starts from it and the name's handler compares with it.
    shown_ = group;
    if (NameField->text().toStdString() != group.name)
        NameField->setText(QString::fromStdString(group.name));
    NameMessage->hide();
    FloorField->setValue(group.floor);
    const auto kind = std::find_if(KindItems.begin(), KindItems.end(),
                                   [&](const calc::WallGroupKindCaption& item) { return item.kind == group.kind; });
    KindList->setCurrentIndex(static_cast<int>(kind - KindItems.begin()));
    // A disabled list still shows its kind, and the tool tip says why it is locked.
    KindList->setEnabled(!shownInMainWindow);
    KindList->setToolTip(shownInMainWindow ? Text(KindLockedHint) : QString());
    ShowValue(wallLength_, group.wallLength);
    ShowValue(wallHeight_, group.wallHeight);
    const auto shape = std::find_if(ShapeItems.begin(), ShapeItems.end(),
                                    [&](const calc::GableShapeName& item) { return item.shape == group.gableShape; });
    gableShape_->setCurrentIndex(static_cast<int>(shape - ShapeItems.begin()));
    ShowValue(gableTopWidth_, group.gableTopWidth);
    ShowValue(gableBreakHeight_, group.gableBreakHeight);
    ringBeam_->setChecked(group.ringBeam);
    ShowInput(group.input);
    // Needs the input already shown: it finds the matching item from the texts now in the fields.
    SelectShownSizeItems();
    // Called outright, because a control whose value did not change has sent no signal to run the
    // rules.
    ApplyRules();
    showing_ = false;
}

void GroupEditor::ShowInput(const calc::CalcInput& input)
{
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        QWidget* control = Control(field.controlName);
        // The member pointer's type decides which ShowValue() runs: text, check mark or whole
        // number.
        std::visit([&](auto member) { ShowValue(control, input.*member); }, field.member);
    }
}

void GroupEditor::SelectShownSizeItems()
{
    // The item is worked out from the texts in the fields, so sizes typed by hand that equal a
    // ready-made one can select it. Nothing stored says which item was picked.
    const auto textOf = [this](const char* field) { return TextOf(Control(field)); };
    for (const calc::SizeList& sizes : calc::FormSizeLists())
        qobject_cast<QComboBox*>(Control(sizes.list))
            ->setCurrentIndex(static_cast<int>(calc::ShownSizeItem(sizes, textOf)));
}

calc::WallGroup GroupEditor::Group() const
{
    // Starts from the shown group so that what has no control, such as lastReport, is carried
    // along; the caller decides whether that still holds.
    calc::WallGroup group = shown_;
    group.name = NameField->text().toStdString();
    group.floor = FloorField->value();
    group.kind = KindItems[static_cast<std::size_t>(std::max(0, KindList->currentIndex()))].kind;
    group.wallLength = TextOf(wallLength_);
    group.wallHeight = TextOf(wallHeight_);
    group.gableShape = ShapeItems[static_cast<std::size_t>(std::max(0, gableShape_->currentIndex()))].shape;
    group.gableTopWidth = TextOf(gableTopWidth_);
    group.gableBreakHeight = TextOf(gableBreakHeight_);
    group.ringBeam = ringBeam_->isChecked();
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        const QWidget* control = Control(field.controlName);
        // The readers are passed as functions because only the one for the field's kind may run:
        // reading an edit as a check box would go through a null pointer.
        calc::SetField(
            group.input, field, [control] { return TextOf(control); },
            [control] { return qobject_cast<const QCheckBox*>(control)->isChecked(); },
            [control] { return WholeNumberOf(control); });
    }
    return group;
}

std::optional<QString> GroupEditor::CheckName(const NameTaken& taken)
{
    // Without a problem the same three calls clear the message, hide it and empty the screen
    // reader's description.
    std::optional<QString> problem = NameProblem(NameField->text(), taken);
    NameMessage->setText(problem.value_or(QString()));
    NameMessage->setVisible(problem.has_value());
    NameField->setAccessibleDescription(problem.value_or(QString()));
    return problem;
}

void GroupEditor::StartRenaming()
{
    // Changes nothing by itself; the new name arrives through the field's editingFinished.
    NameField->setFocus(Qt::OtherFocusReason);
    NameField->selectAll();
}

QWidget* GroupEditor::Control(const char* name) const
{
    // Searches all descendants, so fields inside the section boxes are found too. An unknown name
    // gives null, which the callers do not check: the names in the form's tables must match the
    // object names set here.
    return findChild<QWidget*>(QString::fromLatin1(name));
}
