#include "ReportPages.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "ReportPrinting.h"

namespace services {

namespace {

// The report is laid out as on a screen of this resolution and scaled to the
// page, so a font given in pixels prints at the size it shows.
constexpr int LayoutDpi = 96;

// A device that only tells the layout which resolution to assume.
QImage LayoutResolutionDevice()
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(LayoutDpi / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

struct PageScale {
    qreal x;
    qreal y;
};

PageScale ScaleToPage(const QPaintDevice& page)
{
    return {qreal(page.logicalDpiX()) / LayoutDpi, qreal(page.logicalDpiY()) / LayoutDpi};
}

// A copy of the report paginated for the text area; the document shown on
// the screen keeps its own layout.
std::unique_ptr<QTextDocument> PaginatedCopy(const QTextDocument& document,
                                             QPaintDevice& layoutDevice, QSizeF pageSize)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&layoutDevice);
    copy->setDocumentMargin(0);
    copy->setPageSize(pageSize);
    return copy;
}

// The layout draws every line that touches the clip rectangle, even one that
// only touches its edge and so belongs to the neighbouring page. Such a line
// would be clipped away on paper but still drawn twice, so the lines are
// chosen from an area a fraction of a pixel smaller than the page.
constexpr qreal PageEdgeTolerance = 0.5;

void PaintPage(const QTextDocument& copy, int pageIndex, PageScale scale, QPainter& painter)
{
    const QSizeF page = copy.pageSize();
    const QRectF pageArea(QPointF(0, pageIndex * page.height()), page);
    painter.save();
    painter.scale(scale.x, scale.y);
    painter.translate(0, -pageArea.top());
    painter.setClipRect(pageArea);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pageArea.adjusted(0, PageEdgeTolerance, 0, -PageEdgeTolerance);
    copy.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

bool PaintReportPages(const QTextDocument& document, QPaintDevice& device, QSizeF textArea,
                      QPainter& painter, const std::function<bool()>& startNextPage)
{
    const PageScale scale = ScaleToPage(device);
    QImage layoutDevice = LayoutResolutionDevice();
    const auto copy = PaginatedCopy(document, layoutDevice,
                                    QSizeF(textArea.width() / scale.x, textArea.height() / scale.y));
    const int pageCount = copy->pageCount();
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        if (pageIndex > 0 && !startNextPage())
            return false;
        PaintPage(*copy, pageIndex, scale, painter);
    }
    return true;
}

bool PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device, int resolution,
                      QPainter& painter, const std::function<void()>& beforeNewPage)
{
    const QSizeF textArea = device.pageLayout().paintRectPixels(resolution).size();
    return PaintReportPages(document, device, textArea, painter, [&] {
        if (beforeNewPage)
            beforeNewPage();
        return device.newPage();
    });
}

PrintoutPaper PrinterPaper(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return {layout, printer.resolution()};
}

PrintoutPaper DefaultPrintoutPaper()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return PrinterPaper(QPrinter(QPrinter::HighResolution));
    return PrinterPaper(QPrinter(defaultPrinter, QPrinter::HighResolution));
}

bool WriteReportPdf(const QTextDocument& document, QIODevice& out, const PrintoutPaper& paper,
                    const std::function<void()>& beforeNewPage)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(QString::fromUtf8(ReportDocumentName));
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setResolution(paper.resolution);
    pdf.setPageLayout(paper.layout);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const bool allPages = PaintReportPages(document, pdf, pdf.resolution(), painter, beforeNewPage);
    return painter.end() && allPages;
}

}  // namespace services
