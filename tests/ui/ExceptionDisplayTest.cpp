// The error box: its title, its text and what it leaves behind.

#include "ui/CalcApplication.h"
#include "ui/ExceptionDisplay.h"
#include "calc/MathErrors.h"

#include <QTest>

#include <stdexcept>

// The text and title rules are called directly, while Show and Guard are watched through a
// presenter that records instead of opening a box. The last test goes the whole way, from a throw
// in an event handler to the recorded text.
class ExceptionDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void boxText_data();
    void boxText();
    void title_data();
    void title();
    void shownMessage_data();
    void shownMessage();
    void guardStopsTheError();
    void errorInEventReachesTheBox();

private:
    QStringList titles;
    QStringList texts;
};

void ExceptionDisplayTest::init()
{
    titles.clear();
    texts.clear();
    // Replaced before each row, so titles and texts hold just what that row showed, one entry in
    // each for every box.
    ExceptionDisplay::presenter = [this](const QString& title, const QString& text) {
        titles << title;
        texts << text;
    };
}

// The rows mark out one rule: a full stop is added when the last character's code is above that of
// the full stop, 46. The slash, 47, gets one; the comma, 44, the exclamation mark, 33, and the
// blank, 32, do not, and an empty text stays empty.
void ExceptionDisplayTest::boxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("sentence") << "Floating point division by zero" << "Floating point division by zero.";
    QTest::newRow("Cyrillic") << "Принтер не выбран" << "Принтер не выбран.";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("below the full stop") << "Done!" << "Done!";
    QTest::newRow("comma, below") << "a," << "a,";
    QTest::newRow("slash, above") << "a/" << "a/.";
    QTest::newRow("digit") << "code 5" << "code 5.";
    QTest::newRow("space, below") << "a " << "a ";
}

void ExceptionDisplayTest::boxText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ExceptionDisplay::BoxText(message), text);
}

// The title is the file name up to its first full stop, with the first letter kept and the rest in
// lower case: "BLOCKCALC.EXE" gives "Blockcalc", while "blockcalc" keeps its small b.
void ExceptionDisplayTest::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/blockcalc" << "blockcalc";
    QTest::newRow("capitals") << "/opt/BlockCalc" << "Blockcalc";
    QTest::newRow("extension") << "C:/Apps/BLOCKCALC.EXE" << "Blockcalc";
    QTest::newRow("several stops") << "/opt/My.Calc.bin" << "My";
    QTest::newRow("Cyrillic") << "/opt/Калькулятор" << "Калькулятор";
}

void ExceptionDisplayTest::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ExceptionDisplay::TitleOf(path), title);
}

void ExceptionDisplayTest::shownMessage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("math fault") << 0 << "Floating point division by zero.";
    QTest::newRow("library error") << 1 << "Нет принтера.";
    QTest::newRow("no exception") << 2 << "";
}

void ExceptionDisplayTest::shownMessage()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    const auto throwKind = [kind] {
        if (kind == 0)
            throw calc::EZeroDivide();
        if (kind == 1)
            throw std::runtime_error("Нет принтера");
        // An int carries no message, so the box is still shown, but with an empty text.
        throw 42;
    };
    try {
        throwKind();
    } catch (...) {
        // current_exception() has to be taken inside the handler; after it there would be no
        // exception to show.
        ExceptionDisplay::Show(std::current_exception());
    }
    QCOMPARE(texts, QStringList{text});
    QCOMPARE(titles, QStringList{ExceptionDisplay::ApplicationTitle()});
    // The title comes from the test program's own file name, so renaming the program changes this
    // text.
    QCOMPARE(titles[0], QStringLiteral("exceptiondisplay_tests"));
}

void ExceptionDisplayTest::guardStopsTheError()
{
    bool escaped = false;
    try {
        ExceptionDisplay::Guard([] { throw calc::EInvalidOp(); });
    } catch (...) {
        escaped = true;
    }
    QVERIFY(!escaped);
    QCOMPARE(texts, QStringList{"Invalid floating point operation."});
}

// An error thrown while an event is delivered goes to the box, and the
// event loop goes on.
void ExceptionDisplayTest::errorInEventReachesTheBox()
{
    struct Thrower : QObject {
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::User)
                throw std::runtime_error("Сбой");
            return QObject::event(event);
        }
    } thrower;
    // The queue takes over the event and deletes it, so it has to be created with new.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(texts, QStringList{"Сбой."});
}

int main(int argc, char** argv)
{
    // The last test depends on this class, as the error thrown in an event reaches the box through
    // it.
    CalcApplication application(argc, argv);
    ExceptionDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExceptionDisplayTest.moc"
