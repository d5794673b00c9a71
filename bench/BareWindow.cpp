// The yardstick of the window's start-up (bench/startup-bench.sh): a Qt
// Widgets window with nothing in it, of the calculator window's size
// (ClientWidth x ClientHeight of ui/FormCalcLayout.h), built with the same
// compiler flags as the calculator. With --label the window holds one text
// label instead: the least that any window showing text costs, its fonts
// found, measured and drawn.

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace {

constexpr int CalculatorWidth = 828;
constexpr int CalculatorHeight = 567;

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool withLabel = QCoreApplication::arguments().contains(QStringLiteral("--label"));
    const std::unique_ptr<QWidget> window = withLabel
        ? std::make_unique<QLabel>(QStringLiteral("Калькулятор газобетонных блоков"))
        : std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Bare window"));
    window->resize(CalculatorWidth, CalculatorHeight);
    window->show();
    return application.exec();
}
