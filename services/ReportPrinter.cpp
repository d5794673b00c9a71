#include "ReportPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <functional>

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

// Hands the default printer, checked, to submit; one job at a time.
void WithDefaultPrinter(const std::function<void(const QPrinterInfo&, QPrinter&)>& submit)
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
    submit(defaultPrinter, printer);
}

void PrintDocument(const QTextDocument& document, const QString& jobName)
{
    WithDefaultPrinter([&](const QPrinterInfo& defaultPrinter, QPrinter& printer) {
        SubmitReport(document, jobName, defaultPrinter, printer);
    });
}

void PrintPages(const ReportPrinting::PagePainter& paint, const QString& jobName)
{
    WithDefaultPrinter([&](const QPrinterInfo& defaultPrinter, QPrinter& printer) {
        SubmitPages(paint, jobName, defaultPrinter, printer);
    });
}

}  // namespace services
