// A bounded random walk over the real window: clicks on any control, keys,
// edge-case texts typed into the fields, sections opened and closed, list
// items chosen. After every action the window must still be up; any box that
// appears must be the program's own error box and close with Enter; and at
// intervals and at the end, "Расчитать" must give exactly the engine's report
// for the values the window then shows.
//
// The seed and the number of actions come from the environment:
//   BLOCKCALC_WALK_SEED (default 1), BLOCKCALC_WALK_ACTIONS (default 3000).
// A failure names the seed and the action, so the walk can be replayed.

#include "calc/CalcInputFields.h"
#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "ui/CalcApplication.h"
#include "ui/ExceptionDisplay.h"
#include "ui/TCSpinEdit.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <type_traits>
#include <variant>

namespace {

// Texts a user might type or paste into a number or count field: the edge
// cases of number reading and of the count fields.
const QStringList EdgeTexts = {
    "", " ", "   12", "0", "-0", "12abc", "abc", "1,5", "-0,25", "1,5,3", "1.000,5", "1 000", ".5", "5.",
    ".", "+", "-", "2e3", "2E-3", "2e", "2e+", "0x1A", "$1F", "+INF", "+INFINITY", "-INF", "INF", "+inf",
    "+NAN", "-NAN", "NAN", "1e400", "-1e400", "1e-400", "-1e-400", "9e4932", "1e4932", "-12e4931",
    QString(QChar(0x00A0)) + "5", "1" + QString(QChar(0x0435)) + "5", "12345678901234567891",
    "1.7976931348623159e308", "4.9e-324", "9.3e16", "-3", "5a", " 7", "12345", "9999", "10000",
    "2147483647", "2147483648", "-2147483648", "0,0001", "99999.99999", QString(300, QChar('9')),
    "0.625", "0,075", "0,25", "7,5", "1", "2", "3",
};

const Qt::Key Keys[] = {
    Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return,
    Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
    Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_A,
    Qt::Key_E, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Comma, Qt::Key_Period,
};

const char* const ArithmeticFaults[] = {
    "Floating point division by zero", "Invalid floating point operation", "Floating point overflow"};

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class RandomWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walk();
    void cleanupTestCase();

private:
    using Action = void (RandomWalkTest::*)();
    void ClickAnyControl();
    void PressAnyKey();
    void TypeEdgeText();
    void TypePlainNumber();
    void SetAnyCount();
    void ToggleAnyBox();
    void ChooseListItem();
    void AnswerPopup();
    void CalculateAndCompare();

    void TypeCharacter(QWidget* field, QChar c);
    void CloseOwnBoxWithEnter();
    QList<QWidget*> Reachable() const;
    template <class Control>
    QList<Control*> ReachableOf() const;
    template <class T>
    T* Pick(const QList<T*>& list);
    int Below(int bound);
    calc::CalcInput ShownInput() const;
    QStringList PaneLines() const;
    void CheckStillRunning() const;

    QString where;  // the seed and the action, for every failure message
    std::mt19937 random;
    QPointer<TFormCalc> form;
    QTimer boxWatch;
    QStringList boxTexts;
    QStringList strayWindows;
    int boxesClosed = 0;
    int calculations = 0;
    int faults = 0;
    QTemporaryDir emptyPath;
};

void RandomWalkTest::initTestCase()
{
    // The link label must not start a browser: no URL opener is found on an
    // empty PATH, and the program does not examine the result.
    QVERIFY(emptyPath.isValid());
    qputenv("PATH", emptyPath.path().toLocal8Bit());

    form = new TFormCalc();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    // A box is modal: the action that shows it returns only once the box is
    // closed, so the check runs from a timer inside the box's own loop.
    boxWatch.setInterval(5);
    connect(&boxWatch, &QTimer::timeout, this, &RandomWalkTest::CloseOwnBoxWithEnter);
    boxWatch.start();
}

void RandomWalkTest::cleanupTestCase()
{
    boxWatch.stop();
    delete form;
}

void RandomWalkTest::walk()
{
    const int seed = EnvironmentNumber("BLOCKCALC_WALK_SEED", 1);
    const int actions = EnvironmentNumber("BLOCKCALC_WALK_ACTIONS", 3000);
    constexpr int CalculateEvery = 50;
    random.seed(static_cast<unsigned>(seed));
    // Straight to standard error: Qt Test stops printing messages after 2000
    // warnings, and the walk's keys raise many harmless ones.
    std::fprintf(stderr, "random walk: seed %d, %d actions\n", seed, actions);

    const Action steps[] = {
        &RandomWalkTest::ClickAnyControl, &RandomWalkTest::ClickAnyControl, &RandomWalkTest::PressAnyKey,
        &RandomWalkTest::PressAnyKey, &RandomWalkTest::TypeEdgeText, &RandomWalkTest::TypePlainNumber,
        &RandomWalkTest::TypePlainNumber,
        &RandomWalkTest::SetAnyCount, &RandomWalkTest::ToggleAnyBox, &RandomWalkTest::ChooseListItem,
    };
    for (int step = 1; step <= actions; ++step) {
        where = QStringLiteral("seed %1, action %2").arg(seed).arg(step);
        if (QApplication::activePopupWidget())
            AnswerPopup();
        else
            (this->*steps[Below(std::size(steps))])();
        CheckStillRunning();
        if (QTest::currentTestFailed())
            return;
        if (step % CalculateEvery == 0) {
            CalculateAndCompare();
            if (QTest::currentTestFailed())
                return;
        }
    }
    where = QStringLiteral("seed %1, at the end").arg(seed);
    CalculateAndCompare();
    QVERIFY2(strayWindows.isEmpty(), qPrintable(strayWindows.join("; ")));
    std::fprintf(stderr, "%d boxes closed with Enter; %d reports compared, %d of them ended by a fault\n",
                 boxesClosed, calculations, faults);
}

// --- Actions ---------------------------------------------------------------

void RandomWalkTest::ClickAnyControl()
{
    QWidget* control = Pick(Reachable());
    if (!control)
        return;
    const QRect area = control->visibleRegion().boundingRect();
    const QPoint point(area.left() + Below(area.width()), area.top() + Below(area.height()));
    QTest::mouseClick(control, Qt::LeftButton, {}, point);
}

void RandomWalkTest::PressAnyKey()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = form;
    const Qt::KeyboardModifiers modifiers = Below(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(target, Keys[Below(std::size(Keys))], modifiers);
}

// Clicks into the field, selects all and types over it, as a user does;
// sometimes the text is typed at the cursor instead.
void RandomWalkTest::TypeEdgeText()
{
    QList<QLineEdit*> fields = ReachableOf<QLineEdit>();
    QLineEdit* field = Pick(fields);
    if (!field)
        return;
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    if (Below(4) != 0)
        field->selectAll();
    const QString text = EdgeTexts[Below(EdgeTexts.size())];
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    for (QChar c : text)
        TypeCharacter(field, c);
}

// An ordinary size, so that reports without a fault come up as well:
// "7", "12,5", "0.25".
void RandomWalkTest::TypePlainNumber()
{
    QLineEdit* field = Pick(ReachableOf<QLineEdit>());
    if (!field)
        return;
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    field->selectAll();
    const QString separator = Below(2) == 0 ? "," : ".";
    QString text = QString::number(Below(30) + 1);
    if (Below(2) == 0)
        text += separator + QString::number(Below(100));
    QTest::keyClicks(field, text);
}

// keyClicks() takes Latin-1 keys only; a no-break space or a Cyrillic letter
// arrives as a key event carrying its text, as from a keyboard layout.
void RandomWalkTest::TypeCharacter(QWidget* field, QChar c)
{
    if (c.unicode() < 0x80)
        QTest::keyClick(field, c.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Opens or closes a counted section by typing its count.
void RandomWalkTest::SetAnyCount()
{
    TCSpinEdit* count = Pick(ReachableOf<TCSpinEdit>());
    if (!count)
        return;
    QTest::mouseClick(count->Editor(), Qt::LeftButton, {}, QPoint(3, count->Editor()->height() / 2));
    count->Editor()->selectAll();
    QTest::keyClicks(count->Editor(), QString::number(Below(4)));
}

void RandomWalkTest::ToggleAnyBox()
{
    QCheckBox* box = Pick(ReachableOf<QCheckBox>());
    if (box)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Chooses an item by keys, or opens the list for the next action to answer.
void RandomWalkTest::ChooseListItem()
{
    QComboBox* list = Pick(ReachableOf<QComboBox>());
    if (!list)
        return;
    list->setFocus(Qt::TabFocusReason);
    if (Below(3) == 0) {
        list->showPopup();
        return;
    }
    const Qt::Key key = Below(2) == 0 ? Qt::Key_Down : Qt::Key_Up;
    for (int i = Below(5); i >= 0; --i)
        QTest::keyClick(list, key);
}

// A list's drop-down is open: pick an item with the keys, or dismiss it.
void RandomWalkTest::AnswerPopup()
{
    QWidget* popup = QApplication::activePopupWidget();
    switch (Below(3)) {
    case 0:
        QTest::keyClick(popup, Qt::Key_Escape);
        break;
    default:
        for (int i = Below(6); i > 0; --i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        break;
    }
    if (QApplication::activePopupWidget() == popup)
        popup->close();
}

// --- Checks ----------------------------------------------------------------

// Clicks "Расчитать", then compares the pane with the engine's report for the
// values shown after the click (the click may clamp or reset a count field
// as it takes the focus or is read).
void RandomWalkTest::CalculateAndCompare()
{
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    boxTexts.clear();
    QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    const calc::CalcInput input = ShownInput();
    calc::ReportLines report;
    QString fault;
    try {
        calc::CalculateReport(input, report);
    } catch (const calc::EMathError& error) {
        fault = QString::fromUtf8(error.what()) + u'.';
    }
    QStringList expected;
    for (const std::string& line : report.Texts())
        expected << QString::fromStdString(line);
    QVERIFY2(PaneLines() == expected, qPrintable(where + ": the pane is not the engine's report\npane:\n" +
                                                 PaneLines().join('\n') + "\nengine:\n" + expected.join('\n')));
    ++calculations;
    faults += fault.isEmpty() ? 0 : 1;
    const QStringList expectedBoxes = fault.isEmpty() ? QStringList() : QStringList{fault};
    QVERIFY2(boxTexts == expectedBoxes,
             qPrintable(where + ": boxes [" + boxTexts.join(", ") + "], fault [" + fault + "]"));
}

// Any modal window must be the program's error box: the error icon, the
// application title, one OK button, a message of its own. Enter closes it.
void RandomWalkTest::CloseOwnBoxWithEnter()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        strayWindows << where + ": a modal window that is no message box: " + modal->metaObject()->className();
        modal->close();
        return;
    }
    const bool own = box->icon() == QMessageBox::Critical &&
                     box->windowTitle() == ExceptionDisplay::ApplicationTitle() &&
                     box->standardButtons() == QMessageBox::Ok && !box->text().isEmpty();
    if (!own)
        strayWindows << where + ": a box that is not the error box: " + box->windowTitle() + ": " + box->text();
    const bool arithmetic = std::any_of(std::begin(ArithmeticFaults), std::end(ArithmeticFaults),
                                        [&](const char* m) { return box->text() == QString(m) + u'.'; });
    if (!arithmetic && !box->text().startsWith(QStringLiteral("There is no default printer")) &&
        !box->text().startsWith(QStringLiteral("Printer")))
        strayWindows << where + ": an unexpected message: " + box->text();
    boxTexts << box->text();
    ++boxesClosed;
    QTest::keyClick(box, Qt::Key_Enter);
    if (box->isVisible()) {
        strayWindows << where + ": Enter did not close the box";
        box->done(QMessageBox::Ok);
    }
}

void RandomWalkTest::CheckStillRunning() const
{
    QVERIFY2(form, qPrintable(where + ": the window is gone"));
    QVERIFY2(form->isVisible(), qPrintable(where + ": the window was closed"));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(where + ": a box stayed open"));
    QVERIFY2(strayWindows.isEmpty(), qPrintable(strayWindows.join("; ")));
}

// The values the window shows, read as a user would read them off the
// screen: field texts, list texts, check marks, counts and the mesh item.
calc::CalcInput RandomWalkTest::ShownInput() const
{
    calc::CalcInput input;
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(field.controlName));
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(input.*member)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    if (auto* edit = qobject_cast<QLineEdit*>(control))
                        input.*member = edit->text().toStdString();
                    else
                        input.*member = qobject_cast<QComboBox*>(control)->currentText().toStdString();
                } else if constexpr (std::is_same_v<Value, bool>) {
                    input.*member = qobject_cast<QCheckBox*>(control)->isChecked();
                } else if (auto* count = qobject_cast<TCSpinEdit*>(control)) {
                    input.*member = count->Value();
                } else {
                    input.*member = qobject_cast<QComboBox*>(control)->currentIndex();
                }
            },
            field.member);
    }
    return input;
}

QStringList RandomWalkTest::PaneLines() const
{
    QStringList lines;
    if (form->RichEdit->document()->isEmpty())
        return lines;
    for (QTextBlock block = form->RichEdit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// --- Choosing --------------------------------------------------------------

// The named controls a user can see: not scrolled away, not cut off by a
// closed section.
QList<QWidget*> RandomWalkTest::Reachable() const
{
    QList<QWidget*> controls;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        if (control->isVisible() && !control->visibleRegion().isEmpty())
            controls << control;
    }
    return controls;
}

template <class Control>
QList<Control*> RandomWalkTest::ReachableOf() const
{
    QList<Control*> controls;
    for (QWidget* control : Reachable()) {
        if (auto* typed = qobject_cast<Control*>(control))
            controls << typed;
    }
    // A count field's text part has no name of its own.
    if constexpr (std::is_same_v<Control, QLineEdit>) {
        for (TCSpinEdit* count : ReachableOf<TCSpinEdit>())
            controls << count->Editor();
    }
    return controls;
}

template <class T>
T* RandomWalkTest::Pick(const QList<T*>& list)
{
    return list.isEmpty() ? nullptr : list[Below(list.size())];
}

int RandomWalkTest::Below(int bound)
{
    if (bound <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

int main(int argc, char** argv)
{
    // "Печать" must find no printer, whatever queues this machine has: the
    // walk then sees the program's own box for a missing default printer.
    qputenv("CUPS_SERVER", "/nonexistent/blockcalc-walk/cups.sock");
    CalcApplication application(argc, argv);
    RandomWalkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RandomWalkTest.moc"
