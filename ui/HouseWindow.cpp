/*
 * Shows the estimate's wall groups in a list, one of them in an editor, and the answers calculated
 * for the whole house. A handler changes the groups by copying the current state, altering the
 * copy and giving it to Push(). The undo stack then runs Apply(), which writes the groups to the
 * estimate, refreshes the window and signals if the main window's group is affected. Doing,
 * undoing and redoing thus share one path. selected_ must index an existing group, so the estimate
 * needs at least one. filling_ marks list changes made by code, which are not the user's
 * selections.
 */
#include "HouseWindow.h"

#include "DrawingWindow.h"
#include "EstimateSheetCommands.h"
#include "ExceptionDisplay.h"
#include "GroupEditor.h"
#include "HouseEdit.h"

#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "calc/EstimateDocument.h"
#include "calc/HouseReportText.h"
#include "calc/ReportFigures.h"
#include "estimate/WallGroupsArray.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr const char* WindowCaption = "Дом";
// Only a base: with «Стены» already in the house, UniqueName() gives «Стены 2».
constexpr const char* NewWallsName = "Стены";
// A new walls group's length, to be typed over: walls of no length have no
// report, and the house then no totals.
constexpr const char* NewWallsLength = "10";
constexpr const char* CopySuffix = " (копия)";

// The list's columns: a caption, and the figure of the group's report the
// column shows (none for the group's own name, floor and kind).
struct GroupColumn {
    const char* caption;
    const char* figure;
};
// ShowGroupList() takes the figures of entries 3 and 4 by index and aligns the columns after 2 to
// the right, so a change of order here has to be made there too.
constexpr std::array<GroupColumn, 5> GroupColumns = {{
    {"Название", nullptr},
    {"Этаж", nullptr},
    {"Вид", nullptr},
    {"Блоков, шт", "block_count"},
    {"Общий вес, кг", "total_weight_kg"},
}};
// A figure the report did not come to.
constexpr const char* NoFigure = "—";

constexpr int ListColumnWidth = 480;
constexpr int EditorColumnWidth = 450;
// The size wished for; PlaceBeside() cuts it down to the screen.
constexpr QSize WindowSize{1300, 680};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The figure's printed text in the group's report part.
QString FigureText(const calc::ReportPart& part, std::string_view name)
{
    // The first figure of that name counts; a part without one gives the dash.
    for (const calc::Figure& figure : calc::Figures(part.lines))
        if (figure.name == name)
            return Text(figure.number.text);
    return Text(NoFigure);
}

// The text replaced where the reader was in it.
void ShowText(QPlainTextEdit& pane, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    // Setting the text anew would drop the reader's selection, so an unchanged answer is left
    // alone.
    if (pane.toPlainText() == shown)
        return;
    // setPlainText() scrolls back to the top. If the new text is shorter, the scroll bar limits
    // the old position to its own range.
    const int position = pane.verticalScrollBar()->value();
    pane.setPlainText(shown);
    pane.verticalScrollBar()->setValue(position);
}

QPlainTextEdit* AnswerPane(const char* name, const char* caption)
{
    auto* pane = new QPlainTextEdit;
    pane->setObjectName(QString::fromLatin1(name));
    pane->setReadOnly(true);
    // Set after setReadOnly(), which chooses flags of its own. Selection by keyboard lets the text
    // be read and copied without a mouse.
    pane->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    pane->setAccessibleName(Text(caption));
    // Tab moves on to the next control, so the pane does not hold the keyboard focus.
    pane->setTabChangesFocus(true);
    return pane;
}

} // namespace

FileChooser HouseWindow::chooseFile = [](QWidget* parent, const QString& caption, const QString& suggestedName,
                                         const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
};

HouseWindow::HouseWindow(calc::EstimateDocument& estimate, std::function<calc::CalcInput()> mainWindowInput,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), estimate_(estimate), mainWindowInput_(std::move(mainWindowInput))
{
    // The order of the steps matters: the undo stack has to exist before the actions made from it,
    // the actions before the buttons that show them, and all the widgets before Reload() fills
    // them.
    setObjectName(QStringLiteral("HouseWindow"));
    setWindowTitle(Text(WindowCaption));
    Edits = new QUndoStack(this);
    CreateActions();
    CreateWidgets();
    SetTabOrder();
    resize(WindowSize);
    connect(Edits, &QUndoStack::indexChanged, this, &HouseWindow::EnableActions);
    Reload();
}

void HouseWindow::CreateActions()
{
    addMainWindowEstimate_ = AddAction("AddMainWindowEstimate", "Добавить расчёт главного окна",
                                       QKeySequence(Qt::CTRL | Qt::Key_Insert), &HouseWindow::AddMainWindowEstimate);
    addWallsGroup_ = AddAction("AddWallsGroup", "Добавить стены", QKeySequence(Qt::Key_Insert),
                               &HouseWindow::AddWallsGroup);
    duplicate_ = AddAction("DuplicateGroup", "Дублировать", QKeySequence(Qt::CTRL | Qt::Key_D),
                           &HouseWindow::DuplicateGroup);
    rename_ = AddAction("RenameGroup", "Переименовать", QKeySequence(Qt::Key_F2), &HouseWindow::RenameGroup);
    moveUp_ = AddAction("MoveGroupUp", "Выше", QKeySequence(Qt::CTRL | Qt::Key_Up), &HouseWindow::MoveGroupUp);
    moveDown_ = AddAction("MoveGroupDown", "Ниже", QKeySequence(Qt::CTRL | Qt::Key_Down),
                          &HouseWindow::MoveGroupDown);
    delete_ = AddAction("DeleteGroup", "Удалить", QKeySequence(Qt::CTRL | Qt::Key_Delete), &HouseWindow::DeleteGroup);
    showInMainWindow_ = AddAction("ShowInMainWindow", "Показать в главном окне", QKeySequence(Qt::CTRL | Qt::Key_M),
                                  &HouseWindow::ShowInMainWindow);
    drawing_ = AddAction("OpenDrawing", "Чертеж…", QKeySequence(Qt::CTRL | Qt::Key_R), &HouseWindow::OpenDrawing);
    saveSheet_ = AddAction(EstimateSheetCommands::SaveActionName, EstimateSheetCommands::SaveItemText, {},
                           &HouseWindow::SaveEstimatePdf);
    printSheet_ = AddAction(EstimateSheetCommands::PrintActionName, EstimateSheetCommands::PrintItemText, {},
                            &HouseWindow::PrintEstimate);
    // The stack switches these two on and off itself and puts the edit's text after the given
    // word, so EnableActions() leaves them out.
    undo_ = Edits->createUndoAction(this, Text("Отменить"));
    undo_->setObjectName(QStringLiteral("UndoEdit"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = Edits->createRedoAction(this, Text("Повторить"));
    redo_->setObjectName(QStringLiteral("RedoEdit"));
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    addActions({undo_, redo_});
}

QAction* HouseWindow::AddAction(const char* name, const char* text, const QKeySequence& shortcut,
                                void (HouseWindow::*handler)())
{
    auto* action = new QAction(Text(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // A field still being typed in counts before the action, by its
    // shortcut too, so that nothing typed is lost.
    connect(action, &QAction::triggered, this, [this, handler] {
        // Guard() keeps an error from leaving the slot and passing through Qt's event loop.
        ExceptionDisplay::Guard([this, handler] {
            // This may push an edit and refresh the window, so the handler works on the new state.
            // A length typed just before Ctrl+D, for example, is first stored as its own edit and
            // then copied with the group; each of the two is undone separately.
            EditorEdited();
            (this->*handler)();
        });
    });
    // A shortcut is live only when its action belongs to a widget; on the window it works
    // whichever of its controls has the focus.
    addAction(action);
    return action;
}

// Three columns side by side: the groups with their actions, the selected
// group's editor, the house's answers.
void HouseWindow::CreateWidgets()
{
    auto* columns = new QSplitter(Qt::Horizontal, this);
    columns->setChildrenCollapsible(false);
    columns->addWidget(CreateListColumn());
    Editor = new GroupEditor;
    auto* editorScroll = new QScrollArea;
    editorScroll->setObjectName(QStringLiteral("GroupEditorScroll"));
    editorScroll->setWidgetResizable(true);
    editorScroll->setFocusPolicy(Qt::NoFocus);
    // With no horizontal bar, whatever is wider than the column cannot be scrolled to, so
    // EditorColumnWidth has to hold the editor's widest row.
    editorScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editorScroll->setWidget(Editor);
    editorScroll->setMinimumWidth(EditorColumnWidth);
    columns->addWidget(editorScroll);
    columns->addWidget(CreateAnswerTabs());
    // Extra width goes to the answers, the third column.
    columns->setStretchFactor(2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(columns);
    // The second way into EditorEdited(), for a change finished in the editor itself; the first is
    // the start of an action.
    connect(Editor, &GroupEditor::Edited, this, [this] { ExceptionDisplay::Guard([this] { EditorEdited(); }); });
}

QWidget* HouseWindow::CreateListColumn()
{
    auto* column = new QWidget;
    column->setMinimumWidth(ListColumnWidth);
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    GroupList = new QTableWidget(0, static_cast<int>(GroupColumns.size()), column);
    GroupList->setObjectName(QStringLiteral("GroupList"));
    GroupList->setAccessibleName(Text("Группы стен дома"));
    QStringList captions;
    for (const GroupColumn& group : GroupColumns)
        captions << Text(group.caption);
    GroupList->setHorizontalHeaderLabels(captions);
    GroupList->setSelectionBehavior(QAbstractItemView::SelectRows);
    GroupList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells only display: a name is changed in the editor, where it is checked.
    GroupList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking through its cells.
    GroupList->setTabKeyNavigation(false);
    GroupList->verticalHeader()->hide();
    GroupList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < GroupList->columnCount(); ++i)
        GroupList->horizontalHeader()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    // The first click has already made the row current, so the editor is showing that group when
    // its name gets the focus.
    connect(GroupList, &QTableWidget::cellDoubleClicked, this, [this] { RenameGroup(); });
    // The row is -1 when the table has no current cell. While filling_ is set the change comes
    // from this window's own code and selects nothing.
    connect(GroupList, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!filling_ && row >= 0)
            SelectGroup(static_cast<std::size_t>(row));
    });
    rows->addWidget(GroupList, 1);
    ShownGroupLabel = new QLabel(column);
    ShownGroupLabel->setObjectName(QStringLiteral("ShownGroupLabel"));
    ShownGroupLabel->setWordWrap(true);
    rows->addWidget(ShownGroupLabel);
    auto* buttons = new QGridLayout;
    // Undo and redo side by side, the drawing and the estimate's document
    // below them.
    const std::array<QAction*, 13> shown = {addMainWindowEstimate_, addWallsGroup_, duplicate_, rename_, moveUp_,
                                            moveDown_, delete_, showInMainWindow_, undo_, redo_, drawing_,
                                            saveSheet_, printSheet_};
    // Two buttons to a row: undo at index 8 and redo at 9 share row 4, and the drawing at 10
    // starts row 5. One action inserted before them would split the pair.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto* button = new QToolButton(column);
        button->setObjectName(shown[i]->objectName() + QStringLiteral("Button"));
        // The button takes its text, tool tip and enabled state from the action, so
        // EnableActions() need not know the buttons.
        button->setDefaultAction(shown[i]);
        // Strong focus is also taken by a click, which ends typing in an editor field.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    rows->addLayout(buttons);
    return column;
}

QWidget* HouseWindow::CreateAnswerTabs()
{
    Answers = new QTabWidget;
    Answers->setObjectName(QStringLiteral("HouseAnswers"));
    Answers->setAccessibleName(Text("Ответы по дому"));
    Answers->tabBar()->setAccessibleName(Text("Ответы по дому"));
    ReportPane = AnswerPane("HouseReportPane", "Отчет по дому");
    OrderPane = AnswerPane("HouseOrderPane", "Заказ материалов для дома");
    ThermalPane = AnswerPane("HouseThermalPane", "Теплозащита стен дома");
    Answers->addTab(ReportPane, Text("Отчет"));
    Answers->addTab(OrderPane, Text("Заказ"));
    Answers->addTab(ThermalPane, Text("Теплозащита"));
    return Answers;
}

// The list, its buttons row by row, the editor top to bottom, the answers.
void HouseWindow::SetTabOrder()
{
    // Qt orders widgets in pairs, so each pair has to begin with the widget the last one ended
    // with; that is what previous carries along.
    QWidget* previous = GroupList;
    const auto next = [&previous](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    for (QToolButton* button : findChildren<QToolButton*>())
        next(button);
    // The editor's controls in the order they were made, top to bottom; a
    // count field's text part goes with its count field.
    for (QWidget* field : Editor->findChildren<QWidget*>())
        if ((field->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            next(field);
    next(Answers);
    next(ReportPane);
}

void HouseWindow::PlaceBeside(const QWidget& mainWindow)
{
    const QRect area = mainWindow.screen()->availableGeometry();
    // Room for a window manager's frame around the window.
    const QSize frame(16, 40);
    // On a free area of 1280 by 720 the limit is 1264 by 680, so the window becomes 1264 wide and
    // keeps its height of 680.
    resize(WindowSize.boundedTo(area.size() - frame));
    const QRect main = mainWindow.frameGeometry();
    // Uses the width after the resize. With the main window's right edge at 827 and a width of
    // 1300, 827 + 1300 + 16 = 2143: that fits an area ending at 2559, but not one ending at 1919,
    // where the window goes to the top left corner.
    const bool roomAtRight = main.right() + width() + frame.width() <= area.right();
    move(roomAtRight ? QPoint(main.right() + 1, main.top()) : area.topLeft());
}

void HouseWindow::Reload()
{
    // The selection first: clearing the edits signals, and what it runs
    // reads the selected group of the estimate that replaced the old one.
    selected_ = 0;
    // The stored edits hold groups of the former estimate; undoing one would put those into the
    // new one.
    Edits->clear();
    Refresh();
}

// The controls this window owns outlive its own part while QWidget's
// destructor deletes them, and some of them signal as they go (the undo
// stack clears itself): none of that may reach this window's handlers.
HouseWindow::~HouseWindow()
{
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void HouseWindow::Refresh()
{
    // The number of groups may have shrunk: a selection of 4 among 3 groups becomes 2. With no
    // groups at all the subtraction would wrap around.
    selected_ = std::min(selected_, estimate_.Contents().groups.size() - 1);
    // Calculated once here and handed on, so the list and the answers show the same figures.
    const calc::HouseReport report = calc::CalculateHouse(estimate_.Contents());
    ShowGroupList(report);
    ShowAnswers(report);
    ShowSelectedGroup();
    EnableActions();
}

void HouseWindow::SelectGroup(std::size_t group)
{
    // An index past the end is ignored and the selection stays.
    if (group >= estimate_.Contents().groups.size())
        return;
    selected_ = group;
    // Already true when the user picked the row in the list. Otherwise the row is moved here, and
    // filling_ keeps the table's signal from calling this method again.
    if (GroupList->currentRow() != static_cast<int>(group)) {
        filling_ = true;
        GroupList->setCurrentCell(static_cast<int>(group), 0);
        filling_ = false;
    }
    // A selection changes no figures, so nothing is recalculated, and it makes no undo step of its
    // own.
    ShowSelectedGroup();
    EnableActions();
}

void HouseWindow::ShowGroupList(const calc::HouseReport& report)
{
    const std::vector<calc::WallGroup>& groups = estimate_.Contents().groups;
    // Changing the rows can move the current cell; without the flag each such move would count as
    // the user's selection.
    filling_ = true;
    GroupList->setRowCount(static_cast<int>(groups.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const calc::WallGroup& group = groups[i];
        // The report's parts stand in the order of the groups, so part i belongs to group i.
        const QStringList cells = {Text(group.name), QString::number(group.floor), GroupEditor::KindText(group.kind),
                                   FigureText(report.groups[i], GroupColumns[3].figure),
                                   FigureText(report.groups[i], GroupColumns[4].figure)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column > 2)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont font = cell->font();
            font.setBold(i == estimate_.ShownGroupIndex());
            cell->setFont(font);
            // The table owns the cell from here on and deletes the one it replaces.
            GroupList->setItem(static_cast<int>(i), column, cell);
        }
    }
    GroupList->setCurrentCell(static_cast<int>(selected_), 0);
    filling_ = false;
    ShownGroupLabel->setText(QStringLiteral("В главном окне: «%1» (выделена жирным)")
                                 .arg(Text(estimate_.ShownGroup().name)));
}

// The same lines the report tool prints for the house.
void HouseWindow::ShowAnswers(const calc::HouseReport& report)
{
    const calc::Estimate& contents = estimate_.Contents();
    ShowText(*ReportPane, calc::HouseReportText(contents, report));
    // The order and the thermal answer build on the report already calculated, so it has to belong
    // to these same contents.
    const calc::MaterialOrder order = calc::CalculateHouseOrder(contents, report);
    ShowText(*OrderPane, calc::LinesOrRefusal(order.lines, order.refusal));
    ShowText(*ThermalPane, calc::HouseThermalText(contents, calc::CalculateHouseThermal(contents, report)));
}

void HouseWindow::ShowSelectedGroup()
{
    // The second argument locks the kind of the group the main window shows.
    Editor->ShowGroup(estimate_.Contents().groups[selected_], selected_ == estimate_.ShownGroupIndex());
}

// An action that would change nothing, or leave the main window without a
// group, is off.
void HouseWindow::EnableActions()
{
    const std::size_t count = estimate_.Contents().groups.size();
    const bool shown = selected_ == estimate_.ShownGroupIndex();
    // Runs after each refresh and selection and when the undo stack moves. With 3 groups and the
    // first selected, up is off and down is on, since 0 + 1 < 3.
    moveUp_->setEnabled(selected_ > 0);
    moveDown_->setEnabled(selected_ + 1 < count);
    delete_->setEnabled(count > 1 && !shown);
    delete_->setToolTip(shown ? Text("Группу показывает главное окно: сначала покажите в нем другую.") : QString());
    // A walls group has no outline to put into the main window's fields.
    showInMainWindow_->setEnabled(!shown && estimate_.Contents().groups[selected_].kind == calc::WallGroupKind::Outline);
    // InsertGroup() does not check the limit itself; it relies on these three actions being off in
    // a full house.
    const bool room = count < estimate::MaxWallGroups;
    addMainWindowEstimate_->setEnabled(room);
    addWallsGroup_->setEnabled(room);
    duplicate_->setEnabled(room);
}

HouseState HouseWindow::CurrentState() const
{
    // A full copy: the handlers alter it freely while the estimate stays as it is until Apply().
    return {estimate_.Contents().groups, estimate_.ShownGroupIndex(), selected_};
}

void HouseWindow::Push(const QString& text, HouseState after)
{
    // The state before the edit is read here, so a caller must not have changed the groups yet.
    // push() runs the edit at once: when this returns, the estimate, selected_ and the controls
    // already hold the new state.
    Edits->push(new HouseEdit(text, CurrentState(), std::move(after), [this](const HouseState& state) { Apply(state); }));
}

void HouseWindow::Apply(const HouseState& state)
{
    // Copied, not referenced, because SetGroups() replaces the groups the comparison below needs.
    const calc::CalcInput shownInput = estimate_.ShownGroup().input;
    const std::size_t shownGroup = estimate_.ShownGroupIndex();
    estimate_.SetGroups(state.groups, state.shownGroup);
    selected_ = state.selectedGroup;
    Refresh();
    // Renaming the shown group leaves index and input equal and sends nothing; editing one of its
    // inputs or moving it in the list does. The signal comes last, when this window already shows
    // the new state.
    if (shownGroup != estimate_.ShownGroupIndex() || !(shownInput == estimate_.ShownGroup().input))
        emit ShownGroupEdited();
}

void HouseWindow::InsertGroup(const QString& text, calc::WallGroup group)
{
    HouseState after = CurrentState();
    const std::size_t at = selected_ + 1;
    // A duplicate would otherwise carry the last report of the group it was copied from.
    group.lastReport.reset();
    after.groups.insert(after.groups.begin() + static_cast<std::ptrdiff_t>(at), std::move(group));
    // Groups from the insertion point on move down by one. With group 1 selected the new one goes
    // to 2: a shown group 2 becomes 3, a shown group 1 stays.
    if (after.shownGroup >= at)
        ++after.shownGroup;
    after.selectedGroup = at;
    Push(text, std::move(after));
}

void HouseWindow::AddMainWindowEstimate()
{
    calc::WallGroup group;
    group.name = UniqueName(std::string(calc::FirstGroupName));
    group.floor = estimate_.Contents().groups[selected_].floor;
    // Taken from the main window's controls as they stand now, not from the input stored with the
    // group shown there.
    group.input = mainWindowInput_();
    // Built before the group is moved away, since its name is gone afterwards.
    const QString text = Text("Добавление группы «%1»").arg(Text(group.name));
    InsertGroup(text, std::move(group));
}

void HouseWindow::AddWallsGroup()
{
    calc::WallGroup group;
    group.name = UniqueName(NewWallsName);
    group.floor = estimate_.Contents().groups[selected_].floor;
    group.kind = calc::WallGroupKind::Walls;
    group.wallLength = NewWallsLength;
    // New walls start without doors, whatever count the input starts with.
    group.input.CSpinEdit_DoorCount = 0;
    const QString text = Text("Добавление группы «%1»").arg(Text(group.name));
    InsertGroup(text, std::move(group));
}

void HouseWindow::DuplicateGroup()
{
    calc::WallGroup group = estimate_.Contents().groups[selected_];
    // Names the group that is copied, so it is made before the copy gets its own name.
    const QString text = Text("Копия группы «%1»").arg(Text(group.name));
    // Copying «Стены» gives «Стены (копия)», and copying it once more «Стены (копия) 2».
    group.name = UniqueName(group.name + CopySuffix);
    InsertGroup(text, std::move(group));
}

// Only moves the focus; the rename becomes an edit when the typing is finished.
void HouseWindow::RenameGroup() { Editor->StartRenaming(); }

void HouseWindow::MoveGroupUp()
{
    // At 0 the unsigned index would wrap around instead of becoming -1.
    if (selected_ > 0)
        MoveGroup(selected_ - 1);
}

void HouseWindow::MoveGroupDown()
{
    if (selected_ + 1 < estimate_.Contents().groups.size())
        MoveGroup(selected_ + 1);
}

// The group changes places with its neighbour; the main window keeps
// showing the group it showed.
void HouseWindow::MoveGroup(std::size_t to)
{
    HouseState after = CurrentState();
    std::swap(after.groups[selected_], after.groups[to]);
    // Both directions are needed. Moving group 1 up to 0 while 0 is shown makes 1 the shown index;
    // if 1 itself was shown, it becomes 0.
    if (after.shownGroup == selected_)
        after.shownGroup = to;
    else if (after.shownGroup == to)
        after.shownGroup = selected_;
    after.selectedGroup = to;
    const QString text = Text("Перемещение группы «%1»").arg(Text(after.groups[to].name));
    Push(text, std::move(after));
}

void HouseWindow::DeleteGroup()
{
    HouseState after = CurrentState();
    // The same conditions as in EnableActions(), kept here as well because erasing the shown group
    // would leave shownGroup pointing at another one.
    if (after.groups.size() < 2 || selected_ == after.shownGroup)
        return;
    const QString name = Text(after.groups[selected_].name);
    after.groups.erase(after.groups.begin() + static_cast<std::ptrdiff_t>(selected_));
    // Deleting group 1 while group 3 is shown leaves the shown one at 2.
    if (after.shownGroup > selected_)
        --after.shownGroup;
    // The selection stays in place and so falls on the next group; after the last of 3 is deleted,
    // it goes from 2 to 1.
    after.selectedGroup = std::min(selected_, after.groups.size() - 1);
    Push(Text("Удаление группы «%1»").arg(name), std::move(after));
}

// What the main window's controls hold is kept in the group they showed,
// typed or not, before they show the selected one.
// The drawings of the estimate's groups, the selected group's shown.
void HouseWindow::OpenDrawing()
{
    auto* window = new DrawingWindow(estimate_, selected_, this);
    // Each call opens a window of its own, which deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &DrawingWindow::PlanSettingsChanged, this, &HouseWindow::Refresh);
    window->show();
}

void HouseWindow::SaveEstimatePdf()
{
    EstimateSheetCommands::Save(this, estimate_, chooseFile);
}

void HouseWindow::PrintEstimate()
{
    EstimateSheetCommands::Print(estimate_);
}

void HouseWindow::ShowInMainWindow()
{
    const calc::WallGroup& selected = estimate_.Contents().groups[selected_];
    if (selected_ == estimate_.ShownGroupIndex() || selected.kind != calc::WallGroupKind::Outline)
        return;
    // Has to come before both copies of the state, this one and the one Push() takes. Then the
    // edit's two sides hold what was typed in the main window, and undoing brings back that input,
    // not an older one.
    estimate_.KeepInput(mainWindowInput_());
    HouseState after = CurrentState();
    after.shownGroup = selected_;
    Push(Text("Показ группы «%1» в главном окне").arg(Text(selected.name)), std::move(after));
}

void HouseWindow::EditorEdited()
{
    const std::size_t edited = selected_;
    // With a name that cannot be used nothing is stored: the message appears and the controls keep
    // what was typed. The group's own index is left out of the search, so its unchanged name is no
    // clash.
    if (Editor->CheckName([this, edited](const std::string& name) { return NameTaken(name, edited); }))
        return;
    calc::WallGroup group = Editor->Group();
    // Actions come through here even when nothing was typed; without this check each would leave
    // an undo step that changes nothing.
    if (calc::SameKeptValues(group, estimate_.Contents().groups[edited]))
        return;
    // The report was made from the values before this edit.
    group.lastReport.reset();
    HouseState after = CurrentState();
    const QString text = Text("Изменение группы «%1»").arg(Text(group.name));
    after.groups[edited] = std::move(group);
    Push(text, std::move(after));
}

bool HouseWindow::NameTaken(const std::string& name, std::size_t except) const
{
    // An index past the end excludes no group, which is how UniqueName() asks about all of them.
    const std::vector<calc::WallGroup>& groups = estimate_.Contents().groups;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (i != except && groups[i].name == name)
            return true;
    return false;
}

// The base, or the base numbered from 2 until no group has it; cut so that
// the number fits within the longest name.
std::string HouseWindow::UniqueName(const std::string& base) const
{
    const auto fitted = [](const std::string& name, const QString& suffix) {
        const QList<uint> characters = Text(name).toUcs4();
        // With a longest name of 100, the suffix « 2» leaves room for 98 characters of the base
        // and « 10» for 97. The base is cut by code points, so no character is split in half.
        const auto room = estimate::MaxGroupNameCharacters - static_cast<std::size_t>(suffix.size());
        const QList<uint> kept = characters.mid(0, static_cast<qsizetype>(std::min<std::size_t>(characters.size(), room)));
        return (QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()) + suffix)
            .toStdString();
    };
    std::string name = fitted(base, QString());
    // Ends because every number gives a different name and the groups are finite. A 100-character
    // name with the copy suffix is cut back to the name itself, which is taken, so its copy
    // becomes the first 98 characters and « 2».
    for (int number = 2; NameTaken(name, estimate_.Contents().groups.size()); ++number)
        name = fitted(base, QStringLiteral(" %1").arg(number));
    return name;
}
