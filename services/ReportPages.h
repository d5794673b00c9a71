#pragma once

#include <functional>

#include <QPageLayout>
#include <QSizeF>

class QIODevice;
class QPaintDevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;

namespace services {

// The paper of a printout: the printer's paper and resolution, its printable
// area as the text area, no margins added.
struct PrintoutPaper {
    QPageLayout layout;
    int resolution;
};
PrintoutPaper PrinterPaper(const QPrinter& printer);

// The paper of the default printer; without one, the paper and resolution a
// printer gets by default.
PrintoutPaper DefaultPrintoutPaper();

// Lays the report out anew over a text area of `textArea` device pixels on
// `device`, whose painter is active, and paints its pages: text fills a page,
// then startNextPage ends that page and starts the next, and the next page
// continues with the first character that did not fit. False when
// startNextPage is.
bool PaintReportPages(const QTextDocument& document, QPaintDevice& device, QSizeF textArea,
                      QPainter& painter, const std::function<bool()>& startNextPage);

// Lays the report out anew over the text area of `device` (a PDF writer or a
// printer, with `resolution` dots per inch), whose painter is active, and
// paints its pages: text fills a page, then the next page continues with the
// first character that did not fit. beforeNewPage, when set, runs before each
// page after the first. False when the device could not start a new page.
bool PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device, int resolution,
                      QPainter& painter, const std::function<void()>& beforeNewPage = {});

// The report's printed pages as a PDF on that paper, titled with the report's
// document name, written to out: the report is laid out anew over the text
// area; text fills a page, then the next page continues with the first
// character that did not fit. beforeNewPage, when set, runs before each page
// after the first. False when the PDF cannot be started.
bool WriteReportPdf(const QTextDocument& document, QIODevice& out, const PrintoutPaper& paper,
                    const std::function<void()>& beforeNewPage = {});

}  // namespace services
