// Estimates saved from the window and opened again, through the context menu
// and the shortcuts, with the file dialogs replaced: an opened file shows its
// inputs, its sections and its report, the report tool prints that report,
// the order settings of the session travel with the file, and a refused file
// or a failed save changes nothing.

#include "estimate/EstimateFile.h"
#include "ui/CalcApplication.h"
#include "ui/EstimateFileActions.h"
#include "ui/ExceptionDisplay.h"
#include "ui/OrderDialog.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TCSpinEdit.h"
#include "ui/TFormCalc.h"
#include "FileSizeLimit.h"
#include "tests/PricedOrder.h"
#include "ui/TLabel.h"
#include "ui/TRichEdit.h"
#include "ui/TScrollBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include <sys/stat.h>

namespace {

// What a user types, in the order a user would.
using Entry = std::function<void(TFormCalc&)>;

// Types nothing, so the round trip also covers a window saved exactly as it was built.
const Entry StartValues = [](TFormCalc&) {};

// Field texts have to come back character by character, whatever they mean: a decimal comma,
// letters, an empty field.
const Entry TextsNotNumbers = [](TFormCalc& form) {
    form.Edit_b->setText(QStringLiteral("7,5"));
    form.Edit_a->setText(QStringLiteral("abc"));
    form.Edit_h->setText(QString());
    // The quotes and the backslash must be escaped in the JSON file, and the outer spaces would
    // show any trimming on the way.
    form.Edit_BrickPrice->setText(QStringLiteral(" 1 000 \"руб\" \\ "));
};

// click() takes the user's path and emits clicked, which setChecked() would not.
const Entry TotalArea = [](TFormCalc& form) {
    form.CheckBox_S->click();
    form.Edit_S->setText(QStringLiteral("100,5"));
};

// Gives the three counted sections a count above zero and picks list items away from the front.
// Other tests rely on the indices 7, 4 and 2 chosen here, so change them together.
const Entry EverySection = [](TFormCalc& form) {
    form.ComboBox_Brick->setCurrentIndex(7);
    form.ComboBox_WallThickness->setCurrentIndex(3);
    form.ComboBox_SolutionThickness->setCurrentIndex(0);
    form.ComboBox_Masonrymesh->setCurrentIndex(0);
    form.CSpinEdit_FrontCount->Editor()->setText(QStringLiteral("2"));
    form.Edit_FrontWidth->setText(QStringLiteral("8"));
    form.Edit_FrontLong->setText(QStringLiteral("2,5"));
    form.CSpinEdit_WindowCount->Editor()->setText(QStringLiteral("5"));
    form.ComboBox_Window->setCurrentIndex(4);
    form.CSpinEdit_DoorCount->Editor()->setText(QStringLiteral("1"));
    form.ComboBox_Door->setCurrentIndex(2);
};

// Builds on EverySection, then ticks the total box of the three counted sections. The totals mix a
// whole number, a decimal point and a text that is no number.
const Entry EveryTotalBox = [](TFormCalc& form) {
    EverySection(form);
    form.CheckBox_FrontS->click();
    form.Edit_FrontS->setText(QStringLiteral("12"));
    form.CheckBox_WindowS->click();
    form.Edit_WindowS->setText(QStringLiteral("7.5"));
    form.CheckBox_DoorS->click();
    form.Edit_DoorS->setText(QStringLiteral("x"));
};

// Saved as the field shows it once left: the range's end, and "0" for a
// text that is no number.
const Entry CountsOutOfRange = [](TFormCalc& form) {
    form.CSpinEdit_WindowCount->Editor()->setText(QStringLiteral("12345"));
    form.CSpinEdit_DoorCount->Editor()->setText(QStringLiteral("двe"));
};

// A block length of zero, to compare what calculating it reports in the saving window with what
// opening the file reports.
const Entry FaultInMasonry = [](TFormCalc& form) { form.Edit_BrickLong->setText(QStringLiteral("0")); };

// One string per text block, with the formatting left out. An empty pane still gives one empty
// string, because a QTextDocument has at least one block.
QStringList PaneLines(const TFormCalc& form)
{
    QStringList lines;
    for (QTextBlock block = form.RichEdit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// Everything the input column shows: each control's value and whether it
// is enabled, each section's height, and the pane's lines. The block, window
// and door lists are no inputs: the file does not keep their items.
QStringList Shown(const TFormCalc& form)
{
    QStringList shown;
    // isEnabled() is also false when a parent is disabled, so a disabled section marks the
    // controls inside it.
    const auto enabled = [](const QWidget* control) { return control->isEnabled() ? "" : " (disabled)"; };
    const QWidget* const presetLists[] = {form.ComboBox_Brick, form.ComboBox_Window, form.ComboBox_Door};
    // findChildren() searches the whole tree in the order the widgets were created. Two windows
    // built by the same code therefore give lists that can be compared item by item.
    for (const QWidget* control : form.ScrollBox1->Content()->findChildren<QWidget*>()) {
        const QString name = control->objectName() + ": ";
        // This test has to come before the QComboBox branch below: the three lists are combo boxes
        // too and would have their text recorded there.
        if (std::find(std::begin(presetLists), std::end(presetLists), control) != std::end(presetLists))
            shown << name + enabled(control);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            shown << name + edit->text() + enabled(control);
        else if (const auto* box = qobject_cast<const QCheckBox*>(control))
            shown << name + (box->isChecked() ? "checked" : "unchecked") + enabled(control);
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            shown << name + list->currentText() + enabled(control);
        else if (const auto* count = qobject_cast<const TCSpinEdit*>(control))
            shown << name + count->text() + enabled(control);
        else if (qobject_cast<const QGroupBox*>(control))
            shown << name + QString::number(control->height());
    }
    // With the pane's lines in the result, two equal lists also mean equal reports.
    return shown + PaneLines(form);
}

// Runs the tool on the file with the options placed before the path, and returns what it prints,
// one string per line.
QStringList ReportToolLines(const QString& path, const QStringList& options = {})
{
    QProcess tool;
    tool.start(QStringLiteral(BLOCKCALC_REPORT_PATH), options + QStringList{path});
    // qFatal() ends the run here because QVERIFY leaves its function with a plain return, which a
    // function that returns a list does not allow.
    if (!tool.waitForFinished())
        qFatal("the report tool did not finish");
    QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    // The output ends with a line break, so split() leaves an empty last string: "a\nb\n" gives
    // "a", "b" and "". Without this removal the lists would be one longer than the pane's.
    lines.removeLast();
    return lines;
}

} // namespace

// Lets an Entry be a data column: addColumn<Entry>() and QFETCH find the type through its
// meta-type. The macro specialises a global template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Entry)

class EstimateFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each test function, and
    // around each row of those with data.
    void init();
    void cleanup();

    void savedFileOpensAsItWasShown_data();
    void savedFileOpensAsItWasShown();
    void listsShowTheItemOfTheSizes();
    void saveAsksForANameOnlyTheFirstTime();
    void newEstimateShowsTheStartValues();
    void orderSettingsTravelWithTheFile();
    void fileWithoutOrderSettingsHasTheirStartValues();
    void thermalSettingsTravelWithTheFile();
    void houseKeepsItsOtherGroups();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void failedSaveKeepsTheOlderFile_data();
    void failedSaveKeepsTheOlderFile();
    void rightClickOnTheInputColumnOffersTheItems();
    void droppedFileOpens();
    void estimateIsChangedUntilSettled_data();
    void estimateIsChangedUntilSettled();

private:
    void Press(TFormCalc& window, QKeyCombination keys, const QString& chosenFile);
    QString WriteFile(const QString& name, const QByteArray& bytes);

    // The window under test, built anew for each row. Tests that reopen a file elsewhere build a
    // second window of their own.
    std::unique_ptr<TFormCalc> form;
    // The texts given to ExceptionDisplay since init(), from whichever window they came.
    QStringList boxes;
    // One line per file dialog asked for since init(): its caption, a space and the suggested file
    // name.
    QStringList dialogs;
    // Holds the row's files; destroying it deletes them from the disk.
    std::unique_ptr<QTemporaryDir> folder;
};

// Installs the replaced hooks before the window exists, so that nothing the window does can reach
// a real message box. The hooks are static and serve a test's second window as well.
void EstimateFileTest::init()
{
    boxes.clear();
    dialogs.clear();
    ExceptionDisplay::presenter = [this](const QString&, const QString& text) { boxes << text; };
    // Changes typed before another file opens are dropped unasked here; the
    // question has its own tests (HouseWindowTest).
    EstimateFileActions::askAboutChanges = [](QWidget*) { return QMessageBox::Discard; };
    form = std::make_unique<TFormCalc>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

// The window goes first, while the file it has open still exists; the folder and its files follow.
// Qt Test calls this after a failed test too.
void EstimateFileTest::cleanup()
{
    form.reset();
    folder.reset();
}

// Presses the shortcut in the window; a dialog it opens answers chosenFile.
void EstimateFileTest::Press(TFormCalc& window, QKeyCombination keys, const QString& chosenFile)
{
    // chosenFile is captured by value because the hooks keep this function after Press() returns.
    // An empty chosenFile stands for a cancelled dialog.
    const auto chooser = [this, chosenFile](QWidget*, const QString& caption, const QString& suggested,
                                            const QString&) {
        dialogs << caption + " " + QFileInfo(suggested).fileName();
        return chosenFile;
    };
    // Both hooks get the same answer, so one helper serves opening and saving. A shortcut that
    // asks for no file leaves dialogs as it was, which the tests use to prove that no dialog came
    // up.
    EstimateFileActions::chooseFileToOpen = chooser;
    EstimateFileActions::chooseFileToSave = chooser;
    // Shortcuts reach the active window.
    window.activateWindow();
    // A failure here returns from Press() alone: the calling test is marked as failed but runs on
    // to its next line.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
}

// Writes the bytes as they are, without line-end conversion, over whatever the file held. Empty
// bytes give an empty file. The file is closed on return, so the path can be opened at once.
QString EstimateFileTest::WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void EstimateFileTest::savedFileOpensAsItWasShown_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::newRow("start values") << StartValues;
    QTest::newRow("texts that are not numbers") << TextsNotNumbers;
    QTest::newRow("total wall area") << TotalArea;
    QTest::newRow("every section") << EverySection;
    QTest::newRow("every total box") << EveryTotalBox;
    QTest::newRow("counts out of range") << CountsOutOfRange;
    QTest::newRow("fault in the masonry") << FaultInMasonry;
}

// Saves before calculating, reads what the window then shows, and opens the file in a second
// window. Nobody presses the calculate button there, yet its pane must hold the same report:
// opening a file calculates it.
void EstimateFileTest::savedFileOpensAsItWasShown()
{
    QFETCH(Entry, entry);
    entry(*form);
    const QString path = folder->filePath(QStringLiteral("дом.blockcalc"));
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    // The first save has no file yet, so the dialog suggests the default name.
    QCOMPARE(dialogs, QStringList{"Сохранить расчёт Расчет.blockcalc"});
    QCOMPARE(form->EstimateFiles->CurrentFile(), path);
    form->ButtonCalc->click();
    const QStringList shown = Shown(*form);
    // The boxes raised by the first window's calculation, copied before the second window adds its
    // own.
    const QStringList faults = boxes;

    TFormCalc opened;
    opened.show();
    Press(opened, Qt::CTRL | Qt::Key_O, path);
    QCOMPARE(Shown(opened), shown);
    // Opening has to raise the same boxes once more. For a row without faults both sides are
    // empty.
    QCOMPARE(boxes, faults + faults);
    QCOMPARE(opened.EstimateFiles->CurrentFile(), path);
    QCOMPARE(ReportToolLines(path), PaneLines(opened));
}

// The item whose sizes the fields hold, "Свои размеры" when none does.
void EstimateFileTest::listsShowTheItemOfTheSizes()
{
    const QString path = folder->filePath(QStringLiteral("lists.blockcalc"));
    EverySection(*form);
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    TFormCalc opened;
    opened.show();
    Press(opened, Qt::CTRL | Qt::Key_O, path);
    // The file does not hold these positions; they are found again from the sizes it does hold.
    QCOMPARE(opened.ComboBox_Brick->currentIndex(), 7);
    QCOMPARE(opened.ComboBox_Window->currentIndex(), 4);
    QCOMPARE(opened.ComboBox_Door->currentIndex(), 2);

    // One block field and one window field now differ from the chosen items, while the door stays
    // as it was. On reopening, the first two lists must fall back to item 0 and the door list must
    // keep item 2.
    opened.Edit_BrickPrice->setText(QStringLiteral("90"));
    opened.Edit_WindowWidth->setText(QStringLiteral("1"));
    Press(opened, Qt::CTRL | Qt::Key_S, path);
    // Opened in the first window, whose lists still stand at 7 and 4, so the file has to move
    // them.
    Press(*form, Qt::CTRL | Qt::Key_O, path);
    QCOMPARE(form->ComboBox_Brick->currentIndex(), 0);
    QCOMPARE(form->ComboBox_Window->currentIndex(), 0);
    QCOMPARE(form->ComboBox_Door->currentIndex(), 2);
}

// Follows the current file through four saves: the first asks for a name, the second reuses it,
// "save as" moves to another file, and a cancelled "save as" changes nothing.
void EstimateFileTest::saveAsksForANameOnlyTheFirstTime()
{
    const QString first = folder->filePath(QStringLiteral("first.blockcalc"));
    Press(*form, Qt::CTRL | Qt::Key_S, first);
    form->Edit_b->setText(QStringLiteral("12"));
    // The answer would be a wrong path if a dialog did come up; the count below shows that none
    // did.
    Press(*form, Qt::CTRL | Qt::Key_S, QStringLiteral("not asked"));
    QCOMPARE(dialogs.size(), 1);
    // Read back from the disk, so this proves that the second save reached the file and not just
    // the window.
    QCOMPARE(estimate::EstimateFile::Load(first.toStdString()).groups.front().input.Edit_b, "12");

    const QString second = folder->filePath(QStringLiteral("second.blockcalc"));
    Press(*form, Qt::CTRL | Qt::SHIFT | Qt::Key_S, second);
    QCOMPARE(dialogs.last(), QStringLiteral("Сохранить расчёт first.blockcalc"));
    QCOMPARE(form->EstimateFiles->CurrentFile(), second);
    // A cancelled dialog keeps the file.
    Press(*form, Qt::CTRL | Qt::SHIFT | Qt::Key_S, QString());
    QCOMPARE(form->EstimateFiles->CurrentFile(), second);
    // entryList() sorts by name. The exact list also shows that neither the cancelled dialog nor
    // the saves left another file behind.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList({"first.blockcalc", "second.blockcalc"}));
    QCOMPARE(boxes, QStringList());
}

// Moves the window away from its start in every respect checked below: inputs, order settings and
// current file. Shown() covers the inputs and the pane but not the order settings, the file or the
// block list's item, so those have checks of their own.
void EstimateFileTest::newEstimateShowsTheStartValues()
{
    const QStringList start = Shown(*form);
    EveryTotalBox(*form);
    const QString path = folder->filePath(QStringLiteral("all.blockcalc"));
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    Press(*form, Qt::CTRL | Qt::Key_O, path);
    QVERIFY(Shown(*form) != start);
    form->Estimate.SetOrder(PricedOrder());

    Press(*form, Qt::CTRL | Qt::Key_N, QString());
    QCOMPARE(Shown(*form), start);
    QVERIFY(form->Estimate.Contents().order == calc::OrderSettings{});
    QCOMPARE(form->EstimateFiles->CurrentFile(), QString());
    QCOMPARE(form->ComboBox_Brick->currentIndex(), 1);
    // The next save asks for a name again.
    Press(*form, Qt::CTRL | Qt::Key_S, QString());
    // The save, the open and this last save make three; starting a new estimate asked for no file.
    QCOMPARE(dialogs.size(), 3);
}

// Saved with the window's inputs, opened in a new session: the order dialog
// shows the settings, and its list is the report tool's order for the file.
void EstimateFileTest::orderSettingsTravelWithTheFile()
{
    const QString path = folder->filePath(QStringLiteral("заказ.blockcalc"));
    form->Edit_BrickPrice->setText(QStringLiteral("100"));
    form->Estimate.SetOrder(PricedOrder());
    Press(*form, Qt::CTRL | Qt::Key_S, path);

    TFormCalc opened;
    opened.show();
    Press(opened, Qt::CTRL | Qt::Key_O, path);
    QVERIFY(opened.Estimate.Contents().order == PricedOrder());

    // The menu is built without being shown, and the test owns it. Triggering its action opens the
    // order dialog as a child of the window, where findChild() can reach it.
    std::unique_ptr<QMenu> menu(opened.RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
    menu->findChild<QAction*>(QStringLiteral("MaterialOrder"))->trigger();
    auto* dialog = opened.findChild<OrderDialog*>();
    QVERIFY(dialog);
    // These three figures are those of PricedOrder() and have to change with it.
    QCOMPARE(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("reserve_percent"))->value(), 7.5);
    QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("blocks_per_pallet"))->value(), 150);
    QVERIFY(!dialog->findChild<QCheckBox*>(QStringLiteral("whole_pallets"))->isChecked());
    const QStringList order = dialog->findChild<QPlainTextEdit*>(QStringLiteral("OrderList"))->toPlainText().split(u'\n');
    QVERIFY2(order.first().startsWith(QStringLiteral("Блоков к покупке: ")), qPrintable(order.first()));
    // With --order the tool prints the report first and the order list after it, hence the sum of
    // the two lists.
    QCOMPARE(ReportToolLines(path, {QStringLiteral("--order")}), PaneLines(opened) + order);
    // Reading the dialog's boxes back keeps the file's settings.
    QVERIFY(opened.Estimate.Contents().order == PricedOrder());
    QCOMPARE(boxes, QStringList());
}

// A file written before the order settings were kept replaces the
// session's settings with their start values, as it replaces the inputs.
void EstimateFileTest::fileWithoutOrderSettingsHasTheirStartValues()
{
    QByteArray bytes = QByteArray::fromStdString(estimate::EstimateFile::Write({}));
    // Cuts the text from the comma before the "order" key to the end; the brace added below closes
    // the object again. The search text depends on the line break and two-space indent that
    // Write() uses.
    bytes.truncate(bytes.indexOf(",\n  \"order\""));
    const QString path = WriteFile(QStringLiteral("older.blockcalc"), bytes + "\n}\n");
    // Settings other than the start values, so that a file that left them alone would be noticed.
    form->Estimate.SetOrder(PricedOrder());
    Press(*form, Qt::CTRL | Qt::Key_O, path);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(form->EstimateFiles->CurrentFile(), path);
    QVERIFY(form->Estimate.Contents().order == calc::OrderSettings{});
}

// A file's heat-protection settings are the estimate's: opening it makes
// them the session's, saving writes them back unchanged, a new estimate
// starts from the start values.
void EstimateFileTest::thermalSettingsTravelWithTheFile()
{
    calc::ThermalSettings thermal;
    thermal.town = "Казань";
    thermal.conductivity = 0.14;
    const QString path = WriteFile(QStringLiteral("теплозащита.blockcalc"),
                                   QByteArray::fromStdString(estimate::EstimateFile::Write(calc::EstimateOf({}, {}, thermal))));
    Press(*form, Qt::CTRL | Qt::Key_O, path);
    QCOMPARE(boxes, QStringList());
    QVERIFY(form->Estimate.Contents().thermal == thermal);
    // An edit between opening and saving: finding "9" in the file below proves that it was
    // rewritten, so the thermal settings in it were written back and not merely left there.
    form->Edit_b->setText(QStringLiteral("9"));
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    QCOMPARE(boxes, QStringList());
    const calc::Estimate saved = estimate::EstimateFile::Load(path.toStdString());
    QCOMPARE(saved.groups.front().input.Edit_b, std::string("9"));
    QVERIFY(saved.thermal == thermal);
    Press(*form, Qt::CTRL | Qt::Key_N, QString());
    QVERIFY(form->Estimate.Contents().thermal == calc::ThermalSettings{});
}

// A house of several wall groups shows its first group in the controls;
// saving writes the typed inputs into that group and the others back as
// they were.
void EstimateFileTest::houseKeepsItsOtherGroups()
{
    // The second and third groups carry values the saving code must pass through untouched: a
    // name, a kind, a wall length, a floor, a gable shape and its top width.
    calc::Estimate house;
    house.groups.resize(3);
    house.groups[0].input.Edit_b = "12";
    house.groups[1].name = "Перегородки";
    house.groups[1].kind = calc::WallGroupKind::Walls;
    house.groups[1].wallLength = "14,5";
    house.groups[2].name = "Мансарда";
    house.groups[2].floor = 2;
    house.groups[2].gableShape = calc::GableShape::Mansard;
    house.groups[2].gableTopWidth = "4";
    const QString path = WriteFile(QStringLiteral("дом.blockcalc"), QByteArray::fromStdString(estimate::EstimateFile::Write(house)));
    Press(*form, Qt::CTRL | Qt::Key_O, path);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(form->Edit_b->text(), QStringLiteral("12"));
    form->Edit_b->setText(QStringLiteral("9"));
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    QCOMPARE(boxes, QStringList());
    // The expected file differs from the one written above in this field alone.
    house.groups[0].input.Edit_b = "9";
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compares the whole text, so a lost value, a changed key order or a different number format
    // in the other groups would show.
    QCOMPARE(QString::fromUtf8(saved.readAll()), QString::fromStdString(estimate::EstimateFile::Write(house)));
}

// Each row gives a file name, its bytes and the words the message must give as the reason. The
// name also tells the test how to create the file.
void EstimateFileTest::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A valid file; the rows below that use it spoil one thing in it. If Write() changed its
    // wording, replace() would find nothing, the file would open, and the row would fail instead
    // of passing for the wrong reason.
    const QByteArray start = QByteArray::fromStdString(estimate::EstimateFile::Write({}));
    QTest::newRow("absent") << "absent.blockcalc" << QByteArray() << "cannot be read: No such file or directory";
    // Opened on the window's thread, a FIFO without a writer froze the window.
    QTest::newRow("FIFO") << "fifo.blockcalc" << QByteArray() << "cannot be read: not a regular file";
    QTest::newRow("not JSON") << "text.blockcalc" << QByteArray("Edit_b=7") << "not valid JSON at column 1";
    // The start estimate is written as version 1 and versions up to 2 are read, so 3 is the first
    // one refused.
    QTest::newRow("newer version") << "new.blockcalc" << QByteArray(start).replace("\"version\": 1", "\"version\": 3")
                                   << "\"version\" is 3, newer than this program reads (2)";
    // One past the upper end of the range, 9999.
    QTest::newRow("count out of range") << "count.blockcalc"
                                        << QByteArray(start).replace("\"door_count\": 0", "\"door_count\": 10000")
                                        << "\"door_count\" is 10000, outside 0 to 9999";
    QTest::newRow("order setting out of range")
        << "reserve.blockcalc" << QByteArray(start).replace("\"reserve_percent\": 5.0", "\"reserve_percent\": -1")
        << "\"reserve_percent\" is -1, outside 0 to 1000";
    QTest::newRow("unknown order setting") << "setting.blockcalc"
                                           << QByteArray(start).replace("\"bag_mass_kg\"", "\"bag_mass\"")
                                           << "unknown order setting \"bag_mass\"";
    // Spaces after the closing brace are valid JSON, so size alone can be the reason. The file
    // exceeds the limit by the length of the start text.
    QTest::newRow("too large") << "large.blockcalc" << start + QByteArray(estimate::EstimateFile::MaxFileBytes, ' ')
                               << "larger than 4 MiB";
}

// Fills the window with inputs, order settings, a report and a current file before opening the bad
// file, so that a file applied in part would be seen in one of them.
void EstimateFileTest::refusedFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString path = folder->filePath(name);
    // A FIFO has to be made by mkfifo(), and the absent file is not made at all; the bytes column
    // is unused for both.
    if (name.startsWith("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (!name.startsWith("absent"))
        path = WriteFile(name, bytes);
    const QString earlier = WriteFile(QStringLiteral("earlier.blockcalc"), {});
    EverySection(*form);
    form->Estimate.SetOrder(PricedOrder());
    Press(*form, Qt::CTRL | Qt::Key_S, earlier);
    form->ButtonCalc->click();
    const QStringList shown = Shown(*form);

    Press(*form, Qt::CTRL | Qt::Key_O, path);
    QVERIFY(form->Estimate.Contents().order == PricedOrder());
    // Exactly one box: the refusal is reported once, and the save and calculation before it
    // reported nothing.
    QCOMPARE(boxes.size(), 1);
    // Compares the beginning only, so the message may go on after the reason.
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Не удалось открыть расчёт \"%1\": %2").arg(path, reason)),
             qPrintable(boxes[0]));
    QCOMPARE(Shown(*form), shown);
    QCOMPARE(form->EstimateFiles->CurrentFile(), earlier);
}

void EstimateFileTest::failedSaveKeepsTheOlderFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("over a folder") << false;
    QTest::newRow("full disk") << true;
}

// The first row puts a folder where the file should go; the second has an older file that the new
// one cannot replace because writing breaks off.
void EstimateFileTest::failedSaveKeepsTheOlderFile()
{
    QFETCH(bool, diskFull);
    QString path = folder->filePath(QStringLiteral("older.blockcalc"));
    if (diskFull)
        WriteFile(QStringLiteral("older.blockcalc"), "older");
    else
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("older.blockcalc")));
    EverySection(*form);
    {
        // 100 bytes leave room for a part of the estimate but not the whole. The block keeps the
        // limit short, since it applies to the whole process, a test log sent to a file included.
        // The older file is written before it starts.
        const FileSizeLimit limit(100);
        Press(*form, Qt::CTRL | Qt::Key_S, path);
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Не удалось сохранить файл \"%1\": ").arg(path)), qPrintable(boxes[0]));
    // A failed save must not make its path the current file, or the next save would go there
    // without asking.
    QCOMPARE(form->EstimateFiles->CurrentFile(), QString());
    if (diskFull) {
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older"));
    }
    // Folders are listed too, for the first row. A half-written temporary file left beside the old
    // one would show up here.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"older.blockcalc"});
}

void EstimateFileTest::rightClickOnTheInputColumnOffersTheItems()
{
    // Sends the event straight to the widget and reads the menu that opens. This relies on the
    // menu being shown without blocking, as sendEvent() must return before the menu can be looked
    // up. No menu gives an empty list.
    const auto rightClick = [](QWidget* target) {
        const QPoint inside(2, 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList items;
        if (!menu)
            return items;
        // Text and shortcut are joined by a space, so an item without a shortcut ends in one, as
        // "Открыть ссылку… " does below.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text() + " " + action->shortcut().toString();
        // Otherwise the next call could find this menu still open and read it in place of its own.
        menu->close();
        return items;
    };
    const QStringList fileItems = {"Открыть расчёт… Ctrl+O", "Сохранить расчёт Ctrl+S",
                                   "Сохранить расчёт как… Ctrl+Shift+S", "Новый расчёт Ctrl+N", "Открыть ссылку… ",
                                   "Дом… Ctrl+H"};
    // A caption, a section's frame, a disabled field and the space below
    // the sections show the column's menu.
    QCOMPARE(rightClick(form->Label2), fileItems);
    QCOMPARE(rightClick(form->GroupBox_Door), fileItems);
    // Makes sure the next line does test a disabled field; with no windows counted, the width is
    // one.
    QVERIFY(!form->Edit_WindowWidth->isEnabled());
    QCOMPARE(rightClick(form->Edit_WindowWidth), fileItems);
    QCOMPARE(rightClick(form->ScrollBox1->viewport()), fileItems);
    // A field's own menu keeps its editing items before them.
    const QStringList fieldItems = rightClick(form->Edit_b);
    QVERIFY2(fieldItems.size() > fileItems.size() && fieldItems.mid(fieldItems.size() - fileItems.size()) == fileItems,
             qPrintable(fieldItems.join(", ")));
    // Skips as many items as the plain field has of its own, so this also requires the count's
    // editor to offer the same number of editing items.
    QCOMPARE(rightClick(form->CSpinEdit_DoorCount->Editor()).mid(fieldItems.size() - fileItems.size()), fileItems);

    // With a file open, its name heads the menu.
    const QString path = folder->filePath(QStringLiteral("дача.blockcalc"));
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    QCOMPARE(rightClick(form->Label2), QStringList{"дача.blockcalc "} + fileItems);
}

// Calculates in the first window because the dropped file's report is part of what is compared.
void EstimateFileTest::droppedFileOpens()
{
    const QString path = folder->filePath(QStringLiteral("dropped.blockcalc"));
    EverySection(*form);
    Press(*form, Qt::CTRL | Qt::Key_S, path);
    form->ButtonCalc->click();
    const QStringList shown = Shown(*form);

    TFormCalc target;
    target.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // On a field, too, the file opens instead of its name being typed.
    for (QWidget* place : {static_cast<QWidget*>(&target), static_cast<QWidget*>(target.Edit_b)}) {
        // Empties the target before each drop; otherwise the second pass would succeed on what the
        // first one had opened.
        Press(target, Qt::CTRL | Qt::Key_N, QString());
        // Qt delivers a drop only where the drag was accepted on entering, so acceptance is
        // checked before the drop is sent. Both events merely point to data, which has to outlive
        // them.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(place, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(place, &drop);
        QCOMPARE(Shown(target), shown);
        QCOMPARE(target.EstimateFiles->CurrentFile(), path);
    }
}

// Whether the window's estimate changed since it was opened, saved or
// started: each step, by name, as a user takes it.
void EstimateFileTest::estimateIsChangedUntilSettled_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("changed");
    QTest::newRow("window opened") << QStringList{} << false;
    QTest::newRow("a length typed") << QStringList{"type"} << true;
    QTest::newRow("a count stepped") << QStringList{"step"} << true;
    QTest::newRow("a box ticked") << QStringList{"tick"} << true;
    QTest::newRow("a list item chosen") << QStringList{"choose"} << true;
    QTest::newRow("a block chosen") << QStringList{"block"} << true;
    // Calculating reads the inputs and sets the report; neither counts as a change.
    QTest::newRow("calculated") << QStringList{"calculate"} << false;
    QTest::newRow("order looked at") << QStringList{"calculate", "order"} << false;
    QTest::newRow("order setting changed") << QStringList{"calculate", "order", "reserve"} << true;
    QTest::newRow("typed, saved") << QStringList{"type", "save"} << false;
    QTest::newRow("saved, typed") << QStringList{"save", "type"} << true;
    // The save comes before the open so that there is a file to open. The length typed in between
    // is dropped by the answer that init() installs.
    QTest::newRow("saved, typed, opened") << QStringList{"tick", "save", "type", "open"} << false;
    QTest::newRow("typed, started anew") << QStringList{"block", "new"} << false;
}

// Takes the row's steps in order and checks the changed state once, after the last of them.
void EstimateFileTest::estimateIsChangedUntilSettled()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, changed);
    const QString path = folder->filePath(QStringLiteral("changes.blockcalc"));
    // Some steps need an earlier one: "reserve" looks for the dialog that "order" opened, and
    // "open" reads the file that "save" wrote.
    const std::map<QString, std::function<void()>> actions = {
        {"type", [&] { QTest::keyClicks(form->Edit_b, QStringLiteral("5")); }},
        {"step", [&] { form->CSpinEdit_WindowCount->StepUp(); }},
        {"tick", [&] { form->CheckBox_S->click(); }},
        {"choose", [&] { form->ComboBox_Masonrymesh->setCurrentIndex(0); }},
        {"block", [&] { form->ComboBox_Brick->setCurrentIndex(7); }},
        {"calculate", [&] { form->ButtonCalc->click(); }},
        {"order",
         [&] {
             std::unique_ptr<QMenu> menu(form->RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
             menu->findChild<QAction*>(QStringLiteral("MaterialOrder"))->trigger();
         }},
        {"reserve",
         [&] { form->findChild<OrderDialog*>()->findChild<QDoubleSpinBox*>("reserve_percent")->setValue(9.0); }},
        {"save", [&] { Press(*form, Qt::CTRL | Qt::Key_S, path); }},
        {"open", [&] { Press(*form, Qt::CTRL | Qt::Key_O, path); }},
        {"new", [&] { Press(*form, Qt::CTRL | Qt::Key_N, QString()); }},
    };
    // at() throws for a name that is not in the map, so a misspelt step cannot pass as doing
    // nothing.
    for (const QString& step : steps)
        actions.at(step)();
    QCOMPARE(form->Estimate.Changed(), changed);
    QCOMPARE(boxes, QStringList());
}

// Written out because QTEST_MAIN would create a plain QApplication instead of CalcApplication. The
// application is built before the test and destroyed after it, as widgets need one to exist. The
// exit code is 0 when the tests pass.
int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    EstimateFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EstimateFileTest.moc"
