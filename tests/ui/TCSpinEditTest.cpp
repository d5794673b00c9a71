/*
 * Drives a count field through typing, arrow keys, mouse clicks, focus moves and direct calls,
 * then compares its text, value, number of change events and focus. Each run builds its own Form,
 * whose handler reads the value inside every change, so unreadable text put in after construction
 * is back to "0" before the triggering call returns. The tables separate two rules: reading resets
 * only what can't be parsed, while leaving the field, stepping and SetValue bring numbers into 0
 * to 9999. Tests that depend on focus first wait until the window is active.
 */
#include "ui/TCSpinEdit.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// A count field between two ordinary edits in an active window, with a
// change handler that reads the value on every change, as the main window's
// count handlers do. The start text is written before the handler is
// connected, so it may be anything.
struct Form {
    // Declared first because members are initialised in this order and the three controls take its
    // address as parent. The window owns them and deletes them with itself, so the raw pointers
    // need no cleanup. Their creation order is also the Tab order: before, field, after.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    TCSpinEdit* field = new TCSpinEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    // Counts every Change, including one raised from inside the handler when its own read resets
    // the text.
    int changes = 0;
    int lastValueRead = 0;

    explicit Form(const QString& startText = QStringLiteral("0"))
    {
        before->setGeometry(10, 10, 102, 21);
        field->setGeometry(10, 40, 102, 22);
        after->setGeometry(10, 70, 102, 21);
        // Written ahead of the connection, so changes still starts at 0 and a text such as "abc"
        // stays unread until the test acts on the field.
        field->setText(startText);
        // Reading here can re-enter the handler: with "abc" the count goes to 1, Value() writes
        // "0", the nested call makes it 2, and only then does the outer read store its 0.
        QObject::connect(field, &TCSpinEdit::Change, field, [this] {
            ++changes;
            lastValueRead = field->Value();
        });
        window.resize(200, 120);
        window.show();
        window.activateWindow();
    }

    // Finds an arrow button by position, the upper one being "up", so a test doesn't rely on the
    // order of the field's children. Gives null unless there are exactly two buttons.
    QToolButton* Button(bool up) const
    {
        QList<QToolButton*> buttons = field->findChildren<QToolButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        return buttons.size() == 2 ? buttons[up ? 0 : 1] : nullptr;
    }
};

enum class StepAction { UpButton, DownButton, UpKey, DownKey };
enum class FocusWay { TabFromPrevious, BacktabFromNext, SetByProgram, MouseClickIntoText };
enum class Operation { SetText, SetValue, ReadValue };

} // namespace

// The macro has to stand at global scope, outside the unnamed namespace. It lets the enums be used
// as column types in the data tables and fetched back by QFETCH.
Q_DECLARE_METATYPE(StepAction)
Q_DECLARE_METATYPE(FocusWay)
Q_DECLARE_METATYPE(Operation)

class TCSpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and calls a slot ending in _data first, to
    // supply the rows for the test of the same name.
    void freshFieldShowsZeroWithButtonsAtItsRightEdge();
    void reading_data();
    void reading();
    void typing_data();
    void typing();
    void leaving_data();
    void leaving();
    void stepping_data();
    void stepping();
    void holdingButtonRepeatsTheStep();
    void changeEvents_data();
    void changeEvents();
    void entering_data();
    void entering();
    void switchingWindowsNeitherClampsNorSelects();
};

void TCSpinEditTest::freshFieldShowsZeroWithButtonsAtItsRightEdge()
{
    Form form;
    QCOMPARE(form.field->text(), QStringLiteral("0"));
    QCOMPARE(form.field->Value(), 0);
    QToolButton* up = form.Button(true);
    QToolButton* down = form.Button(false);
    QVERIFY(up && down);
    QCOMPARE(up->arrowType(), Qt::UpArrow);
    QCOMPARE(down->arrowType(), Qt::DownArrow);
    const QRect inside = form.field->rect();
    QVERIFY(inside.contains(up->geometry()));
    QVERIFY(inside.contains(down->geometry()));
    // QRect's bottom() is the last row inside the rectangle, so buttons that touch still pass: one
    // at y 0 with height 11 has its bottom at 10, and the next may start at 11.
    QVERIFY(up->geometry().bottom() < down->geometry().top());
    QVERIFY(up->x() > inside.width() / 2);
}

// Every text is set while the reading handler is connected, so an
// unreadable one is reset at once, inside the change it caused.
void TCSpinEditTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Equal to the text when it can be read, since reading keeps the spelling; "0" when it can't.
    // The test derives the expected number of changes from this.
    QTest::addColumn<QString>("textAfter");

    QTest::newRow("empty") << "" << 0 << "0";
    QTest::newRow("blank") << "   " << 0 << "0";
    QTest::newRow("letters") << "abc" << 0 << "0";
    QTest::newRow("digit and letter") << "5a" << 0 << "0";
    QTest::newRow("trailing point") << "5." << 0 << "0";
    // Spaces are accepted in front of the number but not behind it, as the next row shows.
    QTest::newRow("trailing space") << "7 " << 0 << "0";
    QTest::newRow("leading spaces") << "  7" << 7 << "  7";
    QTest::newRow("plus sign") << "+7" << 7 << "+7";
    QTest::newRow("minus sign, not clamped") << "-3" << -3 << "-3";
    QTest::newRow("above maximum, not clamped") << "12345" << 12345 << "12345";
    QTest::newRow("leading zeros") << "00000000000000000001" << 1 << "00000000000000000001";
    // The prefix makes the digits hexadecimal: 1 * 16 + 10 = 26. Without one, "1A" further down is
    // unreadable.
    QTest::newRow("hex with $") << "$1A" << 26 << "$1A";
    QTest::newRow("hex with 0x") << "0x1A" << 26 << "0x1A";
    QTest::newRow("hex with x") << "x1a" << 26 << "x1a";
    QTest::newRow("hex with 0X") << "0X1f" << 31 << "0X1f";
    QTest::newRow("negative hex") << "-$10" << -16 << "-$10";
    QTest::newRow("hex letters without prefix") << "1A" << 0 << "0";
    QTest::newRow("hex with bad digit") << "$1G" << 0 << "0";
    QTest::newRow("largest int") << "2147483647" << 2147483647 << "2147483647";
    QTest::newRow("beyond largest int") << "2147483648" << 0 << "0";
    // The column is declared as int and Qt Test checks the type of each value, while 2147483648 is
    // too large for an int literal; hence the long long literal and the cast.
    QTest::newRow("smallest int") << "-2147483648" << int(-2147483648LL) << "-2147483648";
    QTest::newRow("beyond smallest int") << "-2147483649" << 0 << "0";
    QTest::newRow("largest int in hex") << "$7FFFFFFF" << 2147483647 << "$7FFFFFFF";
    // This is 2147483648, one above the largest int. It has to count as unreadable and not wrap
    // round to a negative number.
    QTest::newRow("beyond largest int in hex") << "$80000000" << 0 << "0";
    QTest::newRow("far beyond int") << "99999999999999999999" << 0 << "0";
    QTest::newRow("sign only") << "-" << 0 << "0";
    QTest::newRow("prefix only") << "0x" << 0 << "0";
    QTest::newRow("two signs") << "+-1" << 0 << "0";
    QTest::newRow("space after sign") << "- 1" << 0 << "0";
    QTest::newRow("non-Latin digit") << QString(QChar(0x0663)) << 0 << "0";
}

void TCSpinEditTest::reading()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, textAfter);
    // No row uses "42", so setting the row's text is a real change each time and the handler runs.
    Form form(QStringLiteral("42"));

    form.field->setText(text);

    QCOMPARE(form.field->text(), textAfter);
    QCOMPARE(form.lastValueRead, value);
    // One change comes from setText itself; a second follows only if the handler's read had to
    // replace the text with "0".
    QCOMPARE(form.changes, textAfter == text ? 1 : 2);
    QCOMPARE(form.field->Value(), value);
    QCOMPARE(form.field->Editor()->cursorPosition(), textAfter.size());
}

void TCSpinEditTest::typing_data()
{
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("cursorAfter");

    // "5a" can't be read, so the handler's read turns it into "0" during the key press and leaves
    // the cursor behind the zero, at 1.
    QTestEventList letterAfterDigit;
    letterAfterDigit.addKeyClick(Qt::Key_End);
    letterAfterDigit.addKeyClicks("a");
    QTest::newRow("letter after digit") << "5" << letterAfterDigit << "0" << 1;

    QTestEventList pointAfterDigit;
    pointAfterDigit.addKeyClick(Qt::Key_End);
    pointAfterDigit.addKeyClicks(".");
    QTest::newRow("point after digit") << "5" << pointAfterDigit << "0" << 1;

    QTestEventList letterInside;
    letterInside.addKeyClick(Qt::Key_Home);
    letterInside.addKeyClick(Qt::Key_Right);
    letterInside.addKeyClicks("x");
    QTest::newRow("letter between digits") << "12" << letterInside << "0" << 1;

    // Deleting everything leaves an empty text, which is unreadable too, so the field shows "0"
    // and not a blank.
    QTestEventList deleteAll;
    deleteAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    deleteAll.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("whole text deleted") << "123" << deleteAll << "0" << 1;

    QTestEventList spaceOverAll;
    spaceOverAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    spaceOverAll.addKeyClicks(" ");
    QTest::newRow("space over selected text") << "123" << spaceOverAll << "0" << 1;

    // " 7" is readable and therefore stays as typed, with the cursor right after the new space.
    QTestEventList spaceBefore;
    spaceBefore.addKeyClick(Qt::Key_Home);
    spaceBefore.addKeyClicks(" ");
    QTest::newRow("space before digit") << "7" << spaceBefore << " 7" << 1;

    // Each stage from "1" to "12345" is readable, and the limit of 9999 isn't applied while the
    // focus stays in the field.
    QTestEventList largeNumber;
    largeNumber.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    largeNumber.addKeyClicks("12345");
    QTest::newRow("number above maximum") << "0" << largeNumber << "12345" << 5;

    // The "a" resets the field to "0" with the cursor at 1, so the "7" lands behind the zero and
    // gives "07", which reads as 7 and is kept.
    QTestEventList typingOnAfterReset;
    typingOnAfterReset.addKeyClick(Qt::Key_End);
    typingOnAfterReset.addKeyClicks("a7");
    QTest::newRow("typing on after a reset") << "5" << typingOnAfterReset << "07" << 2;
}

void TCSpinEditTest::typing()
{
    QFETCH(QString, startText);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, textAfter);
    QFETCH(int, cursorAfter);
    Form form(startText);
    // A widget gets the keyboard focus only in an active window, and activation arrives
    // asynchronously.
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.field->Editor()->setFocus(Qt::MouseFocusReason);

    keys.simulate(form.field->Editor());

    QCOMPARE(form.field->text(), textAfter);
    QCOMPARE(form.field->Editor()->cursorPosition(), cursorAfter);
}

void TCSpinEditTest::leaving_data()
{
    QTest::addColumn<QString>("startText");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("changes");

    QTest::newRow("above maximum, Tab") << "12345" << false << "9999" << 1;
    QTest::newRow("above maximum, click elsewhere") << "12345" << true << "9999" << 1;
    QTest::newRow("below minimum, Tab") << "-3" << false << "0" << 1;
    QTest::newRow("below minimum, click elsewhere") << "-3" << true << "0" << 1;
    QTest::newRow("smallest int") << "-2147483648" << false << "0" << 1;
    // $FFFF is 65535, so it is clamped, and the result is written in decimal.
    QTest::newRow("hex above maximum") << "$FFFF" << false << "9999" << 1;
    QTest::newRow("maximum stays") << "9999" << false << "9999" << 0;
    // A number within the range keeps its spelling on leaving: the space remains and no change is
    // reported.
    QTest::newRow("leading space stays") << " 7" << true << " 7" << 0;
}

void TCSpinEditTest::leaving()
{
    QFETCH(QString, startText);
    QFETCH(bool, byMouse);
    QFETCH(QString, textAfter);
    QFETCH(int, changes);
    Form form(startText);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.field->Editor()->setFocus(Qt::MouseFocusReason);

    if (byMouse)
        QTest::mouseClick(form.after, Qt::LeftButton);
    else
        QTest::keyClick(form.field->Editor(), Qt::Key_Tab);

    // Proves that the focus really moved. Otherwise the rows expecting no change would pass
    // without the field ever being left.
    QVERIFY(form.after->hasFocus());
    QCOMPARE(form.field->text(), textAfter);
    QCOMPARE(form.changes, changes);
}

void TCSpinEditTest::stepping_data()
{
    QTest::addColumn<QString>("startText");
    QTest::addColumn<int>("increment");
    QTest::addColumn<StepAction>("action");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("changes");

    QTest::newRow("up button from 0") << "0" << 1 << StepAction::UpButton << "1" << 1;
    QTest::newRow("down button at 0") << "0" << 1 << StepAction::DownButton << "0" << 0;
    QTest::newRow("down key at 0") << "0" << 1 << StepAction::DownKey << "0" << 0;
    QTest::newRow("up button at 9999") << "9999" << 1 << StepAction::UpButton << "9999" << 0;
    QTest::newRow("up key at 9999") << "9999" << 1 << StepAction::UpKey << "9999" << 0;
    QTest::newRow("down key") << "5" << 1 << StepAction::DownKey << "4" << 1;
    QTest::newRow("up key over leading space") << " 7" << 1 << StepAction::UpKey << "8" << 1;
    QTest::newRow("up from above maximum") << "12345" << 1 << StepAction::UpKey << "9999" << 1;
    // The step is taken from the number as it stands and the result is clamped: 12345 - 1 = 12344
    // becomes 9999. Clamping first would give 9998.
    QTest::newRow("down from above maximum") << "12345" << 1 << StepAction::DownButton << "9999" << 1;
    QTest::newRow("up from below minimum") << "-3" << 1 << StepAction::UpButton << "0" << 1;
    // Adding 1 to this value doesn't fit in an int, yet the step must end at the maximum and not
    // wrap to a negative number, which would clamp to 0.
    QTest::newRow("up from largest int") << "2147483647" << 1 << StepAction::UpKey << "9999" << 1;
    QTest::newRow("down from smallest int") << "-2147483648" << 1 << StepAction::DownKey << "0" << 1;
    // 9997 + 5 = 10002, so the last step is shortened to reach the limit instead of being refused.
    QTest::newRow("increment 5 near maximum") << "9997" << 5 << StepAction::UpButton << "9999" << 1;
    QTest::newRow("increment 5 near minimum") << "3" << 5 << StepAction::DownKey << "0" << 1;
    // Reading resets the text to "0" first, then the step writes "1".
    QTest::newRow("up from unreadable text") << "abc" << 1 << StepAction::UpButton << "1" << 2;
}

void TCSpinEditTest::stepping()
{
    QFETCH(QString, startText);
    QFETCH(int, increment);
    QFETCH(StepAction, action);
    QFETCH(QString, textAfter);
    QFETCH(int, changes);
    Form form(startText);
    form.field->SetIncrement(increment);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // For a button the focus starts in another control, so the final check shows that the click
    // brings it to the editor. The arrow keys need it in the editor from the start.
    const bool byButton = action == StepAction::UpButton || action == StepAction::DownButton;
    if (byButton)
        form.before->setFocus(Qt::OtherFocusReason);
    else
        form.field->Editor()->setFocus(Qt::OtherFocusReason);

    switch (action) {
    case StepAction::UpButton: QTest::mouseClick(form.Button(true), Qt::LeftButton); break;
    case StepAction::DownButton: QTest::mouseClick(form.Button(false), Qt::LeftButton); break;
    case StepAction::UpKey: QTest::keyClick(form.field->Editor(), Qt::Key_Up); break;
    case StepAction::DownKey: QTest::keyClick(form.field->Editor(), Qt::Key_Down); break;
    }

    QCOMPARE(form.field->text(), textAfter);
    QCOMPARE(form.changes, changes);
    QVERIFY(form.field->Editor()->hasFocus());
}

void TCSpinEditTest::holdingButtonRepeatsTheStep()
{
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QToolButton* up = form.Button(true);

    QTest::mousePress(up, Qt::LeftButton);
    // Runs the event loop while it waits, which lets the button's repeat timer fire. With a step
    // of 1 a single press can't reach 3.
    QTRY_VERIFY(form.field->Value() >= 3);
    QTest::mouseRelease(up, Qt::LeftButton);
    const int held = form.field->Value();
    // Three repeat intervals give a timer that was still running enough time to change the value
    // and fail the comparison.
    QTest::qWait(3 * up->autoRepeatInterval());

    QCOMPARE(form.field->Value(), held);
}

void TCSpinEditTest::changeEvents_data()
{
    QTest::addColumn<QString>("startText");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("changes");

    QTest::newRow("same text") << "5" << Operation::SetText << "5" << "5" << 0;
    QTest::newRow("other text") << "5" << Operation::SetText << "6" << "6" << 1;
    QTest::newRow("same value") << "5" << Operation::SetValue << "5" << "5" << 0;
    QTest::newRow("other value") << "5" << Operation::SetValue << "6" << "6" << 1;
    QTest::newRow("value above maximum") << "5" << Operation::SetValue << "12345" << "9999" << 1;
    QTest::newRow("value below minimum") << "5" << Operation::SetValue << "-1" << "0" << 1;
    // 10000 is clamped to 9999 before it is compared with what the field shows, so nothing
    // changes.
    QTest::newRow("clamped to the same text") << "9999" << Operation::SetValue << "10000" << "9999" << 0;
    // What decides is the text, not the number: " 5" already has the value 5, but rewriting it as
    // "5" counts as a change.
    QTest::newRow("same value, other text") << " 5" << Operation::SetValue << "5" << "5" << 1;
    QTest::newRow("reading readable text") << "5" << Operation::ReadValue << "" << "5" << 0;
    QTest::newRow("reading unreadable text") << "5a" << Operation::ReadValue << "" << "0" << 1;
}

void TCSpinEditTest::changeEvents()
{
    QFETCH(QString, startText);
    QFETCH(Operation, operation);
    QFETCH(QString, argument);
    QFETCH(QString, textAfter);
    QFETCH(int, changes);
    Form form(startText);

    switch (operation) {
    case Operation::SetText: form.field->setText(argument); break;
    case Operation::SetValue: form.field->SetValue(argument.toInt()); break;
    // The result is dropped because the read is itself the operation under test: it may rewrite
    // the text.
    case Operation::ReadValue: form.field->Value(); break;
    }

    QCOMPARE(form.field->text(), textAfter);
    QCOMPARE(form.changes, changes);
}

void TCSpinEditTest::entering_data()
{
    QTest::addColumn<FocusWay>("way");
    QTest::addColumn<QString>("selectedText");

    QTest::newRow("Tab from the previous control") << FocusWay::TabFromPrevious << "1234";
    QTest::newRow("Shift+Tab from the next control") << FocusWay::BacktabFromNext << "1234";
    QTest::newRow("focus set by the program") << FocusWay::SetByProgram << "1234";
    QTest::newRow("mouse click into the text") << FocusWay::MouseClickIntoText << "";
}

void TCSpinEditTest::entering()
{
    QFETCH(FocusWay, way);
    QFETCH(QString, selectedText);
    Form form(QStringLiteral("1234"));
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QLineEdit* editor = form.field->Editor();

    switch (way) {
    case FocusWay::TabFromPrevious:
        form.before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.before, Qt::Key_Tab);
        break;
    case FocusWay::BacktabFromNext:
        form.after->setFocus(Qt::OtherFocusReason);
        // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so that is what is
        // sent.
        QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case FocusWay::SetByProgram:
        // The focus goes to the field, not its editor; the check below expects the field to pass
        // it on.
        form.field->setFocus();
        break;
    case FocusWay::MouseClickIntoText:
        // A point near the left edge at half height hits the text and stays clear of the buttons
        // on the right.
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
        break;
    }

    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->selectedText(), selectedText);
    QCOMPARE(form.field->text(), QStringLiteral("1234"));
}

// Only a move to another control leaves or enters the field: the focus going
// away with the window and coming back with it does neither.
void TCSpinEditTest::switchingWindowsNeitherClampsNorSelects()
{
    // Above the maximum on purpose: if losing the window counted as leaving, the text would become
    // "9999" and changes would be 1.
    Form form(QStringLiteral("12345"));
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QLineEdit* editor = form.field->Editor();
    // A click gives the focus without selecting anything, so a selection found at the end could
    // only come from the window's return.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
    QWidget other;
    other.show();
    other.activateWindow();
    // Without this wait the first window might be activated again before it had ever lost the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&other));

    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));

    QVERIFY(editor->hasFocus());
    QCOMPARE(form.field->text(), QStringLiteral("12345"));
    QCOMPARE(editor->selectedText(), QString());
    QCOMPARE(form.changes, 0);
}

QTEST_MAIN(TCSpinEditTest)
#include "TCSpinEditTest.moc"
