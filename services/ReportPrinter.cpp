#include "ReportPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "PrintMessages.h"
#include "ReportPrinting.h"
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
    PrintDocument(document, QString::fromUtf8(ReportDocumentName));
}

void PrintDocument(const QTextDocument& document, const QString& jobName)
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
    SubmitReport(document, jobName, defaultPrinter, printer);
}

}  // namespace services
