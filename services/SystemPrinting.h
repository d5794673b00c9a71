#pragma once

#include "ReportPrinting.h"

namespace services {

// Printing through Qt's print support and the system's print server or
// spooler.
class SystemPrinting final : public ReportPrinting {
public:
    void PrintDocument(const QTextDocument& document, const QString& jobName) override;
    QByteArray ReportPdf(const QTextDocument& document) override;
    void PrintPages(const PagePainter& paint, const QString& jobName) override;
};

}  // namespace services
