// The yardstick of the window's start-up (bench/startup-bench.sh): a Qt
// Widgets window with nothing in it, of the calculator window's size
// (ClientWidth x ClientHeight of ui/FormCalcLayout.h), built with the same
// compiler flags as the calculator.

#include <QApplication>
#include <QWidget>

namespace {

constexpr int CalculatorWidth = 828;
constexpr int CalculatorHeight = 567;

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(CalculatorWidth, CalculatorHeight);
    window.show();
    return application.exec();
}
