// The main window driven as a user drives it: start state, layout, the
// sections opening and closing, the lists, the keyboard and whole
// calculations compared with the engine's own report.

#include "calc/BlockCatalogue.h"
#include "ui/CalcApplication.h"
#include "calc/Calculation.h"
#include "ui/ExceptionDisplay.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "services/SiteLink.h"
#include "ui/TCSpinEdit.h"
#include "ui/TLabel.h"
#include "ui/TRichEdit.h"
#include "ui/TScrollBox.h"
#include "ui/TFormCalc.h"
#include "services/VersionText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <utility>

namespace {

// Drives a freshly built form for each row through key, mouse and focus events and direct setters,
// then reads its controls, layout and report pane back. init builds the form and waits until it is
// active, cleanup deletes it, so no form state passes between rows. Tests find controls by object
// name with Find, change them with Paste, Type and OpenSection, and read them with TextOf,
// FocusName and PaneLines. Whole calculations are checked against EngineLines, which runs the
// engine on a CalcInput changed in step with the form. Error boxes are caught in the boxes list.
struct Box {
    QString title;
    QString text;
};

QStringList ToQt(const std::vector<std::string>& lines)
{
    QStringList result;
    for (const std::string& line : lines)
        result << QString::fromStdString(line);
    return result;
}

// The engine's report for the input: its lines up to a fault, if any.
QStringList EngineLines(const calc::CalcInput& input, QString* fault = nullptr)
{
    // Declared before the try so that the lines written up to a throw survive it. An EMathError is
    // swallowed here; its text reaches the caller only through fault, and other exceptions pass
    // on.
    calc::ReportLines report;
    try {
        calc::CalculateReport(input, report);
    } catch (const calc::EMathError& error) {
        if (fault)
            *fault = QString::fromUtf8(error.what());
    }
    return ToQt(report.Texts());
}

// A whole calculation driven through the window: what the user does, and
// the same change made to the engine's input.
struct Scenario {
    const char* name;
    // act begins with the start values of the open form and expect with a default CalcInput, so a
    // change to one needs the same change in the other.
    std::function<void(TFormCalc&)> act;
    // The same change to the engine's input; whether Enter ran the
    // calculation (the focus stayed where it was) or a click on the button.
    std::function<void(calc::CalcInput&, bool byEnter)> expect;
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data feeds the rows
// of the slot it is named after. init and cleanup run around each row, not once for the class.
class FormCalcTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startTexts_data();
    void startTexts();
    void startEnabledStates_data();
    void startEnabledStates();
    void startWindow();
    void startHints_data();
    void startHints();
    void looks();
    void labelClick_data();
    void labelClick();
    void listsAreDropDownOnly();

    void geometryAtDesignedSize_data();
    void geometryAtDesignedSize();
    void openingMovesEverythingBelow_data();
    void openingMovesEverythingBelow();
    void resizingWidensOnlyThePane();
    void tabOrder_data();
    void tabOrder();

    void countOpensAndCloses_data();
    void countOpensAndCloses();
    void totalAreaBoxes_data();
    void totalAreaBoxes();

    void blockList();
    void blockPick_data();
    void blockPick();
    void ownSizesChangeNothing_data();
    void ownSizesChangeNothing();
    void presets_data();
    void presets();

    void calculation_data();
    void calculation();
    void secondRunLeavesOneReport();
    void faultKeepsLinesAndShowsBox();
    void enterKey_data();
    void enterKey();

private:
    template <class Control = QWidget>
    Control* Find(const QString& name) const
    {
        // Looks through the whole tree below the form for both type and name. A wrong type counts
        // as not found, and qFatal ends the program, so callers can use the result without a null
        // check.
        auto* control = form->findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QString TextOf(const QString& name) const;
    QString FocusName() const;
    QStringList PaneLines() const;
    void Paste(TCSpinEdit* count, const QString& text);
    void Type(QLineEdit* edit, const QString& text);
    void OpenSection(const QString& countName);

    // Valid from init to cleanup and null outside, so a _data function, which runs before init,
    // must not use it.
    TFormCalc* form = nullptr;
    // Filled by the presenter during a run; cleared by init, not by the calculation, so a second
    // run in the same test adds to it.
    QList<Box> boxes;
};

void FormCalcTest::initTestCase()
{
    // Set once for all tests; the lambda holds this, so the test object must live as long as
    // faults can be shown.
    ExceptionDisplay::presenter = [this](const QString& title, const QString& text) {
        boxes.append({title, text});
    };
}

void FormCalcTest::init()
{
    boxes.clear();
    form = new TFormCalc();
    form->show();
    form->activateWindow();
    // Showing and activating are only requests to the window system. Keyboard focus needs an
    // active window, so the tests that send keys or read focusWidget() rely on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void FormCalcTest::cleanup()
{
    delete form;
    form = nullptr;
}

// Tries the kinds of control that hold text in turn; a count field keeps its editor inside, so it
// gets a branch of its own. Another kind of control is a mistake in the test and ends the program:
// qFatal does not return, which is why no value follows it.
QString FormCalcTest::TextOf(const QString& name) const
{
    QWidget* control = Find(name);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    if (auto* count = qobject_cast<TCSpinEdit*>(control))
        return count->text();
    qFatal("no text in %s", qPrintable(name));
}

// The focused control by name; the text part of a count field counts as
// the count field.
QString FormCalcTest::FocusName() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return {};
    // The cast gives null for a null parent as well as for a parent of another type, so a focused
    // top-level widget falls through to its own name. Only the direct parent is looked at, which
    // fits an editor placed straight inside the count field.
    if (auto* count = qobject_cast<TCSpinEdit*>(focus->parentWidget()))
        return count->objectName();
    return focus->objectName();
}

QStringList FormCalcTest::PaneLines() const
{
    QStringList lines;
    // A text document has at least one block even without text, so an empty pane would come out as
    // one empty line. This turns that case into no lines, which lets callers ask isEmpty(). Blank
    // lines within a report are kept as empty strings, since one block is read as one line.
    if (form->RichEdit->toPlainText().isEmpty() && form->RichEdit->document()->blockCount() == 1)
        return lines;
    for (QTextBlock block = form->RichEdit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// Replaces the count field's text in one change, as pasting does.
void FormCalcTest::Paste(TCSpinEdit* count, const QString& text)
{
    // The focus stays in the field afterwards, so the count has not been clamped yet; a test
    // leaves the field itself when it wants that.
    count->Editor()->setFocus(Qt::MouseFocusReason);
    count->Editor()->selectAll();
    // With everything selected, insert() replaces the old text in one change, so the field does
    // not pass through the empty text, which it would turn into 0. Empty text is entered as a
    // Backspace on the selection.
    if (text.isEmpty())
        QTest::keyClick(count->Editor(), Qt::Key_Backspace);
    else
        count->Editor()->insert(text);
}

void FormCalcTest::Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    // Unlike Paste, the field is emptied first and then filled key by key, so 625 passes through
    // an empty text, 6 and 62, with a change signal at each step. The field must be enabled, as a
    // disabled one takes no keys.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void FormCalcTest::OpenSection(const QString& countName)
{
    // Leaves the count at 1 and the focus in the count field. Tests that need another focus or
    // count set it afterwards.
    Paste(Find<TCSpinEdit>(countName), QStringLiteral("1"));
}

// --- Start state ---------------------------------------------------------

void FormCalcTest::startTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Calculations rely on these start values too: a default CalcInput has to give the same report
    // as an untouched form. Numbers are compared as text, so 7.0 in place of 7 would fail.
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

void FormCalcTest::startTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(TextOf(control), text);
}

void FormCalcTest::startEnabledStates_data()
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

void FormCalcTest::startEnabledStates()
{
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    // isEnabled() is also false when a parent is disabled, so this checks what the user can use,
    // not just the control's own flag.
    QCOMPARE(Find(control)->isEnabled(), enabled);
}

void FormCalcTest::startWindow()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Калькулятор газобетонных блоков. Версия ")
                                      + QString::fromStdString(services::ReadVersionText()));
    // 42 is the height of a section that shows just its count row; geometryAtDesignedSize and
    // openingMovesEverythingBelow build on the same number.
    for (QGroupBox* section : {form->GroupBox_Front, form->GroupBox_Window, form->GroupBox_Door})
        QCOMPARE(section->height(), 42);
    // The controls need only 563, yet the content is 567 high, as it fills the view when it needs
    // less.
    QCOMPARE(form->ScrollBox1->Content()->height(), 567);
    // bottom() is the last row inside the panel, one less than top plus height: 521 + 37 - 1 =
    // 557. Adding 1 gives the edge and 5 the margin below it, 563 in all.
    QCOMPARE(form->Panel1->geometry().bottom() + 1 + 5, 563);
    QVERIFY(!form->ScrollBox1->verticalScrollBar()->isVisible());
    QVERIFY(!form->ScrollBox1->horizontalScrollBar()->isVisible());
    QVERIFY(form->RichEdit->toPlainText().isEmpty());
    QVERIFY(form->RichEdit->isReadOnly());
}

void FormCalcTest::startHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // Shared ending of the hints that speak of sizes, starting with its own line break; the dash
    // is U+2014, not a hyphen.
    const QString metres = QStringLiteral("\nЕдиницы измерения \u2014 метры.");
    QTest::newRow("Edit_a") << "Edit_a"
        << "Введите параметр ширина строения (по наружной стороне стены)." + metres;
    QTest::newRow("Edit_b") << "Edit_b"
        << "Введите параметр длина строения (по наружной стороне стены)." + metres;
    QTest::newRow("Edit_h") << "Edit_h"
        << "Введите параметр высота конструкции по углам.\nВ случае если высота стен разная, укажите "
           "среднюю высоту (сложите высоты стен и поделите на их количество)." + metres;
    QTest::newRow("ComboBox_SolutionThickness") << "ComboBox_SolutionThickness"
        << QStringLiteral("Выберите толщину раствора в кладке.\nЗависти от геометрии блока (на сколько "
                          "он ровный) и вида кладки.");
    QTest::newRow("ComboBox_Masonrymesh") << "ComboBox_Masonrymesh"
        << QStringLiteral("Кладочная сетка необходима для усиления несущей способности стены.\nНе "
                          "обязательный параметр.\nПо умолчнанию расчитывается через каждые 5 рядов.");
    QTest::newRow("CSpinEdit_FrontCount") << "CSpinEdit_FrontCount"
        << QStringLiteral("При желании учесть фронтоны введите их количестово, если фронтоны учитывать "
                          "не надо, оставьте значение \"0\".");
    QTest::newRow("Edit_FrontWidth") << "Edit_FrontWidth" << "Введите параметр ширина фронтона." + metres;
    QTest::newRow("Edit_FrontLong") << "Edit_FrontLong" << "Введите параметр длина фронтона." + metres;
    QTest::newRow("CSpinEdit_WindowCount") << "CSpinEdit_WindowCount"
        << QStringLiteral("При желании учесть окна введите их количестово, если окна учитывать не надо, "
                          "оставьте значение \"0\".");
    QTest::newRow("ComboBox_Window") << "ComboBox_Window"
        << "Выберете размеры окон.\nЕсли необходимых размеров нет, введите свои значения ниже." + metres;
    QTest::newRow("CSpinEdit_DoorCount") << "CSpinEdit_DoorCount"
        << QStringLiteral("При желании учесть дверные проемы введите их количестово, если дверные проемы "
                          "учитывать не надо, оставьте значение \"0\".");
    QTest::newRow("ComboBox_Door") << "ComboBox_Door"
        << "Выберете размеры дверных проемов.\nЕсли необходимых размеров нет, введите свои значения ниже."
               + metres;
    QTest::newRow("CheckBox_FrontS") << "CheckBox_FrontS"
        << QStringLiteral("Если у вас фронтоны в форме трапеции, то введите их общую площадь.");
    QTest::newRow("CheckBox_WindowS") << "CheckBox_WindowS"
        << QStringLiteral("Если у вас окна разных размеров, то введите их общую площадь.");
    QTest::newRow("CheckBox_DoorS") << "CheckBox_DoorS"
        << QStringLiteral("Если у вас двери разных размеров, то введите их общую площадь.");
    // Having no hint is a rule too: these controls must return an empty text.
    for (const char* none : {"CheckBox_S", "Edit_S", "ComboBox_Brick", "Edit_BrickLong", "ButtonCalc",
                             "RichEdit", "LabelSite", "Edit_WindowWidth"})
        QTest::newRow(none) << QString::fromLatin1(none) << QString();
}

void FormCalcTest::startHints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QCOMPARE(Find(control)->toolTip(), hint);
}

void FormCalcTest::looks()
{
    // pixelSize() is -1 for a font set in points, so these also prove that the sizes are given in
    // pixels and do not follow the screen's resolution.
    QCOMPARE(form->font().pixelSize(), 11);
    QCOMPARE(form->Edit_b->font().pixelSize(), 11);
    QCOMPARE(form->RichEdit->font().pixelSize(), 16);
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Tahoma"));

    QCOMPARE(form->LabelSite->text(), services::SiteCaption());
    QCOMPARE(form->LabelSite->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form->LabelSite->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form->Label2->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
}

void FormCalcTest::labelClick_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    // The press is at (5, 5) in both rows; only the place of release decides between one click and
    // none.
    QTest::newRow("released over the label") << QPoint(5, 5) << 1;
    QTest::newRow("released beside it") << QPoint(-20, 5) << 0;
}

void FormCalcTest::labelClick()
{
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    QSignalSpy spy(form->LabelSite, &TLabel::Click);
    QTest::mousePress(form->LabelSite, Qt::LeftButton, {}, QPoint(5, 5));
    // The event goes to the label even for x = -20, as a widget keeps the mouse while the button
    // is down; the label itself has to see that the point is outside.
    QTest::mouseRelease(form->LabelSite, Qt::LeftButton, {}, release);
    QCOMPARE(spy.size(), clicks);
}

void FormCalcTest::listsAreDropDownOnly()
{
    for (QComboBox* list : {form->ComboBox_Brick, form->ComboBox_WallThickness,
                            form->ComboBox_SolutionThickness, form->ComboBox_Masonrymesh,
                            form->ComboBox_Window, form->ComboBox_Door}) {
        QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));
        // Longer lists scroll inside the popup: of the 33 blocks, eight show at once.
        QCOMPARE(list->maxVisibleItems(), 8);
    }
    // A drop-down that opens over the field would show all 33 blocks.
    QVERIFY(!QApplication::style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, form->ComboBox_Brick));
}

// --- Layout --------------------------------------------------------------

void FormCalcTest::geometryAtDesignedSize_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    // Positions are relative to the parent: ButtonCalc stands at (10, 8) within Panel1. The left
    // column is stacked without gaps: 5 + 125 = 130, 130 + 265 = 395, then three closed sections
    // of 42 lead to 437, 479 and 521, where Panel1 begins. The two scroll boxes share the width,
    // 389 + 439 = 828.
    const std::pair<const char*, QRect> rows[] = {
        {"ScrollBox1", {0, 0, 389, 567}}, {"ScrollBox2", {389, 0, 439, 567}},
        {"GroupBox1", {5, 5, 379, 125}}, {"GroupBox6", {5, 130, 379, 265}},
        {"GroupBox_Front", {5, 395, 379, 42}}, {"GroupBox_Window", {5, 437, 379, 42}},
        {"GroupBox_Door", {5, 479, 379, 42}}, {"Panel1", {5, 521, 379, 37}},
        {"ButtonCalc", {10, 8, 75, 25}}, {"ButtonPrint", {95, 8, 75, 25}},
        {"RichEdit", {0, 5, 434, 557}},
        {"Edit_b", {200, 15, 102, 21}}, {"Edit_S", {200, 96, 102, 21}},
        {"CheckBox_S", {18, 99, 176, 17}}, {"Label46", {308, 100, 48, 13}},
        {"ComboBox_Brick", {80, 16, 222, 19}}, {"Bevel1", {18, 176, 284, 2}},
        {"ComboBox_Masonrymesh", {200, 234, 102, 19}},
        {"CSpinEdit_FrontCount", {200, 14, 102, 22}}, {"Label12", {308, 21, 48, 13}},
        {"ComboBox_Window", {80, 42, 222, 22}}, {"Edit_WindowWidth", {200, 70, 102, 21}},
        {"Edit_WindowHeight", {200, 97, 102, 21}}, {"CheckBox_WindowS", {18, 126, 176, 17}},
        {"ComboBox_Door", {200, 42, 102, 19}}, {"Edit_DoorS", {200, 121, 102, 21}},
    };
    for (const auto& [control, geometry] : rows)
        QTest::newRow(control) << QString::fromLatin1(control) << geometry;
}

void FormCalcTest::geometryAtDesignedSize()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    // Checked first, since the window's size decides several of the rectangles; a window system
    // that changed it would otherwise look like a layout error.
    QCOMPARE(form->size(), QSize(828, 567));
    QCOMPARE(Find(control)->geometry(), geometry);
}

void FormCalcTest::openingMovesEverythingBelow_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("openHeight");
    QTest::addColumn<QStringList>("below");
    // below lists what stands under the section, top to bottom; the section itself must grow
    // without moving.
    QTest::newRow("gables") << "GroupBox_Front" << "CSpinEdit_FrontCount" << 125
                            << QStringList{"GroupBox_Window", "GroupBox_Door", "Panel1"};
    QTest::newRow("windows") << "GroupBox_Window" << "CSpinEdit_WindowCount" << 152
                             << QStringList{"GroupBox_Door", "Panel1"};
    QTest::newRow("doors") << "GroupBox_Door" << "CSpinEdit_DoorCount" << 152
                           << QStringList{"Panel1"};
}

void FormCalcTest::openingMovesEverythingBelow()
{
    QFETCH(QString, section);
    QFETCH(QString, count);
    QFETCH(int, openHeight);
    QFETCH(QStringList, below);
    // Opening the gables moves the rest down by 125 - 42 = 83, windows or doors by 152 - 42 = 110.
    const int shift = openHeight - 42;
    // Read while the section is still closed, as both the opened and the closed-again positions
    // are measured from these.
    QList<int> closedTops;
    for (const QString& name : below)
        closedTops << Find(name)->y();
    const int sectionTop = Find(section)->y();

    OpenSection(count);
    QCOMPARE(Find(section)->height(), openHeight);
    QCOMPARE(Find(section)->y(), sectionTop);
    for (int i = 0; i < below.size(); ++i)
        QCOMPARE(Find(below[i])->y(), closedTops[i] + shift);
    // For the gables 563 + 83 = 646, more than the 567 of the view, so the content now has exactly
    // the height it needs and is no longer stretched to the view.
    QCOMPARE(form->Panel1->geometry().bottom() + 1 + 5, 563 + shift);
    QCOMPARE(form->ScrollBox1->Content()->height(), 563 + shift);
    // The scroll bar shows once the toolkit has handled the new range.
    QTRY_VERIFY(form->ScrollBox1->verticalScrollBar()->isVisible());
    QVERIFY(!form->ScrollBox1->horizontalScrollBar()->isVisible());
    // The vertical bar takes width from the view. The content has to shrink with it, or a
    // horizontal bar would be needed.
    QCOMPARE(form->ScrollBox1->Content()->width(), form->ScrollBox1->viewport()->width());

    Paste(Find<TCSpinEdit>(count), QStringLiteral("0"));
    QCOMPARE(Find(section)->height(), 42);
    for (int i = 0; i < below.size(); ++i)
        QCOMPARE(Find(below[i])->y(), closedTops[i]);
    QTRY_VERIFY(!form->ScrollBox1->verticalScrollBar()->isVisible());
    // 389 less a margin of 5 on both sides: the full width is back once the bar has gone.
    QCOMPARE(form->GroupBox1->width(), 379);
}

void FormCalcTest::resizingWidensOnlyThePane()
{
    // The left column keeps its 389, so the right one gets 1000 - 389 = 611 and the pane 611 - 5 =
    // 606. Its height is 700 less 5 above and 5 below, 690. Later events may still be laying out
    // the window, hence the retrying compares.
    form->resize(1000, 700);
    QTRY_COMPARE(form->ScrollBox2->width(), 611);
    QCOMPARE(form->ScrollBox1->geometry(), QRect(0, 0, 389, 700));
    QTRY_COMPARE(form->RichEdit->geometry(), QRect(0, 5, 606, 690));
    QCOMPARE(form->GroupBox1->width(), 379);

    // 400 is below the 563 the column needs, so it scrolls instead of squeezing: Panel1 stays at
    // 521.
    form->resize(828, 400);
    QTRY_VERIFY(form->ScrollBox1->verticalScrollBar()->isVisible());
    QCOMPARE(form->Panel1->y(), 521);
}

void FormCalcTest::tabOrder_data()
{
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QStringList>("order");
    // Edit_b closes the circle: after the pane, Tab must lead back to the first field. It also
    // shows that Tab leaves the pane instead of being typed into it.
    const QStringList buttonsAndPane{"ButtonCalc", "ButtonPrint", "RichEdit", "Edit_b"};
    const QStringList walls{"Edit_b", "Edit_a", "Edit_h", "CheckBox_S"};
    const QStringList block{"ComboBox_Brick", "Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                            "Edit_BrickWeight", "Edit_BrickPrice", "ComboBox_WallThickness",
                            "ComboBox_SolutionThickness", "ComboBox_Masonrymesh"};
    // A disabled control takes no focus, so closed sections add only their count field, and the
    // disabled total fields are missing from both orders.
    QTest::newRow("closed sections")
        << QStringList{}
        << walls + block
               + QStringList{"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"}
               + buttonsAndPane;
    QTest::newRow("open sections")
        << QStringList{"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"}
        << walls + block
               + QStringList{"CSpinEdit_FrontCount", "Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS",
                             "CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowHeight",
                             "Edit_WindowWidth", "CheckBox_WindowS",
                             "CSpinEdit_DoorCount", "ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth",
                             "CheckBox_DoorS"}
               + buttonsAndPane;
}

void FormCalcTest::tabOrder()
{
    QFETCH(QStringList, open);
    QFETCH(QStringList, order);
    for (const QString& count : open)
        OpenSection(count);
    // OpenSection leaves the focus in a count field, so the walk is set back to its start.
    form->Edit_b->setFocus(Qt::TabFocusReason);
    QStringList visited{FocusName()};
    // Each pass adds one name even if the focus is stuck, so the loop ends and the comparison
    // shows where the order breaks.
    while (visited.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusName();
    }
    QCOMPARE(visited, order);
}

// --- Sections ------------------------------------------------------------

void FormCalcTest::countOpensAndCloses_data()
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
    // A section opens for a number other than 0, not just above 0: -3 opens it until the field is
    // left and the count is raised to 0. 12345 is kept while the focus stays and cut to 9999
    // afterwards. Text that is no whole number, such as 5a, 5. or nothing, becomes 0 at once.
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
    for (const Section& section : sections)
        for (const Case& c : cases)
            QTest::addRow("%s, %s", section.name, c.name)
                << section.count << section.group << section.controls << section.total << c.text
                << c.shown << c.open << c.shownAfterLeaving << c.openAfterLeaving;
}

void FormCalcTest::countOpensAndCloses()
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
    // The gables have one row less than windows and doors, hence the lower open height.
    const int openHeight = section == "GroupBox_Front" ? 125 : 152;
    auto* field = Find<TCSpinEdit>(count);
    // Start from an open section so that closing shows too.
    Paste(field, QStringLiteral("2"));

    // Used twice, before and after leaving the field. A failed macro leaves only the lambda, and
    // the test goes on to the second state.
    const auto check = [&](const QString& expectedText, bool expectOpen) {
        QCOMPARE(field->text(), expectedText);
        QCOMPARE(Find(section)->height(), expectOpen ? openHeight : 42);
        for (const QString& control : sectionControls)
            QVERIFY2(Find(control)->isEnabled() == expectOpen, qPrintable(control));
        QVERIFY(field->isEnabled());
        QVERIFY(!Find(totalField)->isEnabled());
    };
    Paste(field, text);
    check(shown, open);
    QTest::keyClick(field->Editor(), Qt::Key_Tab);
    QVERIFY(!field->Editor()->hasFocus());
    check(shownAfterLeaving, openAfterLeaving);
}

void FormCalcTest::totalAreaBoxes_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("totalField");
    QTest::addColumn<QStringList>("sizeControls");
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

void FormCalcTest::totalAreaBoxes()
{
    QFETCH(QString, count);
    QFETCH(QString, box);
    QFETCH(QString, totalField);
    QFETCH(QStringList, sizeControls);
    if (!count.isEmpty())
        OpenSection(count);
    QList<QRect> geometries;
    for (QGroupBox* section : form->findChildren<QGroupBox*>())
        geometries << section->geometry();
    // Disabled until the box is ticked, so written from here.
    Find<QLineEdit>(totalField)->setText(QStringLiteral("4,5"));

    // total says which side must be usable: the total field or the sizes, never both. The box
    // itself must stay usable, or the choice could not be undone.
    const auto check = [&](bool total) {
        QCOMPARE(Find(totalField)->isEnabled(), total);
        for (const QString& control : sizeControls)
            QVERIFY2(Find(control)->isEnabled() == !total, qPrintable(control));
        QVERIFY(Find(box)->isEnabled());
        QList<QRect> now;
        for (QGroupBox* section : form->findChildren<QGroupBox*>())
            now << section->geometry();
        QCOMPARE(now, geometries);
        QCOMPARE(TextOf(totalField), QStringLiteral("4,5"));
    };
    QTest::mouseClick(Find(box), Qt::LeftButton, {}, QPoint(6, 8));
    check(true);
    QTest::mouseClick(Find(box), Qt::LeftButton, {}, QPoint(6, 8));
    check(false);
}

// --- Lists ---------------------------------------------------------------

void FormCalcTest::blockList()
{
    // One entry for own sizes and 32 from the catalogue; the list is shifted by one, so item 17 is
    // BlockCatalogue[16].
    QCOMPARE(form->ComboBox_Brick->count(), 33);
    QCOMPARE(form->ComboBox_Brick->itemText(0), QStringLiteral("Свои размеры"));
    for (int item = 1; item <= 32; ++item)
        QCOMPARE(form->ComboBox_Brick->itemText(item),
                 QString::fromStdString(calc::BlockCaption(calc::BlockCatalogue[static_cast<std::size_t>(item - 1)])));
    // The first catalogue block is picked at the start, not the own sizes.
    QCOMPARE(form->ComboBox_Brick->currentIndex(), 1);
}

void FormCalcTest::blockPick_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    // fields follows blockFields in blockPick: length, width, height, weight, price. Weights are
    // the exact text, 38 and not 38.0, and the price is 0 in these rows.
    QTest::newRow("1") << 1 << "625*75*250 (D400)" << QStringList{"625", "75", "250", "6.3", "0"};
    QTest::newRow("2") << 2 << "625*75*250 (D500)" << QStringList{"625", "75", "250", "7.9", "0"};
    QTest::newRow("14") << 14 << "625*250*250 (D600)" << QStringList{"625", "250", "250", "31.5", "0"};
    QTest::newRow("16") << 16 << "625*300*250 (D500)" << QStringList{"625", "300", "250", "31.6", "0"};
    QTest::newRow("17") << 17 << "625*300*250 (D600)" << QStringList{"625", "300", "250", "38", "0"};
    QTest::newRow("32") << 32 << "625*500*250 (D600)" << QStringList{"625", "500", "250", "63.3", "0"};
}

void FormCalcTest::blockPick()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    const QStringList blockFields{"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                                  "Edit_BrickWeight", "Edit_BrickPrice"};
    // The price typed here must be gone after the pick, as a pick sets it back to 0 along with the
    // sizes.
    for (const QString& field : blockFields)
        Type(Find<QLineEdit>(field), QStringLiteral("9"));
    // Setting the index that is already current sends no change signal, and item 1 is current from
    // the start. Going by another item first makes the real pick a change: 3 as a rule, 4 when 3
    // is the one wanted.
    form->ComboBox_Brick->setCurrentIndex(item == 3 ? 4 : 3);
    form->ComboBox_Brick->setCurrentIndex(item);
    QCOMPARE(form->ComboBox_Brick->currentText(), name);
    QStringList shown;
    for (const QString& field : blockFields)
        shown << TextOf(field);
    QCOMPARE(shown, fields);
}

void FormCalcTest::ownSizesChangeNothing_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("block") << "" << "ComboBox_Brick"
                           << QStringList{"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                                          "Edit_BrickWeight", "Edit_BrickPrice"};
    QTest::newRow("window") << "CSpinEdit_WindowCount" << "ComboBox_Window"
                            << QStringList{"Edit_WindowWidth", "Edit_WindowHeight"};
    QTest::newRow("door") << "CSpinEdit_DoorCount" << "ComboBox_Door"
                          << QStringList{"Edit_DoorWidth", "Edit_DoorHeight"};
}

void FormCalcTest::ownSizesChangeNothing()
{
    QFETCH(QString, count);
    QFETCH(QString, list);
    QFETCH(QStringList, fields);
    if (!count.isEmpty())
        OpenSection(count);
    auto* combo = Find<QComboBox>(list);
    // For windows, item 2 gives 0.85 and 1.15; after typing, the fields hold 1,75 and 1.15.
    // Choosing item 0 has to leave this mix as it is.
    combo->setCurrentIndex(2);
    Type(Find<QLineEdit>(fields.first()), QStringLiteral("1,75"));
    QStringList before;
    for (const QString& field : fields)
        before << TextOf(field);

    combo->setCurrentIndex(0);
    QStringList after;
    for (const QString& field : fields)
        after << TextOf(field);
    QCOMPARE(after, before);
    QCOMPARE(combo->currentIndex(), 0);
}

void FormCalcTest::presets_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("writeOrder");
    // The order in which a pick writes the fields, read by presets() from the change signals:
    // width first for windows, height first for doors.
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
        // A reference is enough, as both lists live to the end of this function, and streaming
        // into the row copies them.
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
    // For windows the list and the fields differ in the decimal sign: 1,15 in the caption, 1.15 in
    // the field. Window items 1 and 3 share their sizes and differ only in caption.
    for (const auto& row : rows)
        QTest::addRow("%s %d", row.list, row.item) << row.count << row.list << row.item
                                                   << QString::fromUtf8(row.caption) << row.width
                                                   << row.height << row.writeOrder;
}

void FormCalcTest::presets()
{
    QFETCH(QString, count);
    QFETCH(QString, list);
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QStringList, writeOrder);
    QCOMPARE(Find<QComboBox>(list)->itemText(item), caption);
    const QString prefix = list == "ComboBox_Window" ? "Window" : "Door";
    auto* widthField = Find<QLineEdit>("Edit_" + prefix + "Width");
    auto* heightField = Find<QLineEdit>("Edit_" + prefix + "Height");
    auto* totalField = Find<QLineEdit>("Edit_" + prefix + "S");
    OpenSection(count);
    // The 3 here and the 5 below are values the pick must not touch; both are checked again at the
    // end.
    Paste(Find<TCSpinEdit>(count), QStringLiteral("3"));
    totalField->setText(QStringLiteral("5"));
    // 9 occurs in no preset, so both writes change the text. setText() with the same text sends no
    // textChanged, and the field would be missing from written.
    Type(widthField, QStringLiteral("9"));
    Type(heightField, QStringLiteral("9"));
    QStringList written;
    // Connected after the typing, so written holds only what the pick changes.
    for (QLineEdit* field : {widthField, heightField})
        connect(field, &QLineEdit::textChanged, this, [&written, field] { written << field->objectName(); });

    Find<QComboBox>(list)->setCurrentIndex(item);
    QCOMPARE(widthField->text(), width);
    QCOMPARE(heightField->text(), height);
    QCOMPARE(written, writeOrder);
    QCOMPARE(TextOf(count), QStringLiteral("3"));
    QCOMPARE(totalField->text(), QStringLiteral("5"));
    QVERIFY(!Find<QCheckBox>("CheckBox_" + prefix + "S")->isChecked());
    QCOMPARE(Find<QComboBox>(list)->currentIndex(), item);
}

// --- Calculation ---------------------------------------------------------

namespace {

// The form side uses item numbers where the engine side often needs the text or sizes behind them,
// so a changed list needs new values here.
const Scenario Scenarios[] = {
    {"start values", [](TFormCalc&) {}, [](calc::CalcInput&, bool) {}},
    {"windows from a preset",
     [](TFormCalc& f) {
         f.CSpinEdit_WindowCount->Editor()->setText("2");
         f.ComboBox_Window->setCurrentIndex(4);
     },
     [](calc::CalcInput& in, bool) {
         in.CSpinEdit_WindowCount = 2;
         in.Edit_WindowWidth = "1.30";
         in.Edit_WindowHeight = "2.20";
     }},
    {"doors from a preset and gables by size",
     [](TFormCalc& f) {
         f.CSpinEdit_DoorCount->Editor()->setText("1");
         f.ComboBox_Door->setCurrentIndex(2);
         f.CSpinEdit_FrontCount->Editor()->setText("2");
         f.Edit_FrontWidth->setText("8");
         f.Edit_FrontLong->setText("2,5");
     },
     [](calc::CalcInput& in, bool) {
         in.CSpinEdit_DoorCount = 1;
         in.Edit_DoorWidth = "0.7";
         in.Edit_DoorHeight = "2";
         in.CSpinEdit_FrontCount = 2;
         in.Edit_FrontWidth = "8";
         in.Edit_FrontLong = "2,5";
     }},
    {"total areas ticked",
     [](TFormCalc& f) {
         // This box is usable from the start. The three that follow are disabled while their count
         // is 0, and click() on a disabled box does nothing, so those counts come first.
         f.CheckBox_S->click();
         f.Edit_S->setText("150");
         f.CSpinEdit_FrontCount->Editor()->setText("2");
         f.CheckBox_FrontS->click();
         f.Edit_FrontS->setText("12.5");
         f.CSpinEdit_WindowCount->Editor()->setText("4");
         f.CheckBox_WindowS->click();
         f.Edit_WindowS->setText("9");
         f.CSpinEdit_DoorCount->Editor()->setText("1");
         f.CheckBox_DoorS->click();
         f.Edit_DoorS->setText("2");
     },
     [](calc::CalcInput& in, bool) {
         in.CheckBox_S = true;
         in.Edit_S = "150";
         in.CSpinEdit_FrontCount = 2;
         in.CheckBox_FrontS = true;
         in.Edit_FrontS = "12.5";
         in.CSpinEdit_WindowCount = 4;
         in.CheckBox_WindowS = true;
         in.Edit_WindowS = "9";
         in.CSpinEdit_DoorCount = 1;
         in.CheckBox_DoorS = true;
         in.Edit_DoorS = "2";
     }},
    {"another block and masonry settings",
     [](TFormCalc& f) {
         // The pick fills in length, width, height, weight and price, so the price of 120 has to
         // be set after it.
         f.ComboBox_Brick->setCurrentIndex(17);
         f.Edit_BrickPrice->setText("120");
         f.ComboBox_WallThickness->setCurrentIndex(2);
         f.ComboBox_SolutionThickness->setCurrentIndex(1);
         f.ComboBox_Masonrymesh->setCurrentIndex(0);
         f.Edit_b->setText("10,5");
         f.Edit_a->setText("9");
         f.Edit_h->setText("2.8");
     },
     [](calc::CalcInput& in, bool) {
         in.Edit_BrickWidth = "300";
         in.Edit_BrickWeight = "38";
         in.Edit_BrickPrice = "120";
         in.ComboBox_WallThickness = "1,5";
         in.ComboBox_SolutionThickness = "5";
         // The mesh goes to the engine as the item's number, the two thicknesses above as the
         // item's text.
         in.ComboBox_Masonrymesh = 0;
         in.Edit_b = "10,5";
         in.Edit_a = "9";
         in.Edit_h = "2.8";
     }},
    {"own block sizes",
     [](TFormCalc& f) {
         f.ComboBox_Brick->setCurrentIndex(0);
         f.Edit_BrickLong->setText("600");
         f.Edit_BrickWidth->setText("200");
         f.Edit_BrickHeight->setText("300");
         f.Edit_BrickWeight->setText("22,4");
     },
     [](calc::CalcInput& in, bool) {
         in.Edit_BrickLong = "600";
         in.Edit_BrickWidth = "200";
         in.Edit_BrickHeight = "300";
         in.Edit_BrickWeight = "22,4";
     }},
    // Enter leaves the focus in the count field, so it is read as typed;
    // clicking the button first moves the focus and the count is clamped.
    {"count beyond the maximum",
     [](TFormCalc& f) {
         f.Edit_WindowWidth->setText("1");
         f.Edit_WindowHeight->setText("1");
         // The focus has to be here for both ways of starting: Enter then keeps it, and the click
         // takes it away, which brings 12345 down to 9999.
         f.CSpinEdit_WindowCount->Editor()->setFocus();
         f.CSpinEdit_WindowCount->Editor()->setText("12345");
     },
     [](calc::CalcInput& in, bool byEnter) {
         in.CSpinEdit_WindowCount = byEnter ? 12345 : 9999;
         in.Edit_WindowWidth = "1";
         in.Edit_WindowHeight = "1";
     }},
};

} // namespace

void FormCalcTest::calculation_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("byEnter");
    for (int i = 0; i < static_cast<int>(std::size(Scenarios)); ++i) {
        QTest::addRow("%s, button", Scenarios[i].name) << i << false;
        QTest::addRow("%s, Enter", Scenarios[i].name) << i << true;
    }
}

void FormCalcTest::calculation()
{
    QFETCH(int, scenario);
    QFETCH(bool, byEnter);
    const Scenario& s = Scenarios[scenario];
    s.act(*form);
    calc::CalcInput expected;
    s.expect(expected, byEnter);

    if (byEnter) {
        // With no focus in the form there is nothing to send the key to. A focus set by the
        // scenario is left alone, since moving it would clamp the count.
        if (!QApplication::focusWidget() || !form->isAncestorOf(QApplication::focusWidget()))
            form->Edit_b->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    }
    QCOMPARE(PaneLines(), EngineLines(expected));
    QVERIFY(!PaneLines().isEmpty());
    // EngineLines drops the fault text here, so a run that failed on both sides would pass the
    // comparison; the box it brings up is caught by this.
    QVERIFY(boxes.isEmpty());
}

void FormCalcTest::secondRunLeavesOneReport()
{
    QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    // Had the second run added to the pane, the list would be twice as long.
    QCOMPARE(PaneLines(), EngineLines(calc::CalcInput{}));
}

void FormCalcTest::faultKeepsLinesAndShowsBox()
{
    Type(form->Edit_BrickLong, QStringLiteral("0"));
    calc::CalcInput faulty;
    faulty.Edit_BrickLong = "0";
    QString fault;
    const QStringList partial = EngineLines(faulty, &fault);
    // Without a fault the rest would compare two full reports and prove nothing about a broken
    // one.
    QVERIFY2(!fault.isEmpty(), "a zero block length must end the calculation");

    QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    QCOMPARE(PaneLines(), partial);
    // Comes before the indexing: a failed compare ends the test, so boxes[0] is read only if it
    // exists.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ExceptionDisplay::ApplicationTitle());
    QCOMPARE(boxes[0].text, ExceptionDisplay::BoxText(fault));

    // The window works on: a good block gives the whole report.
    Type(form->Edit_BrickLong, QStringLiteral("625"));
    QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    QCOMPARE(PaneLines(), EngineLines(calc::CalcInput{}));
    // Still the one box of the first run; the good run added none.
    QCOMPARE(boxes.size(), 1);
}

void FormCalcTest::enterKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("calculates");
    QTest::newRow("edit") << "Edit_b" << true;
    QTest::newRow("count field") << "CSpinEdit_FrontCount" << true;
    QTest::newRow("check box") << "CheckBox_S" << true;
    QTest::newRow("list") << "ComboBox_Masonrymesh" << true;
    // With the button focused as well as default, Enter still has to give one click, not two.
    QTest::newRow("default button") << "ButtonCalc" << true;
    // The pane keeps Enter to itself, so neither a click nor a report follows.
    QTest::newRow("result pane") << "RichEdit" << false;
}

void FormCalcTest::enterKey()
{
    QFETCH(QString, focus);
    QFETCH(bool, calculates);
    Find(focus)->setFocus(Qt::TabFocusReason);
    // Made before the key is sent, so it counts the clicks that Enter causes.
    QSignalSpy clicks(form->ButtonCalc, &QPushButton::clicked);
    // Sent to the widget that holds the focus, which for a count field can be its inner editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(clicks.size(), calculates ? 1 : 0);
    QCOMPARE(PaneLines().isEmpty(), !calculates);
}

int main(int argc, char** argv)
{
    // The application has to exist before the test builds its first form. The number of failed
    // tests that qExec returns becomes the exit code.
    CalcApplication application(argc, argv);
    FormCalcTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcTest.moc"
