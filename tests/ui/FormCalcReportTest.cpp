// "Расчитать" and the report pane: whole calculations driven through the
// window compared with the engine's own report, by the button and by Enter,
// a second run, and a fault that ends the report.

#include "FormCalcWindow.h"

#include "calc/Calculation.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "ui/CalcApplication.h"
#include "ui/ExceptionDisplay.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

namespace {

// Drives whole calculations through the window and compares the pane's lines with those the engine
// gives for the same input. A Scenario pairs an action on the form with the same change to a
// default CalcInput; calculation() applies both, starts the run by button or Enter and compares.
// EngineLines supplies the expected lines and, on request, the fault text. Error boxes go to the
// shared boxes list through a presenter set once in initTestCase, and init clears that list and
// opens the window before each row.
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
    // The report lives outside the try block, so lines added before a throw are still returned.
    // Only EMathError is caught; fault stays untouched when nothing is thrown, which lets a caller
    // test it for emptiness.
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
    std::function<void(TFormCalc&)> act;
    // The same change to the engine's input; whether Enter ran the
    // calculation (the focus stayed where it was) or a click on the button.
    std::function<void(calc::CalcInput&, bool byEnter)> expect;
};

} // namespace

class FormCalcReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calculation_data();
    void calculation();
    void secondRunLeavesOneReport();
    void faultKeepsLinesAndShowsBox();

private:
    FormCalcWindow window;
    QList<Box> boxes;
};

void FormCalcReportTest::initTestCase()
{
    // Faults shown by the window land in boxes as title and text, where a test can count and
    // compare them. The lambda holds this, so it writes to the list that init empties.
    ExceptionDisplay::presenter = [this](const QString& title, const QString& text) {
        boxes.append({title, text});
    };
}

void FormCalcReportTest::init()
{
    boxes.clear();
    // A failed check here makes Qt Test skip the row's body, so no test runs on a window that did
    // not open.
    QVERIFY(window.Open());
}

void FormCalcReportTest::cleanup()
{
    window.Close();
}

namespace {

// Each expect names only what differs from a default CalcInput, so the defaults there must match
// the window's start values, as the first scenario checks by changing nothing.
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
         f.CheckBox_S->click();
         f.Edit_S->setText("150");
         f.CSpinEdit_FrontCount->Editor()->setText("2");
         // click() does nothing on a disabled button, and this box is disabled while the gables
         // are closed, so the count has to be set first. The window and door boxes follow the same
         // order.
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
         f.ComboBox_Brick->setCurrentIndex(17);
         // Set after the pick, because choosing a block writes the price field too and would put
         // it back to 0.
         f.Edit_BrickPrice->setText("120");
         f.ComboBox_WallThickness->setCurrentIndex(2);
         f.ComboBox_SolutionThickness->setCurrentIndex(1);
         f.ComboBox_Masonrymesh->setCurrentIndex(0);
         f.Edit_b->setText("10,5");
         f.Edit_a->setText("9");
         f.Edit_h->setText("2.8");
     },
     [](calc::CalcInput& in, bool) {
         // Item 17 is 625*300*250 (D600): length 625 and height 250 equal the defaults, so only
         // width and weight change.
         in.Edit_BrickWidth = "300";
         in.Edit_BrickWeight = "38";
         in.Edit_BrickPrice = "120";
         in.ComboBox_WallThickness = "1,5";
         in.ComboBox_SolutionThickness = "5";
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

void FormCalcReportTest::calculation_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("byEnter");
    // Rows carry an index into Scenarios rather than the scenario itself, since a QFETCH type must
    // be known to Qt's meta-type system. Seven scenarios give fourteen rows.
    for (int i = 0; i < static_cast<int>(std::size(Scenarios)); ++i) {
        QTest::addRow("%s, button", Scenarios[i].name) << i << false;
        QTest::addRow("%s, Enter", Scenarios[i].name) << i << true;
    }
}

void FormCalcReportTest::calculation()
{
    QFETCH(int, scenario);
    QFETCH(bool, byEnter);
    const Scenario& s = Scenarios[scenario];
    s.act(*window.form);
    calc::CalcInput expected;
    s.expect(expected, byEnter);

    if (byEnter) {
        // The key goes to the control that has the focus. Focus set by the scenario is kept, since
        // moving it would clamp the count of 12345; Edit_b takes it only when nothing in the form
        // has it.
        if (!QApplication::focusWidget() || !window.form->isAncestorOf(QApplication::focusWidget()))
            window.form->Edit_b->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseClick(window.form->ButtonCalc, Qt::LeftButton);
    }
    QCOMPARE(window.PaneLines(), EngineLines(expected));
    // Two empty lists would compare equal above, so a run that wrote nothing is caught here.
    QVERIFY(!window.PaneLines().isEmpty());
    // Catches a fault that cut both reports short at the same line, which the comparison above
    // would accept.
    QVERIFY(boxes.isEmpty());
}

void FormCalcReportTest::secondRunLeavesOneReport()
{
    QTest::mouseClick(window.form->ButtonCalc, Qt::LeftButton);
    QTest::mouseClick(window.form->ButtonCalc, Qt::LeftButton);
    QCOMPARE(window.PaneLines(), EngineLines(calc::CalcInput{}));
}

void FormCalcReportTest::faultKeepsLinesAndShowsBox()
{
    FormCalcWindow::Type(window.form->Edit_BrickLong, QStringLiteral("0"));
    calc::CalcInput faulty;
    faulty.Edit_BrickLong = "0";
    QString fault;
    const QStringList partial = EngineLines(faulty, &fault);
    QVERIFY2(!fault.isEmpty(), "a zero block length must end the calculation");

    QTest::mouseClick(window.form->ButtonCalc, Qt::LeftButton);
    QCOMPARE(window.PaneLines(), partial);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ExceptionDisplay::ApplicationTitle());
    QCOMPARE(boxes[0].text, ExceptionDisplay::BoxText(fault));

    // The window works on: a good block gives the whole report.
    FormCalcWindow::Type(window.form->Edit_BrickLong, QStringLiteral("625"));
    QTest::mouseClick(window.form->ButtonCalc, Qt::LeftButton);
    // 625 is the start value, so the expected report is again that of an untouched input.
    QCOMPARE(window.PaneLines(), EngineLines(calc::CalcInput{}));
    QCOMPARE(boxes.size(), 1);
}

int main(int argc, char** argv)
{
    // Widgets need an application object, so it is built before the test that holds the window and
    // destroyed after it.
    CalcApplication application(argc, argv);
    FormCalcReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcReportTest.moc"
