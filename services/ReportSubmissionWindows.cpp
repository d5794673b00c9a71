#include "ReportSubmission.h"

#include <string>

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <windows.h>

#include "PrintError.h"
#include "ReportPages.h"

namespace services {

namespace {

// The system's text for its last error; the spooler does not always set one.
std::string LastSpoolerError()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        return "the spooler did not take the job";
    return qt_error_string(int(code)).toStdString();
}

}  // namespace

void SubmitReport(const QTextDocument& document, const QPrinterInfo&, QPrinter& printer)
{
    printer.setDocName(QString::fromUtf8(ReportDocumentName));
    // The printable area is the text area, as in the PDF of other systems.
    printer.setPageLayout(PrinterPaper(printer).layout);

    // Opening the painter starts the document on the spooler.
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintingFailed(LastSpoolerError());
    const bool allPages = PaintReportPages(document, printer, printer.resolution(), painter,
                                           [] { QCoreApplication::processEvents(); });
    if (!allPages) {
        const std::string reason = LastSpoolerError();
        // A job broken off between pages is deleted, not printed in part.
        printer.abort();
        painter.end();
        throw PrintingFailed(reason);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PrintingFailed(LastSpoolerError());
}

}  // namespace services
