// The window's drop-down lists: the block catalogue and the window and door
// presets filling their fields, "Свои размеры" leaving them as typed, and
// how the lists drop down.

#include "FormCalcWindow.h"

#include "calc/BlockCatalogue.h"
#include "ui/CalcApplication.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QScrollBar>

// Picks items in the window's lists from code and compares the fields beside them with expected
// texts. The _data methods supply the rows, and init and cleanup open and close the window around
// each one. The tests that pick an item first put known values into the fields, then change the
// list's index, then read the fields back, so a field that was missed or wrongly overwritten shows
// up. Lists inside a counted section need that section opened first, which is why some rows carry
// the name of a count field.
class FormCalcListsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsDropDownBelowTheirField_data();
    void listsDropDownBelowTheirField();
    void blockList();
    void blockPick_data();
    void blockPick();
    void ownSizesChangeNothing_data();
    void ownSizesChangeNothing();
    void presets_data();
    void presets();

private:
    FormCalcWindow window;
};

void FormCalcListsTest::init()
{
    // When this fails, Qt Test does not run the test body, so the tests can rely on an open
    // window.
    QVERIFY(window.Open());
}

void FormCalcListsTest::cleanup()
{
    window.Close();
}

void FormCalcListsTest::listsDropDownBelowTheirField_data()
{
    QTest::addColumn<QString>("list");
    for (const char* list : {"ComboBox_Brick", "ComboBox_WallThickness", "ComboBox_SolutionThickness",
                             "ComboBox_Masonrymesh", "ComboBox_Window", "ComboBox_Door"})
        QTest::newRow(list) << QString::fromLatin1(list);
}

// Only the listed items can be chosen. The list drops down below or above
// the field, not over it, showing eight rows at most and scrolling for the rest:
// a list opened over the field would show all 33 blocks at once.
void FormCalcListsTest::listsDropDownBelowTheirField()
{
    QFETCH(QString, list);
    // Both counted sections are opened for every row, because the window and door lists belong to
    // them; the other lists don't depend on it.
    for (const char* count : {"CSpinEdit_WindowCount", "CSpinEdit_DoorCount"})
        window.OpenSection(QString::fromLatin1(count));
    auto* field = window.Find<QComboBox>(list);
    QVERIFY(!field->isEditable());
    // This style hint tells Qt to lay the list over the field, with the current item on top of it.
    // It has to be off for the geometry checks below to hold.
    QVERIFY(!QApplication::style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, field));

    field->showPopup();
    QWidget* dropDown = field->view()->window();
    QTRY_VERIFY(dropDown->isVisible());
    // The drop-down is a window of its own with its geometry in screen coordinates, so the field's
    // rectangle is mapped to the screen before the two are compared.
    const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect dropDownOnScreen = dropDown->geometry();
    // Qt lays the list against the field's frame line; the text stays in view.
    QVERIFY2(dropDownOnScreen.intersected(fieldOnScreen).height() <= 1,
             qPrintable(QStringLiteral("field %1..%2, list %3..%4")
                            .arg(fieldOnScreen.top()).arg(fieldOnScreen.bottom())
                            .arg(dropDownOnScreen.top()).arg(dropDownOnScreen.bottom())));
    // Whole rows only: the division drops a row that is partly visible. The scroll bar must show
    // exactly when items are left over, so the 33 blocks with eight rows in view need one, while a
    // list that fits must have none.
    const int rowsShown = field->view()->viewport()->height() / field->view()->sizeHintForRow(0);
    QVERIFY(rowsShown <= 8);
    QCOMPARE(field->view()->verticalScrollBar()->isVisible(), field->count() > rowsShown);
    field->hidePopup();
}

void FormCalcListsTest::blockList()
{
    // The item for own sizes plus 32 catalogue blocks. Item 0 has no catalogue entry, so item n
    // shows entry n - 1: item 1 is entry 0 and item 32 is entry 31.
    QCOMPARE(window.form->ComboBox_Brick->count(), 33);
    QCOMPARE(window.form->ComboBox_Brick->itemText(0), QStringLiteral("Свои размеры"));
    for (int item = 1; item <= 32; ++item)
        QCOMPARE(window.form->ComboBox_Brick->itemText(item),
                 QString::fromStdString(calc::BlockCaption(calc::BlockCatalogue[static_cast<std::size_t>(item - 1)])));
    // The window opens with the first block chosen, not with own sizes.
    QCOMPARE(window.form->ComboBox_Brick->currentIndex(), 1);
}

void FormCalcListsTest::blockPick_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    // The expected texts follow the order of blockFields in blockPick: length, width, height,
    // weight, price. Weights are compared as text, so 38 must appear without a decimal part.
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("1") << 1 << "625*75*250 (D400)" << QStringList{"625", "75", "250", "6.3", "0"};
    QTest::newRow("2") << 2 << "625*75*250 (D500)" << QStringList{"625", "75", "250", "7.9", "0"};
    QTest::newRow("14") << 14 << "625*250*250 (D600)" << QStringList{"625", "250", "250", "31.5", "0"};
    QTest::newRow("16") << 16 << "625*300*250 (D500)" << QStringList{"625", "300", "250", "31.6", "0"};
    QTest::newRow("17") << 17 << "625*300*250 (D600)" << QStringList{"625", "300", "250", "38", "0"};
    QTest::newRow("32") << 32 << "625*500*250 (D600)" << QStringList{"625", "500", "250", "63.3", "0"};
}

void FormCalcListsTest::blockPick()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    const QStringList blockFields{"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                                  "Edit_BrickWeight", "Edit_BrickPrice"};
    // A field that no pick writes would keep this 9 and fail the comparison; none of the expected
    // texts is 9.
    for (const QString& field : blockFields)
        FormCalcWindow::Type(window.Find<QLineEdit>(field), QStringLiteral("9"));
    // Qt signals an index change only when the index differs, and the window opens on item 1.
    // Going through item 3 first makes the pick of item 1 a real change; item 3 itself would go
    // through item 4.
    window.form->ComboBox_Brick->setCurrentIndex(item == 3 ? 4 : 3);
    window.form->ComboBox_Brick->setCurrentIndex(item);
    QCOMPARE(window.form->ComboBox_Brick->currentText(), name);
    QStringList shown;
    for (const QString& field : blockFields)
        shown << window.TextOf(field);
    QCOMPARE(shown, fields);
}

void FormCalcListsTest::ownSizesChangeNothing_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("fields");
    // An empty count means that the list needs no section opened.
    QTest::newRow("block") << "" << "ComboBox_Brick"
                           << QStringList{"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                                          "Edit_BrickWeight", "Edit_BrickPrice"};
    QTest::newRow("window") << "CSpinEdit_WindowCount" << "ComboBox_Window"
                            << QStringList{"Edit_WindowWidth", "Edit_WindowHeight"};
    QTest::newRow("door") << "CSpinEdit_DoorCount" << "ComboBox_Door"
                          << QStringList{"Edit_DoorWidth", "Edit_DoorHeight"};
}

void FormCalcListsTest::ownSizesChangeNothing()
{
    QFETCH(QString, count);
    QFETCH(QString, list);
    QFETCH(QStringList, fields);
    if (!count.isEmpty())
        window.OpenSection(count);
    auto* combo = window.Find<QComboBox>(list);
    // Starting from a preset makes the later move to item 0 a real change. For the window row,
    // item 2 fills in 0.85 and 1.15, and typing then replaces the width, so the fields hold one
    // typed and one preset value.
    combo->setCurrentIndex(2);
    FormCalcWindow::Type(window.Find<QLineEdit>(fields.first()), QStringLiteral("1,75"));
    // Taken from the fields after typing, so the test compares like with like whatever form the
    // window gives to the typed comma.
    QStringList before;
    for (const QString& field : fields)
        before << window.TextOf(field);

    combo->setCurrentIndex(0);
    QStringList after;
    for (const QString& field : fields)
        after << window.TextOf(field);
    QCOMPARE(after, before);
    // The list must also stay on own sizes and not jump back to a preset.
    QCOMPARE(combo->currentIndex(), 0);
}

void FormCalcListsTest::presets_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("writeOrder");
    // The order in which a pick writes the two fields is part of the expected result, and it
    // differs: width first for windows, height first for doors.
    const QStringList window{"Edit_WindowWidth", "Edit_WindowHeight"};
    const QStringList door{"Edit_DoorHeight", "Edit_DoorWidth"};
    // The window captions join the sizes with the Cyrillic letter "х", the
    // door captions with the Latin "x".
    const struct {
        const char* count;
        const char* list;
        int item;
        const char* caption;
        const char* width;
        const char* height;
        const QStringList& writeOrder;
    } rows[] = {
        {"CSpinEdit_WindowCount", "ComboBox_Window", 1, "1,15 х 1,90 м Одностворчатые", "1.15", "1.90", window},
        {"CSpinEdit_WindowCount", "ComboBox_Window", 2, "0,85 х 1,15 м Одностворчатые", "0.85", "1.15", window},
        {"CSpinEdit_WindowCount", "ComboBox_Window", 3, "1,15 х 1,90 м Двустворчатые", "1.15", "1.90", window},
        {"CSpinEdit_WindowCount", "ComboBox_Window", 4, "1,30 х 2,20 м Двустворчатые", "1.30", "2.20", window},
        {"CSpinEdit_WindowCount", "ComboBox_Window", 5, "1,50 х 1,90 м Двустворчатые", "1.50", "1.90", window},
        {"CSpinEdit_WindowCount", "ComboBox_Window", 6, "2,40 х 2,10 м Трехстворчатые", "2.40", "2.10", window},
        {"CSpinEdit_DoorCount", "ComboBox_Door", 1, "0.6 x 2", "0.6", "2", door},
        {"CSpinEdit_DoorCount", "ComboBox_Door", 2, "0.7 x 2", "0.7", "2", door},
        {"CSpinEdit_DoorCount", "ComboBox_Door", 3, "0.8 x 2", "0.8", "2", door},
    };
    // The item number keeps row names distinct, as in "ComboBox_Window 1". Window items 1 and 3
    // have the same sizes and differ only in their captions.
    for (const auto& row : rows)
        QTest::addRow("%s %d", row.list, row.item) << row.count << row.list << row.item
                                                   << QString::fromUtf8(row.caption) << row.width
                                                   << row.height << row.writeOrder;
}

void FormCalcListsTest::presets()
{
    QFETCH(QString, count);
    QFETCH(QString, list);
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QStringList, writeOrder);
    QCOMPARE(window.Find<QComboBox>(list)->itemText(item), caption);
    // The section's control names differ only in this part, so one test body serves both lists:
    // "Window" gives Edit_WindowWidth, Edit_WindowHeight, Edit_WindowS and CheckBox_WindowS.
    const QString prefix = list == "ComboBox_Window" ? "Window" : "Door";
    auto* widthField = window.Find<QLineEdit>("Edit_" + prefix + "Width");
    auto* heightField = window.Find<QLineEdit>("Edit_" + prefix + "Height");
    auto* totalField = window.Find<QLineEdit>("Edit_" + prefix + "S");
    window.OpenSection(count);
    // The count of 3 and the total of 5 are markers: a pick may change only width and height, and
    // both markers are checked again afterwards.
    FormCalcWindow::Paste(window.Find<TCSpinEdit>(count), QStringLiteral("3"));
    totalField->setText(QStringLiteral("5"));
    FormCalcWindow::Type(widthField, QStringLiteral("9"));
    FormCalcWindow::Type(heightField, QStringLiteral("9"));
    QStringList written;
    // Connected after the fields were set to 9, so only the writes made by the pick are recorded.
    // textChanged fires only when the text differs, and no preset size is 9, so each field must
    // appear exactly once.
    for (QLineEdit* field : {widthField, heightField})
        connect(field, &QLineEdit::textChanged, this, [&written, field] { written << field->objectName(); });

    window.Find<QComboBox>(list)->setCurrentIndex(item);
    QCOMPARE(widthField->text(), width);
    QCOMPARE(heightField->text(), height);
    QCOMPARE(written, writeOrder);
    QCOMPARE(window.TextOf(count), QStringLiteral("3"));
    QCOMPARE(totalField->text(), QStringLiteral("5"));
    QVERIFY(!window.Find<QCheckBox>("CheckBox_" + prefix + "S")->isChecked());
    QCOMPARE(window.Find<QComboBox>(list)->currentIndex(), item);
}

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget exists. As the first local it is also
    // destroyed last, after the test and its window member.
    CalcApplication application(argc, argv);
    FormCalcListsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcListsTest.moc"
