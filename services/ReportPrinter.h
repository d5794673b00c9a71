#pragma once

#include "PrintError.h"
#include "ReportPrinting.h"

class QString;
class QTextDocument;

namespace services {

// Prints the document on the system's default printer with its default
// settings, without a dialog, as a job named "Расчет", laid out over the
// printer's whole printable area. Returns once the print server has accepted
// the whole job. Throws PrintError when it cannot, among others when the
// server refuses the job or cannot be reached; nothing is printed then.
void PrintReport(const QTextDocument& document);
// The same, as a job of the given name.
void PrintDocument(const QTextDocument& document, const QString& jobName);
// Pages painted on the default printer's paper, as a job of the given name.
void PrintPages(const ReportPrinting::PagePainter& paint, const QString& jobName);

}  // namespace services
