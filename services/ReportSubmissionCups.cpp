#include "ReportSubmission.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "PrintError.h"
#include "PrintMessages.h"
#include "PrintQueueJob.h"
#include "ReportPages.h"

namespace services {

namespace {

// Where the job is spooled: TMPDIR exactly as given, or /tmp when it is unset
// or empty. A TMPDIR that cannot be written is not replaced by another
// folder: the spool file then fails, and the print with it.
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

// The pages painted as a PDF on the printer's paper, before the job is
// created, as the report's are.
void SpoolPages(const ReportPrinting::PagePainter& paint, const QString& title, const QPrinter& printer,
                QTemporaryFile& spool)
{
    if (!spool.open())
        throw PrintError(InvalidPrinterMessage);
    {
        const PrintoutPaper paper = PrinterPaper(printer);
        QPdfWriter writer(&spool);
        writer.setTitle(title);
        writer.setPageLayout(paper.layout);
        writer.setResolution(paper.resolution);
        paint(writer);
    }
    if (!spool.isOpen() && !spool.open())
        throw PrintError(InvalidPrinterMessage);
    spool.flush();
    spool.seek(0);
}

}  // namespace

void SubmitPages(const ReportPrinting::PagePainter& paint, const QString& jobName,
                 const QPrinterInfo& defaultPrinter, QPrinter& printer)
{
    QTemporaryFile spool(SpoolFileTemplate());
    SpoolPages(paint, jobName, printer, spool);
    const QByteArray paper = printer.pageLayout().pageSize().key().toUtf8();
    PrintQueueJob job(defaultPrinter.printerName(), jobName, {{"media", paper}});
    job.SendPdf(spool);
}

void SubmitReport(const QTextDocument& document, const QString& jobName,
                  const QPrinterInfo& defaultPrinter, QPrinter& printer)
{
    QTemporaryFile spool(SpoolFileTemplate());
    SpoolDocument(document, printer, spool);
    // The paper the document was laid out for, not the server's default.
    const QByteArray paper = printer.pageLayout().pageSize().key().toUtf8();
    PrintQueueJob job(defaultPrinter.printerName(), jobName, {{"media", paper}});
    job.SendPdf(spool);
}

}  // namespace services
