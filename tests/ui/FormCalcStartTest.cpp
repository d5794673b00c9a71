// The main window as it opens: its inputs' start values and enabled states,
// its caption, its texts readable as written, the hints shown where the
// mouse rests and the site link.

#include "FormCalcWindow.h"

#include "ui/CalcApplication.h"
#include "ui/TLabel.h"
#include "ui/TScrollBox.h"
#include "services/SiteLink.h"
#include "services/VersionText.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

#include <utility>

// Checks the window as it opens, before anything is typed: texts, enabled states, caption, hints,
// looks and the clickable label. Several checks are tables of control names, looked up in the
// window that init opens and cleanup closes for each row. textsReadAsWritten instead builds its
// table from the texts of a form of its own, so a new control is covered without a new row. Hints
// are checked by sending the tool tip event straight to a control instead of waiting for the mouse
// to rest.
class FormCalcStartTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startTexts_data();
    void startTexts();
    void startEnabledStates_data();
    void startEnabledStates();
    void startWindow();
    void textsReadAsWritten_data();
    void textsReadAsWritten();
    void hintShownWhereTheMouseRests_data();
    void hintShownWhereTheMouseRests();
    void looks();
    void labelClick_data();
    void labelClick();

private:
    FormCalcWindow window;
};

void FormCalcStartTest::init()
{
    QVERIFY(window.Open());
}

void FormCalcStartTest::cleanup()
{
    window.Close();
}

void FormCalcStartTest::startTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Values are text, not numbers: the weight starts as 6.3 with a point and the wall thickness
    // as 0,5 with a comma, and either separator swapped would fail.
    const std::pair<const char*, const char*> rows[] = {
        {"Edit_b", "7"}, {"Edit_a", "8"}, {"Edit_h", "3"}, {"Edit_S", "0"},
        {"CSpinEdit_FrontCount", "0"}, {"Edit_FrontWidth", "0"}, {"Edit_FrontLong", "0"}, {"Edit_FrontS", "0"},
        {"CSpinEdit_WindowCount", "0"}, {"Edit_WindowHeight", "0"}, {"Edit_WindowWidth", "0"},
        {"Edit_WindowS", "0"}, {"ComboBox_Window", "Свои размеры"},
        {"CSpinEdit_DoorCount", "0"}, {"Edit_DoorHeight", "0"}, {"Edit_DoorWidth", "0"}, {"Edit_DoorS", "0"},
        {"ComboBox_Door", "Свои размеры"},
        {"ComboBox_Brick", "625*75*250 (D400)"},
        {"Edit_BrickLong", "625"}, {"Edit_BrickWidth", "75"}, {"Edit_BrickHeight", "250"},
        {"Edit_BrickWeight", "6.3"}, {"Edit_BrickPrice", "0"},
        {"ComboBox_WallThickness", "0,5"}, {"ComboBox_SolutionThickness", "10"},
        {"ComboBox_Masonrymesh", "Через 5 рядов"},
    };
    for (const auto& [control, text] : rows)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(text);
}

void FormCalcStartTest::startTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(window.TextOf(control), text);
}

void FormCalcStartTest::startEnabledStates_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enabled");
    // Outline mode for the walls; the counted sections closed with only
    // their count fields usable; the block section and the buttons usable.
    const std::pair<const char*, bool> rows[] = {
        {"Edit_b", true}, {"Edit_a", true}, {"Edit_h", true}, {"CheckBox_S", true}, {"Edit_S", false},
        {"CSpinEdit_FrontCount", true}, {"Edit_FrontWidth", false}, {"Edit_FrontLong", false},
        {"CheckBox_FrontS", false}, {"Edit_FrontS", false},
        {"CSpinEdit_WindowCount", true}, {"ComboBox_Window", false}, {"Edit_WindowHeight", false},
        {"Edit_WindowWidth", false}, {"CheckBox_WindowS", false}, {"Edit_WindowS", false},
        {"CSpinEdit_DoorCount", true}, {"ComboBox_Door", false}, {"Edit_DoorHeight", false},
        {"Edit_DoorWidth", false}, {"CheckBox_DoorS", false}, {"Edit_DoorS", false},
        {"ComboBox_Brick", true}, {"Edit_BrickLong", true}, {"Edit_BrickWidth", true},
        {"Edit_BrickHeight", true}, {"Edit_BrickWeight", true}, {"Edit_BrickPrice", true},
        {"ComboBox_WallThickness", true}, {"ComboBox_SolutionThickness", true},
        {"ComboBox_Masonrymesh", true}, {"ButtonCalc", true}, {"ButtonPrint", true}, {"LabelSite", true},
    };
    for (const auto& [control, enabled] : rows)
        QTest::newRow(control) << QString::fromLatin1(control) << enabled;
}

void FormCalcStartTest::startEnabledStates()
{
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    QCOMPARE(window.Find(control)->isEnabled(), enabled);
}

void FormCalcStartTest::startWindow()
{
    TFormCalc* form = window.form;
    // The version is read at run time, so a new version needs no change here; only the words
    // before it are fixed.
    QCOMPARE(form->windowTitle(), QStringLiteral("Калькулятор газобетонных блоков. Версия ")
                                      + QString::fromStdString(services::ReadVersionText()));
    // With every section closed the left column needs no scrolling.
    QVERIFY(!form->ScrollBox1->verticalScrollBar()->isVisible());
    QVERIFY(!form->ScrollBox1->horizontalScrollBar()->isVisible());
    QVERIFY(form->RichEdit->toPlainText().isEmpty());
    QVERIFY(form->RichEdit->isReadOnly());
}

// Every text the window shows, by where it stands. A text decoded from the
// wrong character set shows Latin-1 letters or replacement marks instead of
// Cyrillic, and a carriage return shows as a stray mark in a hint.
void FormCalcStartTest::textsReadAsWritten_data()
{
    QTest::addColumn<QString>("text");
    // Qt Test calls the data function once, before init has opened a window, so the table needs
    // its own form. It is never shown; its texts are there after construction.
    const TFormCalc form;
    const auto add = [](const QString& where, const QString& text) {
        // Controls without a hint or caption would only add rows that check nothing.
        if (!text.isEmpty())
            QTest::newRow(qPrintable(where)) << text;
    };
    add(QStringLiteral("caption"), form.windowTitle());
    // findChildren goes through all levels, so controls inside the sections are reached too. A
    // control can add several rows: a list gives one for its hint and one per item.
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        add(name + " hint", control->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(control))
            add(name, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            add(name, button->text());
        if (const auto* section = qobject_cast<const QGroupBox*>(control))
            add(name, section->title());
        if (const auto* list = qobject_cast<const QComboBox*>(control))
            for (int item = 0; item < list->count(); ++item)
                add(name + " item " + QString::number(item), list->itemText(item));
    }
}

void FormCalcStartTest::textsReadAsWritten()
{
    QFETCH(QString, text);
    for (const QChar c : text) {
        QVERIFY2(c != QChar::ReplacementCharacter, qPrintable(text));
        // UTF-8 read as Latin-1 turns the Cyrillic С (bytes D0 A1) into two characters, U+00D0 and
        // U+00A1, both in the refused range 0x80 to 0xFF; read properly it is U+0421 and passes. A
        // sign such as ² (U+00B2) would be refused too.
        QVERIFY2(c.unicode() < 0x80 || c.unicode() > 0xFF, qPrintable(text));
        QVERIFY2(c != u'\r', qPrintable(text));
    }
}

// The mouse resting on a control shows the control's own hint; on the text
// part of a count field, the count field's. A control without a hint shows
// none, not its section's or the window's.
void FormCalcStartTest::hintShownWhereTheMouseRests_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("hinted");
    for (const char* hinted : {"Edit_a", "Edit_b", "Edit_h", "ComboBox_SolutionThickness",
                               "ComboBox_Masonrymesh", "CSpinEdit_FrontCount", "Edit_FrontWidth",
                               "Edit_FrontLong", "CSpinEdit_WindowCount", "ComboBox_Window",
                               "CSpinEdit_DoorCount", "ComboBox_Door", "CheckBox_FrontS",
                               "CheckBox_WindowS", "CheckBox_DoorS"})
        QTest::newRow(hinted) << QString::fromLatin1(hinted) << true;
    for (const char* none : {"CheckBox_S", "Edit_S", "ComboBox_Brick", "Edit_BrickLong", "ButtonCalc",
                             "RichEdit", "LabelSite", "Edit_WindowWidth", "Label2"})
        QTest::newRow(none) << QString::fromLatin1(none) << false;
}

void FormCalcStartTest::hintShownWhereTheMouseRests()
{
    QFETCH(QString, control);
    QFETCH(bool, hinted);
    QWidget* owner = window.Find(control);
    QWidget* underMouse = owner;
    // The mouse meets the inner editor, not the count field around it. Qt passes a tool tip event
    // that a widget ignores on to its parent, which is how the count field's hint can show.
    if (auto* count = qobject_cast<TCSpinEdit*>(owner))
        underMouse = count->Editor();
    QToolTip::hideText();
    // hideText closes the tip after a short delay, so a tip left by the row before has to be
    // waited out; it would make a control without a hint seem to have one.
    QTRY_VERIFY(!QToolTip::isVisible());

    const QPoint at(5, 5);
    QHelpEvent rest(QEvent::ToolTip, at, underMouse->mapToGlobal(at));
    QApplication::sendEvent(underMouse, &rest);
    // Ties the table to the control's own property first, so a wrong row is told apart from a tip
    // that failed to show.
    QCOMPARE(owner->toolTip().isEmpty(), !hinted);
    QCOMPARE(QToolTip::isVisible(), hinted);
    if (hinted)
        QCOMPARE(QToolTip::text(), owner->toolTip());
}

void FormCalcStartTest::looks()
{
    TFormCalc* form = window.form;
    // The face comes with Wine's fonts where they are installed.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(form->LabelSite->text(), services::SiteCaption());
    QCOMPARE(form->LabelSite->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form->LabelSite->cursor().shape(), Qt::PointingHandCursor);
    // An ordinary label keeps the arrow, so the hand is not simply set for labels in general.
    QCOMPARE(form->Label2->cursor().shape(), Qt::ArrowCursor);
    // In milliseconds; asked of the application's style, since that is where Qt takes the delay
    // from.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
}

void FormCalcStartTest::labelClick_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("released over the label") << QPoint(5, 5) << 1;
    // x = -20 lies left of the label. The release is still sent to the label, as Qt does for the
    // widget that took the press, and must not count as a click.
    QTest::newRow("released beside it") << QPoint(-20, 5) << 0;
}

void FormCalcStartTest::labelClick()
{
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    // Must be attached before the press, as a spy records only what is emitted after it is made.
    QSignalSpy spy(window.form->LabelSite, &TLabel::Click);
    QTest::mousePress(window.form->LabelSite, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window.form->LabelSite, Qt::LeftButton, {}, release);
    QCOMPARE(spy.size(), clicks);
}

int main(int argc, char** argv)
{
    // Widgets cannot be made without an application, so this line comes first; qExec returns the
    // number of failures, which becomes the exit code.
    CalcApplication application(argc, argv);
    FormCalcStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcStartTest.moc"
