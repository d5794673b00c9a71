// The calculator's entry point: the application, its one window and the
// message loop. Whatever happens, the program ends with exit code 0.
// `blockcalc FILE` opens the estimate file once the window shows;
// `blockcalc --pdf FILE OUT.pdf` writes the estimate's document and shows
// no window (PdfCommand), and `blockcalc --link FILE` prints its share link
// (LinkCommand), each with a status of its own.

#include "app/ApplicationIdentity.h"
#include "app/LinkCommand.h"
#include "app/PdfCommand.h"
#include "calc/ArithmeticMode.h"
#include "ui/CalcApplication.h"
#include "ui/EstimateFileActions.h"
#include "ui/ExceptionDisplay.h"
#include "ui/TFormCalc.h"

#include <QStringList>

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    calc::SetArithmeticMode();
    if (PdfCommand::Requested(argc, argv))
        return PdfCommand::Run(argc, argv);
    if (LinkCommand::Requested(argc, argv))
        return LinkCommand::Run(argc, argv);
    // Declared outside the try block so that a start-up error can still be
    // shown while the application object exists.
    std::unique_ptr<CalcApplication> application;
    try {
        application = std::make_unique<CalcApplication>(argc, argv);
        SetApplicationIdentity();
        TFormCalc window;
        window.show();
        SetApplicationIcon();
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1)
            window.EstimateFiles->Open(arguments.at(1));
        application->exec();
    } catch (...) {
        ExceptionDisplay::Show(std::current_exception());
    }
    return 0;
}
