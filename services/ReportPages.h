#pragma once

#include <functional>

#include <QPageLayout>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace services {

// The report's name as a document: the print job's name and a PDF's title.
inline constexpr const char* ReportDocumentName = "Расчет";

// The paper of a printout: the default printer's paper and resolution, its
// printable area as the text area, no margins added. Without a default
// printer, the paper and resolution a printer gets by default.
struct PrintoutPaper {
    QPageLayout layout;
    int resolution;
};
PrintoutPaper DefaultPrintoutPaper();

// The report as a PDF of its printed pages on that paper, titled with the
// report's document name, written to out.
void WriteReportPdf(const QTextDocument& document, QIODevice& out, const PrintoutPaper& paper);

// Lays the document out anew over the device's text area and paints it page
// after page: text fills a page, then the next page continues with the first
// character that did not fit. The painter is active on the device;
// beforeNewPage, when set, runs before each page after the first.
void PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device, QPainter& painter,
                      const std::function<void()>& beforeNewPage = {});

}  // namespace services
