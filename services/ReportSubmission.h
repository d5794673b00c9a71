#pragma once

class QPrinter;
class QPrinterInfo;
class QTextDocument;

namespace services {

// Hands the report, laid out for `printer` (the default printer with its
// default settings), to the system's printing as one job named "Расчет", and
// returns once the system has taken the whole job. Throws PrintError with the
// system's reason when it refuses or loses the job; nothing is printed then.
// The print server's library on Linux and other Unix systems, the spooler on
// Windows.
void SubmitReport(const QTextDocument& document, const QPrinterInfo& defaultPrinter,
                  QPrinter& printer);

}  // namespace services
