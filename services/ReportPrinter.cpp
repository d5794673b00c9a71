#include "ReportPrinter.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "PrintQueueJob.h"
#include "ReportPages.h"

namespace services {

namespace {

const char NoDefaultPrinterMessage[] = "There is no default printer currently selected";
const char InvalidPrinterMessage[] = "Printer selected is not valid";
const char PrintingInProgressMessage[] = "Printing in progress";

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

// Where the job is spooled: the folder for temporary files, TMPDIR, else /tmp,
// taken as it is given, so that an unusable TMPDIR is reported rather than
// the file landing in some other folder.
QString SpoolFileTemplate()
{
    QString folder = qEnvironmentVariable("TMPDIR");
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp");
    return folder + "/blockcalc-print-XXXXXX.pdf";
}

// Writes the job's whole document before the job is created, so the server
// gets either the whole job or none; leaves the file ready to be read. A spool
// file that cannot be written means the printer cannot be opened.
void SpoolDocument(const QTextDocument& document, const QPrinter& printer, QTemporaryFile& spool)
{
    if (!spool.open())
        throw PrintError(InvalidPrinterMessage);
    if (!WriteReportPdf(document, spool, PrinterPaper(printer), [] { QCoreApplication::processEvents(); }))
        throw PrintError(InvalidPrinterMessage);
    // The writer may have closed the file when it finished.
    if (!spool.isOpen() && !spool.open())
        throw PrintError(InvalidPrinterMessage);
    spool.seek(0);
}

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
    const QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid())
        throw PrintError(InvalidPrinterMessage);

    QTemporaryFile spool(SpoolFileTemplate());
    SpoolDocument(document, printer, spool);
    // The paper the document was laid out for, not the server's default.
    const QByteArray paper = printer.pageLayout().pageSize().key().toUtf8();
    PrintQueueJob job(defaultPrinter.printerName(), jobName, {{"media", paper}});
    job.SendPdf(spool);
}

}  // namespace services
