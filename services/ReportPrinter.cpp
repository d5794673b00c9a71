#include "ReportPrinter.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTextDocument>

#include "PrintQueueJob.h"

namespace services {

namespace {

const QString JobName = QStringLiteral("Расчет");

const char NoDefaultPrinterMessage[] = "There is no default printer currently selected";
const char InvalidPrinterMessage[] = "Printer selected is not valid";
const char PrintingInProgressMessage[] = "Printing in progress";

// The report is laid out as on a screen of this resolution and scaled to the
// printer, so a font given in pixels prints at the size it shows.
constexpr int LayoutDpi = 96;

// Events are handled between pages, so a second request can arrive while a
// job is still being sent; it is refused rather than started inside the first.
bool printing = false;

class PrintingFlag {
public:
    PrintingFlag() { printing = true; }
    ~PrintingFlag() { printing = false; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;
};

// The text area is the printable area itself: margins equal to the printer's
// unprintable edges, nothing added.
QPageLayout PrintableAreaLayout(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return layout;
}

// The job's document: a PDF of the printer's paper, at its resolution, with
// the text area over its printable area.
void SetUpDocument(QPdfWriter& pdf, const QPrinter& printer)
{
    pdf.setTitle(JobName);
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(PrintableAreaLayout(printer));
}

// A device that only tells the layout which resolution to assume.
QImage LayoutResolutionDevice()
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(LayoutDpi / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

struct PrintScale {
    qreal x;
    qreal y;
};

PrintScale ScaleToPage(const QPaintDevice& page)
{
    return {qreal(page.logicalDpiX()) / LayoutDpi, qreal(page.logicalDpiY()) / LayoutDpi};
}

// A copy of the report paginated for the printable area; the document shown
// on the screen keeps its own layout.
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
// would be clipped away on paper but still sent to the printer twice, so the
// lines are chosen from an area a fraction of a pixel smaller than the page.
constexpr qreal PageEdgeTolerance = 0.5;

void PrintPage(const QTextDocument& copy, int pageIndex, PrintScale scale, QPainter& painter)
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

void PrintPages(const QTextDocument& copy, QPagedPaintDevice& pages, PrintScale scale,
                QPainter& painter)
{
    const int pageCount = copy.pageCount();
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        if (pageIndex > 0) {
            QCoreApplication::processEvents();
            pages.newPage();
        }
        PrintPage(copy, pageIndex, scale, painter);
    }
}

// Where the job is spooled: the folder for temporary files, TMPDIR, else /tmp,
// taken as it is given, so that an unusable TMPDIR is reported rather than
// the file landing in some other folder.
QString SpoolFileTemplate()
{
    QString folder = qEnvironmentVariable("TMPDIR");
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp");
    return folder + "/blockcalc-print-XXXXXX.pdf";
}

// Lays the report out anew over the printable area and draws its pages.
void RenderPages(const QTextDocument& document, QPdfWriter& pdf)
{
    const PrintScale scale = ScaleToPage(pdf);
    const QSizeF printableArea = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
    QImage layoutDevice = LayoutResolutionDevice();
    const auto copy = PaginatedCopy(
        document, layoutDevice,
        QSizeF(printableArea.width() / scale.x, printableArea.height() / scale.y));

    QPainter painter;
    if (!painter.begin(&pdf))
        throw PrintError(InvalidPrinterMessage);
    PrintPages(*copy, pdf, scale, painter);
    painter.end();
}

// Writes the job's whole document before the job is created, so the server
// gets either the whole job or none; leaves the file ready to be read. A spool
// file that cannot be written means the printer cannot be opened.
void SpoolDocument(const QTextDocument& document, const QPrinter& printer, QTemporaryFile& spool)
{
    if (!spool.open())
        throw PrintError(InvalidPrinterMessage);
    {
        QPdfWriter pdf(&spool);
        SetUpDocument(pdf, printer);
        RenderPages(document, pdf);
    }
    // The writer may have closed the file when it finished.
    if (!spool.isOpen() && !spool.open())
        throw PrintError(InvalidPrinterMessage);
    spool.seek(0);
}

}  // namespace

void PrintReport(const QTextDocument& document)
{
    if (printing)
        throw PrintError(PrintingInProgressMessage);
    PrintingFlag flag;

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw PrintError(NoDefaultPrinterMessage);
    const QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid())
        throw PrintError(InvalidPrinterMessage);

    QTemporaryFile spool(SpoolFileTemplate());
    SpoolDocument(document, printer, spool);
    // The paper the document was laid out for, not the server's default.
    const QByteArray paper = printer.pageLayout().pageSize().key().toUtf8();
    PrintQueueJob job(defaultPrinter.printerName(), JobName, {{"media", paper}});
    job.SendPdf(spool);
}

}  // namespace services
