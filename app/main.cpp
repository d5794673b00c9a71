// The calculator's entry point: the application, its one window and the
// message loop. Whatever happens, the program ends with exit code 0.

#include "app/ApplicationIdentity.h"
#include "calc/ArithmeticMode.h"
#include "ui/CalcApplication.h"
#include "ui/ExceptionDisplay.h"
#include "ui/TFormCalc.h"

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    calc::SetArithmeticMode();
    // Declared outside the try block so that a start-up error can still be
    // shown while the application object exists.
    std::unique_ptr<CalcApplication> application;
    try {
        application = std::make_unique<CalcApplication>(argc, argv);
        SetApplicationIdentity();
        TFormCalc window;
        window.show();
        application->exec();
    } catch (...) {
        ExceptionDisplay::Show(std::current_exception());
    }
    return 0;
}
