// The counted sections (gables, windows, doors) opening and closing with
// their count fields, and the total-area check boxes switching between the
// sizes and the total.

#include "FormCalcWindow.h"
#include "SectionRows.h"

#include "ui/CalcApplication.h"

#include <QCheckBox>
#include <QGroupBox>

// Checks that each counted section follows its count field, and that ticking a total-area box
// swaps the size fields for the total field. Controls are found by object name, so the data tables
// hold plain strings and the same body serves gables, windows and doors. Each row runs on a window
// opened by init and closed by cleanup. SectionRows tells which inputs of a group box show,
// against the inputs it holds, so no pixel heights are needed here.
class FormCalcSectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countedSectionsStartClosed_data();
    void countedSectionsStartClosed();
    void countOpensAndCloses_data();
    void countOpensAndCloses();
    void totalAreaBoxes_data();
    void totalAreaBoxes();

private:
    FormCalcWindow window;
};

void FormCalcSectionsTest::init()
{
    QVERIFY(window.Open());
}

void FormCalcSectionsTest::cleanup()
{
    window.Close();
}

void FormCalcSectionsTest::countedSectionsStartClosed_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("count");
    QTest::newRow("gables") << "GroupBox_Front" << "CSpinEdit_FrontCount";
    QTest::newRow("windows") << "GroupBox_Window" << "CSpinEdit_WindowCount";
    QTest::newRow("doors") << "GroupBox_Door" << "CSpinEdit_DoorCount";
}

// Only the count row shows: the rest lies below the section's edge.
void FormCalcSectionsTest::countedSectionsStartClosed()
{
    QFETCH(QString, section);
    QFETCH(QString, count);
    // The list must hold exactly the count field: an extra input showing or the count field
    // missing both fail.
    QCOMPARE(SectionRows::InputsShownIn(window.Find<QGroupBox>(section)), QStringList{count});
}

void FormCalcSectionsTest::countOpensAndCloses_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("sectionControls");
    QTest::addColumn<QString>("totalField");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("shownAfterLeaving");
    QTest::addColumn<bool>("openAfterLeaving");
    struct Section {
        const char* name;
        const char* count;
        const char* group;
        QStringList controls;
        const char* total;
    };
    // controls leaves out the count field and the total field, as both have their own rules in the
    // check: the count stays usable and the total stays disabled.
    const Section sections[] = {
        {"gables", "CSpinEdit_FrontCount", "GroupBox_Front",
         {"Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS"}, "Edit_FrontS"},
        {"windows", "CSpinEdit_WindowCount", "GroupBox_Window",
         {"ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth", "CheckBox_WindowS"}, "Edit_WindowS"},
        {"doors", "CSpinEdit_DoorCount", "GroupBox_Door",
         {"ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth", "CheckBox_DoorS"}, "Edit_DoorS"},
    };
    struct Case {
        const char* name;
        const char* text;
        const char* shown;
        bool open;
        const char* shownAfterLeaving;
        bool openAfterLeaving;
    };
    // shown and open hold while the focus is in the field, the AfterLeaving pair once it has left.
    // -3 stands and keeps the section open at first, then becomes 0 and closes it; 12345 drops to
    // 9999. Text such as 5a turns into 0 at once, while a leading space is kept and the section
    // still opens.
    const Case cases[] = {
        {"one", "1", "1", true, "1", true},
        {"twelve", "12", "12", true, "12", true},
        {"negative", "-3", "-3", true, "0", false},
        {"beyond the maximum", "12345", "12345", true, "9999", true},
        {"cleared", "", "0", false, "0", false},
        {"digit and letter", "5a", "0", false, "0", false},
        {"digit and point", "5.", "0", false, "0", false},
        {"leading space", " 7", " 7", true, " 7", true},
        {"zero", "0", "0", false, "0", false},
    };
    // Three sections times nine cases give 27 rows.
    for (const Section& section : sections)
        for (const Case& c : cases)
            QTest::addRow("%s, %s", section.name, c.name)
                << section.count << section.group << section.controls << section.total << c.text
                << c.shown << c.open << c.shownAfterLeaving << c.openAfterLeaving;
}

// Open: every input of the section shows and all but the total field are
// usable. Closed: only the count row shows, and only the count is usable.
void FormCalcSectionsTest::countOpensAndCloses()
{
    QFETCH(QString, count);
    QFETCH(QString, section);
    QFETCH(QStringList, sectionControls);
    QFETCH(QString, totalField);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, open);
    QFETCH(QString, shownAfterLeaving);
    QFETCH(bool, openAfterLeaving);
    auto* field = window.Find<TCSpinEdit>(count);
    auto* group = window.Find<QGroupBox>(section);
    // Start from an open section so that closing shows too.
    FormCalcWindow::Paste(field, QStringLiteral("2"));

    // The macros return from the lambda only, so it must return void; a failed state is recorded
    // and the steps after it still run.
    const auto check = [&](const QString& expectedText, bool expectOpen) {
        QCOMPARE(field->text(), expectedText);
        QCOMPARE(SectionRows::InputsShownIn(group),
                 expectOpen ? SectionRows::InputsOf(group) : QStringList{count});
        for (const QString& control : sectionControls)
            QVERIFY2(window.Find(control)->isEnabled() == expectOpen, qPrintable(control));
        QVERIFY(field->isEnabled());
        QVERIFY(!window.Find(totalField)->isEnabled());
    };
    FormCalcWindow::Paste(field, text);
    check(shown, open);
    // Tab takes the focus out, and that is when the count is brought into 0 to 9999. The next line
    // makes sure it did leave, otherwise the second check would test the state before leaving.
    QTest::keyClick(field->Editor(), Qt::Key_Tab);
    QVERIFY(!field->Editor()->hasFocus());
    check(shownAfterLeaving, openAfterLeaving);
}

void FormCalcSectionsTest::totalAreaBoxes_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("totalField");
    QTest::addColumn<QStringList>("sizeControls");
    // Empty count: the walls have no count field and are usable from the start. In the other rows
    // the count field is itself a size control, so ticking the box disables it as well.
    QTest::newRow("walls") << "" << "CheckBox_S" << "Edit_S" << QStringList{"Edit_b", "Edit_a", "Edit_h"};
    QTest::newRow("gables") << "CSpinEdit_FrontCount" << "CheckBox_FrontS" << "Edit_FrontS"
                            << QStringList{"CSpinEdit_FrontCount", "Edit_FrontWidth", "Edit_FrontLong"};
    QTest::newRow("windows") << "CSpinEdit_WindowCount" << "CheckBox_WindowS" << "Edit_WindowS"
                             << QStringList{"CSpinEdit_WindowCount", "ComboBox_Window",
                                            "Edit_WindowHeight", "Edit_WindowWidth"};
    QTest::newRow("doors") << "CSpinEdit_DoorCount" << "CheckBox_DoorS" << "Edit_DoorS"
                           << QStringList{"CSpinEdit_DoorCount", "ComboBox_Door", "Edit_DoorHeight",
                                          "Edit_DoorWidth"};
}

void FormCalcSectionsTest::totalAreaBoxes()
{
    QFETCH(QString, count);
    QFETCH(QString, box);
    QFETCH(QString, totalField);
    QFETCH(QStringList, sizeControls);
    if (!count.isEmpty())
        window.OpenSection(count);
    // Taken after the section is open, so only a move caused by ticking the box shows as a
    // difference. findChildren lists the boxes in the same order while the widget tree stays
    // unchanged, so positions pair up.
    QList<QRect> geometries;
    for (QGroupBox* section : window.form->findChildren<QGroupBox*>())
        geometries << section->geometry();
    // Disabled until the box is ticked, so written from here.
    window.Find<QLineEdit>(totalField)->setText(QStringLiteral("4,5"));

    const auto check = [&](bool total) {
        QCOMPARE(window.Find(totalField)->isEnabled(), total);
        for (const QString& control : sizeControls)
            QVERIFY2(window.Find(control)->isEnabled() == !total, qPrintable(control));
        QVERIFY(window.Find(box)->isEnabled());
        QList<QRect> now;
        for (QGroupBox* section : window.form->findChildren<QGroupBox*>())
            now << section->geometry();
        QCOMPARE(now, geometries);
        // The total keeps its text through both switches; only its enabled state changes.
        QCOMPARE(window.TextOf(totalField), QStringLiteral("4,5"));
    };
    // The point lies at the left end of the box; without it mouseClick aims at the widget's
    // centre, and a check box reacts only on its mark and caption.
    QTest::mouseClick(window.Find(box), Qt::LeftButton, {}, QPoint(6, 8));
    check(true);
    QTest::mouseClick(window.Find(box), Qt::LeftButton, {}, QPoint(6, 8));
    check(false);
}

int main(int argc, char** argv)
{
    // Must exist before the test object and outlive it, because the test holds the window.
    CalcApplication application(argc, argv);
    FormCalcSectionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcSectionsTest.moc"
