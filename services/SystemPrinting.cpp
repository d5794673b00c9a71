/*
 * Forwards print jobs to the namespace's free functions and builds the PDF in memory.
 */
#include "SystemPrinting.h"

#include <QBuffer>

#include "ReportPages.h"
#include "ReportPrinter.h"

namespace services {

void SystemPrinting::PrintDocument(const QTextDocument& document, const QString& jobName)
{
    // Qualified because the bare name would find this member and recurse.
    services::PrintDocument(document, jobName);
}

QByteArray SystemPrinting::ReportPdf(const QTextDocument& document)
{
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    // A failed write drops any bytes already in the buffer.
    if (!WriteReportPdf(document, out, DefaultPrintoutPaper()))
        return {};
    return pdf;
}

void SystemPrinting::PrintPages(const PagePainter& paint, const QString& jobName)
{
    services::PrintPages(paint, jobName);
}

}  // namespace services
