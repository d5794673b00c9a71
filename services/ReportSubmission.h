#pragma once

#include "ReportPrinting.h"

class QPrinter;
class QPrinterInfo;
class QString;
class QTextDocument;

namespace services {

// Hands the report, laid out for `printer` (the default printer with its
// default settings), to the system's printing as one job named `jobName`, and
// returns once the system has taken the whole job. Throws PrintError with the
// system's reason when it refuses or loses the job; nothing is printed then.
// The print server's library on Linux and other Unix systems, the spooler on
// Windows.
void SubmitReport(const QTextDocument& document, const QString& jobName,
                  const QPrinterInfo& defaultPrinter, QPrinter& printer);

// The same for pages painted on the printer's paper.
void SubmitPages(const ReportPrinting::PagePainter& paint, const QString& jobName,
                 const QPrinterInfo& defaultPrinter, QPrinter& printer);

}  // namespace services
