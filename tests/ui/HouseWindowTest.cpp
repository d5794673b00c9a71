// The house's window beside the main one: it opens with a file of several
// groups and shows the report tool's figures for the house; its actions
// edit the groups and are undone; names are checked; the main window and
// the house window never show two different figures for one group; unsaved
// changes are never lost without the question; it fits a laptop's screen
// and every control has a name for a screen reader.

#include "estimate/EstimateFile.h"
#include "reporttool/HouseAnswer.h"
#include "tests/HouseExample.h"
#include "ui/CalcApplication.h"
#include "ui/EstimateFileActions.h"
#include "ui/ExceptionDisplay.h"
#include "ui/GroupEditor.h"
#include "ui/HouseWindow.h"
#include "ui/OrderDialog.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

namespace {

// The tests address these groups by position: 0 is the ground floor, 1 the partitions, a walls
// group, and 2 the attic. Changing the order or adding a group breaks the expected names, figures
// and row numbers below.
calc::Estimate ExampleHouse()
{
    calc::Estimate house;
    house.groups = {GroundFloor(), Partitions(), Attic()};
    return house;
}

// The list's column of the groups' names, or of any other column.
QStringList Column(const HouseWindow& house, int column = 0)
{
    // Reads the cells in row order. QTableWidget::item gives null for a cell that has no item, so
    // the asked column must be filled in every row.
    QStringList cells;
    for (int row = 0; row < house.GroupList->rowCount(); ++row)
        cells << house.GroupList->item(row, column)->text();
    return cells;
}

// Types into a field of the editor and leaves it, as a user does.
void TypeInto(QLineEdit* field, const QString& text)
{
    // The old text is selected and deleted first, so the new text replaces it; an empty text
    // leaves the field cleared, because the loop then sends nothing.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Each character goes out as the text of a key event, without a key code. QTest::keyClicks
    // turns characters into Latin-1, which would lose the Cyrillic names typed here.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Return makes QLineEdit emit editingFinished, which commits the text while the focus stays in
    // the field.
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of its _data slot, with init before
// and cleanup after each run. One instance serves all the runs, so whatever init does not reset is
// carried over to the next.
class HouseWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void houseFileOpensTheHouseWindow();
    void showsTheReportToolsFigures();
    void actionsEditAndAreUndone_data();
    void actionsEditAndAreUndone();
    void namesAreChecked_data();
    void namesAreChecked();
    void editorEditsEveryKindOfInput();
    void mainWindowFollowsTheShownGroup();
    void houseFollowsTheMainWindow();
    void houseFollowsTheOrderSettings();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void savesTheEstimatesDocument();
    void fitsTheScreenAndNamesEveryControl();

private:
    // The window belongs to the form, so the reference must not be used after cleanup has deleted
    // the form.
    HouseWindow& OpenHouse();
    QAction* Action(const char* name) const;

    std::unique_ptr<TFormCalc> form;
    std::unique_ptr<QTemporaryDir> folder;
    QString housePath;
    // Texts handed to the message presenter in the current test; an empty list at the end of a
    // test means that no message was shown.
    QStringList boxes;
    int questions = 0;
    // What the replaced question returns. Since init does not reset it, a test that depends on the
    // reply sets it first.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
};

// Builds a fresh main window and a fresh house file for every run. The two hooks are set before
// the form is created, so that messages from its construction are collected too.
void HouseWindowTest::init()
{
    boxes.clear();
    questions = 0;
    ExceptionDisplay::presenter = [this](const QString&, const QString& text) { boxes << text; };
    // Stands in for the question about unsaved changes, which would otherwise wait for a user; it
    // counts the calls and replies with the current answer.
    EstimateFileActions::askAboutChanges = [this](QWidget*) {
        ++questions;
        return answer;
    };
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // The name is Cyrillic, so every test that opens the house also takes a non-Latin path through
    // loading. Its base name returns in the saved document's title and suggested name.
    housePath = folder->filePath(QStringLiteral("дом.blockcalc"));
    QFile file(housePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(estimate::EstimateFile::Write(ExampleHouse())));
    // Closing flushes the data, so the whole house is on disk before any test loads it.
    file.close();
    form = std::make_unique<TFormCalc>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void HouseWindowTest::cleanup()
{
    // The windows go before the folder that holds their file. Deleting a widget sends no close
    // event, so a test may end with unsaved changes and no question is asked here.
    form.reset();
    folder.reset();
}

HouseWindow& HouseWindowTest::OpenHouse()
{
    // Opens the file by the same object that serves the main window's file actions. The example
    // has several groups, so the house window exists afterwards and can be dereferenced.
    form->EstimateFiles->Open(housePath);
    HouseWindow& house = *form->House();
    // Keyboard focus needs an active window: without this wait, the checks of
    // QApplication::focusWidget and the key clicks sent to it would depend on timing.
    house.activateWindow();
    // QVERIFY can only leave a function that returns nothing, so a failure here ends the whole
    // program instead.
    if (!QTest::qWaitForWindowActive(&house))
        qFatal("the house window never became active");
    return house;
}

QAction* HouseWindowTest::Action(const char* name) const
{
    // Searches the house window only; the main window's actions, such as ShowHouse and
    // OpenEstimate, are looked up on the form itself. A wrong name stops the run rather than
    // giving a null pointer to trigger.
    auto* action = form->House()->findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        qFatal("no action %s", name);
    return action;
}

void HouseWindowTest::houseFileOpensTheHouseWindow()
{
    // One group opens in the main window alone; the menu item shows the house.
    const QString single = folder->filePath(QStringLiteral("one.blockcalc"));
    {
        // The inner block destroys the QFile, and so closes and flushes it, before the file is
        // opened for reading below.
        QFile file(single);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(estimate::EstimateFile::Write(calc::EstimateOf(GroundFloor().input))));
    }
    form->EstimateFiles->Open(single);
    // With a single group no house window is created at all, not merely hidden; the menu item then
    // creates it on demand.
    QVERIFY(form->House() == nullptr);
    form->findChild<QAction*>(QStringLiteral("ShowHouse"))->trigger();
    QVERIFY(form->House()->isVisible());
    // The group made from plain main window inputs by EstimateOf carries this default name.
    QCOMPARE(Column(*form->House()), QStringList{"Наружные стены"});

    form->House()->close();
    HouseWindow& house = OpenHouse();
    QVERIFY(house.isVisible());
    QCOMPARE(Column(house), QStringList({"Первый этаж", "Перегородки", "Мансарда"}));
    // Opening a file is not an edit: the undo stack is empty, so undoing cannot lead back into the
    // estimate that was open before.
    QCOMPARE(house.Edits->count(), 0);
    QCOMPARE(boxes, QStringList());
}

// The same lines as the report tool's answer for the file, and each group's
// blocks and weight as its report prints them.
void HouseWindowTest::showsTheReportToolsFigures()
{
    HouseWindow& house = OpenHouse();
    const calc::Estimate example = ExampleHouse();
    // The two flags ask for the order and the thermal check; with both false the answer is the
    // report alone.
    QCOMPARE(house.ReportPane->toPlainText(),
             QString::fromStdString(reporttool::HouseAnswer(example, false, false).Text()));
    QCOMPARE(Column(house, 1), QStringList({"1", "1", "2"}));
    QCOMPARE(Column(house, 3), QStringList({"576", "344", "490"}));
    QCOMPARE(Column(house, 4), QStringList({"19000.8", "3651.56", "16163.875"}));
    // The order and the check are the parts the tool prints after the report.
    const std::string report = reporttool::HouseAnswer(example, false, false).Text();
    const auto partAfterReport = [&](bool withOrder, bool withThermal) {
        // The longer answer begins with the same report, so cutting off the report's length leaves
        // the added part. Both lengths count UTF-8 bytes, so the cut is made on the std::string,
        // before the conversion to QString, where a Cyrillic letter would count once and not
        // twice.
        std::string text = reporttool::HouseAnswer(example, withOrder, withThermal).Text().substr(report.size());
        text.pop_back();  // the tool's text ends in a line feed, a pane's text does not
        return QString::fromStdString(text);
    };
    QCOMPARE(house.OrderPane->toPlainText(), partAfterReport(true, false));
    QCOMPARE(house.ThermalPane->toPlainText(), partAfterReport(false, true));
    // The comparison above would also hold if both sides lacked the total, so its presence is
    // checked separately.
    QVERIFY(house.OrderPane->toPlainText().contains(QStringLiteral("Итого по заказу: ")));

    // A field typed in and not left counts before an action.
    house.SelectGroup(2);
    auto* height = house.Editor->findChild<QLineEdit*>(QStringLiteral("Edit_h"));
    // No Return follows the typing, so the new height is still pending when the action is
    // triggered.
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("2"));
    Action("DuplicateGroup")->trigger();
    // The pending height must be stored before the copy is made: both the attic at 2 and its
    // duplicate at 3 have it.
    QCOMPARE(form->Estimate.Contents().groups[2].input.Edit_h, "2");
    QCOMPARE(form->Estimate.Contents().groups[3].input.Edit_h, "2");
    // One undo removes the duplicate and the other the typed height. The house then equals the
    // example again, which the comparison below starts from.
    Action("UndoEdit")->trigger();
    Action("UndoEdit")->trigger();

    // An edit forms the report again.
    house.SelectGroup(1);
    TypeInto(house.Editor->findChild<QLineEdit*>(QStringLiteral("WallLength")), QStringLiteral("40"));
    calc::Estimate edited = example;
    edited.groups[1].wallLength = "40";
    QCOMPARE(house.ReportPane->toPlainText(),
             QString::fromStdString(reporttool::HouseAnswer(edited, false, false).Text()));
}

void HouseWindowTest::actionsEditAndAreUndone_data()
{
    // selected is the row chosen before the first action, names the list expected after the last
    // one, and shown the group then held by the main window. An entry "select N" among the actions
    // picks row N instead of triggering anything.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("shown");
    QTest::newRow("walls added after the selected") << 0 << QStringList{"AddWallsGroup"}
                                                    << QStringList{"Первый этаж", "Стены", "Перегородки", "Мансарда"}
                                                    << "Первый этаж";
    // A new group goes in after the selected one and becomes selected itself: from row 2 the first
    // lands at 3 and the second at 4. Had the attic stayed selected, "Стены 2" would stand before
    // "Стены". The number keeps the names distinct.
    QTest::newRow("walls added twice are numbered")
        << 2 << QStringList{"AddWallsGroup", "AddWallsGroup"}
        << QStringList{"Первый этаж", "Перегородки", "Мансарда", "Стены", "Стены 2"} << "Первый этаж";
    QTest::newRow("the main window's estimate added")
        << 2 << QStringList{"AddMainWindowEstimate"}
        << QStringList{"Первый этаж", "Перегородки", "Мансарда", "Наружные стены"} << "Первый этаж";
    QTest::newRow("duplicated") << 1 << QStringList{"DuplicateGroup"}
                                << QStringList{"Первый этаж", "Перегородки", "Перегородки (копия)", "Мансарда"}
                                << "Первый этаж";
    // The shown group is followed as a group, not as a position: it moves from row 0 to row 1 and
    // is still the one shown.
    QTest::newRow("the shown group moved down")
        << 0 << QStringList{"MoveGroupDown"} << QStringList{"Перегородки", "Первый этаж", "Мансарда"} << "Первый этаж";
    // The selection moves along with the group, so the second step lifts the attic again, from row
    // 2 to 1 and then to 0.
    QTest::newRow("the last moved up twice")
        << 2 << QStringList{"MoveGroupUp", "MoveGroupUp"} << QStringList{"Мансарда", "Первый этаж", "Перегородки"}
        << "Первый этаж";
    QTest::newRow("deleted") << 1 << QStringList{"DeleteGroup"} << QStringList{"Первый этаж", "Мансарда"}
                             << "Первый этаж";
    // The main window always needs its group, so deleting it is refused; the list stays as it was
    // and the estimate is not marked changed.
    QTest::newRow("the shown group is not deleted")
        << 0 << QStringList{"DeleteGroup"} << QStringList{"Первый этаж", "Перегородки", "Мансарда"} << "Первый этаж";
    // Showing the attic and moving it up twice gives attic, ground floor, partitions. Row 1 is
    // then the ground floor, which may be deleted because it is no longer the shown group.
    QTest::newRow("another shown, then the first deleted")
        << 2 << QStringList{"ShowInMainWindow", "MoveGroupUp", "MoveGroupUp", "select 1", "DeleteGroup"}
        << QStringList{"Мансарда", "Перегородки"} << "Мансарда";
    QTest::newRow("a walls group is not shown")
        << 1 << QStringList{"ShowInMainWindow"} << QStringList{"Первый этаж", "Перегородки", "Мансарда"}
        << "Первый этаж";
}

// Each action as the user triggers it; undoing every one brings the opened
// house back, with the main window showing its first group again.
void HouseWindowTest::actionsEditAndAreUndone()
{
    QFETCH(int, selected);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, names);
    QFETCH(QString, shown);
    HouseWindow& house = OpenHouse();
    const QStringList opened = Column(house);
    house.GroupList->setCurrentCell(selected, 0);
    for (const QString& action : actions) {
        // The prefix "select " has seven characters, so the rest of the entry is the row number.
        if (action.startsWith(QStringLiteral("select ")))
            house.GroupList->setCurrentCell(action.mid(7).toInt(), 0);
        else
            Action(qPrintable(action))->trigger();
    }
    QCOMPARE(Column(house), names);
    QCOMPARE(QString::fromStdString(form->Estimate.ShownGroup().name), shown);
    // The undo text quotes the name of the group it concerns; empty quotation marks would mean
    // that the name was lost when the step was recorded.
    if (house.Edits->canUndo())
        QVERIFY2(!Action("UndoEdit")->text().contains(QStringLiteral("«»")), qPrintable(Action("UndoEdit")->text()));
    // Choosing another group to show counts as a change even when the names stay the same, while a
    // refused action must leave the estimate unchanged.
    QCOMPARE(form->Estimate.Changed(), names != opened || shown != opened.front());

    while (house.Edits->canUndo())
        Action("UndoEdit")->trigger();
    QCOMPARE(Column(house), opened);
    QCOMPARE(QString::fromStdString(form->Estimate.ShownGroup().name), opened.front());
    // 3 is the ground floor's height, so the main window's controls have followed the undoing and
    // not just the estimate.
    QCOMPARE(form->Edit_h->text(), QStringLiteral("3"));
    QCOMPARE(boxes, QStringList());
}

void HouseWindowTest::namesAreChecked_data()
{
    // An empty message marks a name that is accepted.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << "Название группы должно быть от 1 до 100 символов.";
    QTest::newRow("101 characters") << QString(101, QChar(0x0436))
                                    << "Название группы должно быть от 1 до 100 символов.";
    QTest::newRow("another group's") << "Мансарда" << "Группа «Мансарда» уже есть: названия групп не повторяются.";
    // The limit counts characters, not bytes: this Cyrillic letter takes two bytes in UTF-8, so
    // the longest allowed name has 200 bytes.
    QTest::newRow("100 characters") << QString(100, QChar(0x0436)) << QString();
    QTest::newRow("a new name") << "Гараж" << QString();
}

void HouseWindowTest::namesAreChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    HouseWindow& house = OpenHouse();
    house.GroupList->setCurrentCell(1, 0);
    // Renaming opens no dialog; the action puts the focus in the editor's name field, where the
    // name is typed.
    Action("RenameGroup")->trigger();
    QCOMPARE(QApplication::focusWidget(), house.Editor->NameField);
    TypeInto(house.Editor->NameField, name);
    // Read from the estimate, not from the field, which may still display a refused name.
    const QString kept = QString::fromStdString(form->Estimate.Contents().groups[1].name);
    if (message.isEmpty()) {
        QCOMPARE(kept, name);
        QVERIFY(house.Editor->NameMessage->isHidden());
        QCOMPARE(Column(house)[1], name);
    } else {
        QCOMPARE(kept, QStringLiteral("Перегородки"));
        QCOMPARE(house.Editor->NameMessage->text(), message);
        QVERIFY(!house.Editor->NameMessage->isHidden());
        // A refused name leaves no step on the undo stack, so the next undo would not appear to do
        // nothing.
        QCOMPARE(house.Edits->count(), 0);
    }
}

// The group's own inputs and the form's, each kind of control.
void HouseWindowTest::editorEditsEveryKindOfInput()
{
    HouseWindow& house = OpenHouse();
    house.GroupList->setCurrentCell(2, 0);
    GroupEditor& editor = *house.Editor;
    editor.FloorField->setValue(3);
    editor.findChild<QComboBox*>(QStringLiteral("GableShape"))->setCurrentIndex(1);
    TypeInto(editor.findChild<QLineEdit*>(QStringLiteral("GableTopWidth")), QStringLiteral("3"));
    // A click toggles the box. The attic starts with a ring beam, so this removes it, while the
    // click on CheckBox_WindowS below sets that one.
    editor.findChild<QCheckBox*>(QStringLiteral("RingBeam"))->click();
    editor.findChild<QSpinBox*>(QStringLiteral("CSpinEdit_DoorCount"))->setValue(2);
    TypeInto(editor.findChild<QLineEdit*>(QStringLiteral("Edit_DoorWidth")), QStringLiteral("0,8"));
    editor.findChild<QComboBox*>(QStringLiteral("ComboBox_WallThickness"))->setCurrentIndex(1);
    editor.findChild<QComboBox*>(QStringLiteral("ComboBox_Masonrymesh"))->setCurrentIndex(0);
    editor.findChild<QCheckBox*>(QStringLiteral("CheckBox_WindowS"))->click();
    auto* blocks = editor.findChild<QComboBox*>(QStringLiteral("ComboBox_Brick"));
    blocks->setCurrentIndex(3);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it to have the chosen block applied.
    emit blocks->activated(3);

    // The checks read the stored group and not the controls, so they show that each edit reached
    // the estimate.
    const calc::WallGroup& attic = form->Estimate.Contents().groups[2];
    QCOMPARE(attic.floor, 3);
    QVERIFY(attic.gableShape == calc::GableShape::Trapezoid);
    QCOMPARE(attic.gableTopWidth, "3");
    QVERIFY(!attic.ringBeam);
    QCOMPARE(attic.input.CSpinEdit_DoorCount, 2);
    // The decimal comma is kept as typed, since the inputs are stored as text.
    QCOMPARE(attic.input.Edit_DoorWidth, "0,8");
    QCOMPARE(attic.input.ComboBox_WallThickness, "1");
    QCOMPARE(attic.input.ComboBox_Masonrymesh, 0);
    QVERIFY(attic.input.CheckBox_WindowS);
    // Choosing another block in the list must also replace the block length that the group had
    // before.
    QVERIFY(attic.input.Edit_BrickLong != "625,0");
    // Inputs that do not apply after these choices are disabled: the window width with
    // CheckBox_WindowS set, and the break height for a trapezoid gable.
    QVERIFY(!editor.findChild<QLineEdit*>(QStringLiteral("Edit_WindowWidth"))->isEnabled());
    QVERIFY(!editor.findChild<QLineEdit*>(QStringLiteral("GableBreakHeight"))->isEnabled());
    // A walls group has its length and height instead of the outline.
    house.GroupList->setCurrentCell(1, 0);
    QVERIFY(editor.findChild<QLineEdit*>(QStringLiteral("WallLength"))->isVisibleTo(&editor));
    QVERIFY(!editor.findChild<QWidget*>(QStringLiteral("GroupBox1"))->isVisibleTo(&editor));
    // The shown group keeps its kind.
    house.GroupList->setCurrentCell(0, 0);
    QVERIFY(!editor.KindList->isEnabled());
    QCOMPARE(boxes, QStringList());
}

// An edit of the shown group here is in the main window's controls, whose
// pane no longer shows the old report; showing another group puts its
// inputs there.
void HouseWindowTest::mainWindowFollowsTheShownGroup()
{
    HouseWindow& house = OpenHouse();
    // Opening the file already forms the shown group's report, so the empty pane checked below is
    // the result of the edit.
    QVERIFY(!form->RichEdit->toPlainText().isEmpty());
    TypeInto(house.Editor->findChild<QLineEdit*>(QStringLiteral("Edit_b")), QStringLiteral("12"));
    QCOMPARE(form->Edit_b->text(), QStringLiteral("12"));
    QCOMPARE(form->RichEdit->toPlainText(), QString());
    form->ButtonCalc->click();
    // The larger width raises the ground floor's blocks from 576 to 649.
    QCOMPARE(Column(house, 3)[0], QStringLiteral("649"));

    house.GroupList->setCurrentCell(2, 0);
    Action("ShowInMainWindow")->trigger();
    QCOMPARE(form->Edit_h->text(), QStringLiteral("1,2"));
    QCOMPARE(form->RichEdit->toPlainText(), QString());
    // The first undo takes back the change of shown group, the second the edit of the width from
    // 10 to 12. Two are enough because calculating with unchanged inputs added no step between
    // them.
    Action("UndoEdit")->trigger();
    QCOMPARE(form->Edit_b->text(), QStringLiteral("12"));
    Action("UndoEdit")->trigger();
    QCOMPARE(form->Edit_b->text(), QStringLiteral("10"));
}

// "Расчитать" keeps the main window's inputs in the shown group: the list,
// the editor and the report follow.
void HouseWindowTest::houseFollowsTheMainWindow()
{
    HouseWindow& house = OpenHouse();
    form->Edit_b->setText(QStringLiteral("12"));
    // Setting the text alone changes nothing in the house; the list keeps 576 until the
    // calculation stores the inputs.
    QCOMPARE(Column(house, 3)[0], QStringLiteral("576"));
    form->ButtonCalc->click();
    QCOMPARE(Column(house, 3)[0], QStringLiteral("649"));
    QCOMPARE(house.Editor->findChild<QLineEdit*>(QStringLiteral("Edit_b"))->text(), QStringLiteral("12"));
    QVERIFY(house.ReportPane->toPlainText().contains(QStringLiteral("Общее количество блоков: 649 шт")));
}

// The settings changed in the order dialog are the house's: its order is
// formed with them once the dialog closes.
void HouseWindowTest::houseFollowsTheOrderSettings()
{
    HouseWindow& house = OpenHouse();
    form->ButtonCalc->click();
    // The caller owns the created menu, and the smart pointer deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(form->RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
    menu->findChild<QAction*>(QStringLiteral("MaterialOrder"))->trigger();
    // Triggering the action returns while the dialog is still open, so the test can find it and
    // work its controls.
    auto* dialog = form->findChild<OrderDialog*>();
    QVERIFY(dialog);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("reserve_percent"))->setValue(30);
    dialog->done(QDialog::Accepted);
    // Taken after the dialog has closed, so that the expected order is formed with the new
    // settings; the next line makes sure that the 30 percent arrived there.
    calc::Estimate expected = form->Estimate.Contents();
    QCOMPARE(expected.order.reservePercent, 30.0);
    const std::string report = reporttool::HouseAnswer(expected, false, false).Text();
    std::string order = reporttool::HouseAnswer(expected, true, false).Text().substr(report.size());
    order.pop_back();
    QCOMPARE(house.OrderPane->toPlainText(), QString::fromStdString(order));
}

void HouseWindowTest::unsavedChangesAreAskedAbout_data()
{
    // replaced tells whether the current estimate is given up, by closing or by loading another,
    // and saved whether the edit reaches the file. Three steps with three replies make nine rows.
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    for (const char* step : {"close", "open", "new"}) {
        QTest::addRow("%s, saved", step) << step << int(QMessageBox::Save) << true << true;
        QTest::addRow("%s, not saved", step) << step << int(QMessageBox::Discard) << true << false;
        QTest::addRow("%s, cancelled", step) << step << int(QMessageBox::Cancel) << false << false;
    }
}

// A house edit marks the estimate changed; closing, opening and starting
// anew ask first, and go on only when saved or dropped on request. Saving
// writes the whole house.
void HouseWindowTest::unsavedChangesAreAskedAbout()
{
    QFETCH(QString, step);
    QFETCH(int, reply);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    HouseWindow& house = OpenHouse();
    house.GroupList->setCurrentCell(2, 0);
    // From here the estimate has four groups and the file three, so the number of groups tells
    // which version a step left behind.
    Action("AddWallsGroup")->trigger();
    QVERIFY(form->Estimate.Changed());
    answer = static_cast<QMessageBox::StandardButton>(reply);
    // The file chosen is the one already open, so reopening yields four groups after saving and
    // three after discarding.
    EstimateFileActions::chooseFileToOpen = [this](QWidget*, const QString&, const QString&, const QString&) {
        return housePath;
    };
    if (step == "close")
        QCOMPARE(form->close(), replaced);
    if (step == "open")
        form->findChild<QAction*>(QStringLiteral("OpenEstimate"))->trigger();
    // Starting anew from the house's window, by its shortcut.
    if (step == "new")
        QTest::keyClick(&house, Qt::Key_N, Qt::ControlModifier);
    // Exactly one question, also when closing the main window takes the house window with it.
    QCOMPARE(questions, 1);
    const auto groupsOnFile = estimate::EstimateFile::Load(housePath.toStdString()).groups.size();
    QCOMPARE(groupsOnFile, saved ? std::size_t{4} : std::size_t{3});
    if (step == "close") {
        QCOMPARE(form->isVisible(), !replaced);
        QCOMPARE(house.isVisible(), !replaced);
    } else {
        // Cancelling keeps the four edited groups. Opening gives what is on file, four or three,
        // and starting anew gives an estimate with a single group.
        const std::size_t expected = !replaced ? 4 : step == "open" ? (saved ? 4 : 3) : 1;
        QCOMPARE(form->Estimate.Contents().groups.size(), expected);
        QCOMPARE(Column(house).size(), static_cast<qsizetype>(expected));
        // After a replacement the estimate counts as unchanged, whether the edit was saved or
        // dropped; after cancelling it is still marked.
        QCOMPARE(form->Estimate.Changed(), !replaced);
    }
    QCOMPARE(boxes, QStringList());
}

// The house's document, named after its file and suggested beside it, holds
// every line of the house's report and order as the panes show them, and
// what was typed in a field not yet left.
void HouseWindowTest::savesTheEstimatesDocument()
{
    HouseWindow& house = OpenHouse();
    const QString path = folder->filePath(QStringLiteral("смета дома.pdf"));
    QString suggested;
    // Replaces the file dialog: it records the suggested name and returns a different path, so the
    // document must go where the user chose and not where it was suggested.
    HouseWindow::chooseFile = [&](QWidget*, const QString&, const QString& name, const QString&) {
        suggested = name;
        return path;
    };
    house.SelectGroup(2);
    auto* height = house.Editor->findChild<QLineEdit*>(QStringLiteral("Edit_h"));
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("2"));
    Action("SaveEstimatePdf")->trigger();
    QCOMPARE(boxes, QStringList());
    QCOMPARE(suggested, folder->filePath(QStringLiteral("Смета — дом.pdf")));
    QVERIFY(Action("PrintEstimate")->isEnabled());

    // The test needs the pdftotext program on the search path; "-" makes it write the text to
    // standard output.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished() && pdftotext.exitCode() == 0);
    // pdftotext ends each page with a form feed, which would otherwise cling to the first line of
    // the next page.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).remove('\f');
    QStringList lines;
    for (const QString& line : text.split('\n'))
        lines << line.trimmed();
    // The first page's heading appears exactly once and begins with the file's base name; the
    // total number of pages is left open.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^дом — стр\\. 1 из \\d+$"))).size(), 1);
    QVERIFY(lines.contains(QStringLiteral("Высота конструкции по углам: 2 м")));
    // A line too long for the page goes on in the next.
    const QString joined = lines.join(' ');
    // A line wrapped on the page is found in the joined text, where its parts are again separated
    // by a space. Empty lines and the groups' heading lines are not compared.
    for (const QPlainTextEdit* pane : {house.ReportPane, house.OrderPane})
        for (const QString& line : pane->toPlainText().split('\n'))
            if (!line.isEmpty() && !line.startsWith(QStringLiteral("Группа стен «")))
                QVERIFY2(lines.contains(line) || joined.contains(line), qPrintable(line));
}

void HouseWindowTest::fitsTheScreenAndNamesEveryControl()
{
    HouseWindow& house = OpenHouse();
    QVERIFY(QTest::qWaitForWindowExposed(&house));
    const QRect screen = house.screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, so the whole window must fit in the
    // area that the desktop leaves free.
    QVERIFY2(screen.contains(house.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(house.frameGeometry().width())
                            .arg(house.frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QStringList unnamed;
    // Only controls that the tab key can reach and that are not hidden within the window need a
    // name.
    for (QWidget* control : house.findChildren<QWidget*>()) {
        // A count field's text part is named by the count field.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&house)
            || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        // A button's own text serves as its name, so only a button without text needs an
        // accessible name.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (control->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
            unnamed << control->objectName() + " " + control->metaObject()->className();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // The tab key reaches the editor and the answers from the list.
    house.GroupList->setFocus();
    QStringList reached;
    // Eighty presses are enough to pass all the controls listed below. The focused widget is asked
    // for anew each time, since every press moves the focus.
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // Top to bottom, column by column.
    const QStringList inOrder = {"DuplicateGroupButton", "GroupName", "GroupFloor",  "Edit_b",
                                 "CheckBox_S",           "Edit_BrickPrice", "GableShape", "CSpinEdit_WindowCount",
                                 "HouseReportPane"};
    // indexOf gives -1 for a control that was never reached. Starting at -1 with a strict
    // comparison lets position 0 pass and makes a missing control fail.
    qsizetype previous = -1;
    for (const QString& name : inOrder) {
        const qsizetype at = reached.indexOf(name);
        QVERIFY2(at > previous, qPrintable(name + " in " + reached.join(", ")));
        previous = at;
    }
}

// Written out because the windows run under CalcApplication, which must exist before any widget is
// created. The returned value is nonzero when a test fails.
int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    HouseWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HouseWindowTest.moc"
