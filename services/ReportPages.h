#pragma once

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace services {

// The report's name as a document: the print job's name and a PDF's title.
inline constexpr const char* ReportDocumentName = "Расчет";

// The page layout of a printout: the default printer's paper with its
// printable area as the text area, no margins added. Without a default
// printer, the paper a printer would get by default.
QPageLayout PrintoutPageLayout();

// Lays the document out anew over the device's text area and paints it page
// after page: text fills a page, then the next page continues with the first
// character that did not fit. The painter is active on the device;
// beforeNewPage, when set, runs before each page after the first.
void PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device, QPainter& painter,
                      const std::function<void()>& beforeNewPage = {});

}  // namespace services
