#include "ReportPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "PrintMessages.h"
#include "ReportSubmission.h"

namespace services {

namespace {

// Events are handled between pages, so a second request can arrive while a
// job is still being sent; it is refused rather than started inside the first.
bool printing = false;

class PrintingFlag {
public:
    PrintingFlag() { printing = true; }
    ~PrintingFlag() { printing = false; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;
};

}  // namespace

void PrintReport(const QTextDocument& document)
{
    if (printing)
        throw PrintError(PrintingInProgressMessage);
    PrintingFlag flag;

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw PrintError(NoDefaultPrinterMessage);
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid())
        throw PrintError(InvalidPrinterMessage);
    SubmitReport(document, defaultPrinter, printer);
}

}  // namespace services
