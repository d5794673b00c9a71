// The keyboard: Tab through the inputs with the counted sections closed and
// open, and which focused control lets Enter run "Расчитать".

#include "FormCalcWindow.h"

#include "ui/CalcApplication.h"

#include <QPushButton>
#include <QSignalSpy>

// Sends key presses to the window and compares what follows with tables of expected results. Each
// _data method fills the rows for the test of the same name, and Qt Test runs init, the test and
// cleanup for every row, so each case has its own opening and closing of the window. One test
// collects the names of the controls that take the focus in turn; the other counts the clicks that
// Enter causes on ButtonCalc and checks whether the pane has text.
class FormCalcKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabOrder_data();
    void tabOrder();
    void enterKey_data();
    void enterKey();

private:
    FormCalcWindow window;
};

void FormCalcKeyboardTest::init()
{
    // A failure here makes Qt Test skip the test body, so the tests use window.form without
    // checking it.
    QVERIFY(window.Open());
}

void FormCalcKeyboardTest::cleanup()
{
    window.Close();
}

void FormCalcKeyboardTest::tabOrder_data()
{
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QStringList>("order");
    // Edit_b ends the list as well as starting it: Tab must also leave the pane and come round to
    // the first input.
    const QStringList buttonsAndPane{"ButtonCalc", "ButtonPrint", "RichEdit", "Edit_b"};
    const QStringList walls{"Edit_b", "Edit_a", "Edit_h", "CheckBox_S"};
    const QStringList block{"ComboBox_Brick", "Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight",
                            "Edit_BrickWeight", "Edit_BrickPrice", "ComboBox_WallThickness",
                            "ComboBox_SolutionThickness", "ComboBox_Masonrymesh"};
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

void FormCalcKeyboardTest::tabOrder()
{
    QFETCH(QStringList, open);
    QFETCH(QStringList, order);
    for (const QString& count : open)
        window.OpenSection(count);
    window.form->Edit_b->setFocus(Qt::TabFocusReason);
    QStringList visited{FormCalcWindow::FocusName()};
    // The expected length bounds the loop, so a focus that gets stuck ends in a failed comparison,
    // not an endless loop. With closed sections, 20 names take 19 presses.
    while (visited.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FormCalcWindow::FocusName();
    }
    QCOMPARE(visited, order);
}

void FormCalcKeyboardTest::enterKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("calculates");
    QTest::newRow("edit") << "Edit_b" << true;
    QTest::newRow("count field") << "CSpinEdit_FrontCount" << true;
    QTest::newRow("check box") << "CheckBox_S" << true;
    QTest::newRow("list") << "ComboBox_Masonrymesh" << true;
    QTest::newRow("default button") << "ButtonCalc" << true;
    QTest::newRow("result pane") << "RichEdit" << false;
}

void FormCalcKeyboardTest::enterKey()
{
    QFETCH(QString, focus);
    QFETCH(bool, calculates);
    window.Find(focus)->setFocus(Qt::TabFocusReason);
    // Created once the focus has moved, so it counts only clicks that the key press causes.
    QSignalSpy clicks(window.form->ButtonCalc, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(clicks.size(), calculates ? 1 : 0);
    QCOMPARE(window.PaneLines().isEmpty(), !calculates);
}

int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    FormCalcKeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcKeyboardTest.moc"
