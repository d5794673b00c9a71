/*
 * Lays the whole sheet out into a list of pages, then paints that list, because each footer states
 * the total number of pages. LayOut() appends the title page, the text pages and the drawing pages
 * in that order. Text is measured in device pixels with the target device's font metrics, while
 * drawings are divided in paper millimetres, so paper, margins and resolution must be set before
 * PaintPages() is called. Pdf() takes the same path into a memory buffer, and SavePdf() hands the
 * finished bytes on to be written.
 */
#include "EstimateSheetPages.h"

#include "DrawingPages.h"
#include "DrawingSheets.h"

#include "services/ReportFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <vector>

namespace EstimateSheetPages {

namespace {

// Paper millimetres at the bottom of every page that the footer takes.
constexpr double FooterBand = 8;
// The footer's font size in paper millimetres. It must stay below FooterBand: the 5 mm left over
// are halved to place the baseline.
constexpr double FooterLetters = 3;
constexpr QMarginsF PdfMargins{15, 12, 15, 12};
constexpr int PdfResolution = 300;

// The kinds of text on a page, each in its own size.
enum class TextStyle { Title, Heading, Body };

struct StyleSize {
    double points;
    bool bold;
    double spaceBefore;  // in lines of the style
};

StyleSize SizeOf(TextStyle style)
{
    switch (style) {
    case TextStyle::Title:
        return {16, true, 0.4};
    case TextStyle::Heading:
        return {11.5, true, 0.8};
    case TextStyle::Body:
        // Body leaves the switch for the last return, so the function has a result on every path.
        break;
    }
    return {9.5, false, 0};
}

// Letters drawn one glyph each, without ligatures, so that text taken from
// the PDF spells the words ("fi", not one "ﬁ" glyph).
QFont PlainFont()
{
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// MakeBlock() measures and PaintBlocks() draws with this same font; a difference between them
// would make painted lines miss the width and height they were laid out for.
QFont FontOf(TextStyle style)
{
    QFont font = PlainFont();
    const StyleSize size = SizeOf(style);
    font.setPointSizeF(size.points);
    font.setBold(size.bold);
    return font;
}

// A line of the sheet as it is laid out: its wrapped pieces, one under the
// other, which stay on one page.
struct Block {
    TextStyle style;
    std::vector<QString> pieces;
    double height = 0;  // device pixels, with the space before it
    // Set for headings and read only by AddTextPages(); on the title page it has no effect.
    bool keepWithNext = false;
};

// A page of text blocks, or a part of a drawing.
struct Page {
    std::vector<Block> blocks;
    double top = 0;  // device pixels above the first block
    // Null marks a page of text. Otherwise it points into the sheet's own drawings, so the sheet
    // must outlive the pages, and the fields below apply instead of blocks.
    const calc::Drawing* drawing = nullptr;
    DrawingPage part{};
    int scale = 0;
    QString heading;
};

std::vector<QString> Wrapped(const QString& text, const QFont& font, QPaintDevice& device, double width)
{
    // An empty text still yields one empty piece, so a blank line keeps its height and
    // AddTextPages() can recognise it.
    if (text.isEmpty())
        return {QString()};
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    std::vector<QString> pieces;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's length is read, since it decides how much text
        // the line takes.
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        // A break after a space leaves that space at the end of the piece. Text made of spaces
        // alone is cut to an empty piece and so counts as blank.
        while (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        pieces.push_back(piece);
    }
    layout.endLayout();
    return pieces;
}

Block MakeBlock(TextStyle style, const std::string& text, QPaintDevice& device, double width)
{
    const QFont font = FontOf(style);
    const double spacing = QFontMetricsF(font, &device).lineSpacing();
    Block block{style, Wrapped(QString::fromStdString(text), font, device, width), 0,
                style == TextStyle::Heading};
    // With a line spacing of 50 pixels, a heading wrapped into two pieces takes 50 × (0.8 + 2) =
    // 140. PaintBlocks() must move down by the same sum, or blocks would run past the height
    // counted here.
    block.height = spacing * (SizeOf(style).spaceBefore + static_cast<double>(block.pieces.size()));
    return block;
}

// Each section's heading, kept with the first line under it, then its
// lines.
std::vector<Block> SectionBlocks(const calc::EstimateSheet& sheet, QPaintDevice& device, double width)
{
    std::vector<Block> blocks;
    for (const calc::SheetSection& section : sheet.sections) {
        blocks.push_back(MakeBlock(TextStyle::Heading, section.heading, device, width));
        for (const std::string& line : section.lines)
            blocks.push_back(MakeBlock(TextStyle::Body, line, device, width));
    }
    return blocks;
}

// Fills pages top to bottom: a block that does not fit starts the next
// page, and takes along a heading just above it. A blank line does not
// start a page.
void AddTextPages(std::vector<Page>& pages, std::vector<Block> blocks, double height)
{
    Page page;
    double used = 0;
    for (Block& block : blocks) {
        const bool blank = block.pieces.size() == 1 && block.pieces.front().isEmpty();
        // The second test lets a block taller than a page be placed on an empty one; without it,
        // back() below would be called on an empty list.
        if (used + block.height > height && !page.blocks.empty()) {
            if (blank)
                continue;
            Page next;
            // With a height of 1000, 950 used and a last heading of 70, a line of 60 does not fit:
            // the heading moves too, and the new page starts at 70, then 130. A heading alone on
            // its page stays, as moving it would leave an empty page behind.
            if (page.blocks.back().keepWithNext && page.blocks.size() > 1) {
                next.blocks.push_back(std::move(page.blocks.back()));
                page.blocks.pop_back();
            }
            pages.push_back(std::move(page));
            page = std::move(next);
            used = 0;
            for (const Block& carried : page.blocks)
                used += carried.height;
        }
        used += block.height;
        page.blocks.push_back(std::move(block));
    }
    if (!page.blocks.empty())
        pages.push_back(std::move(page));
}

// The title stands a third of the way down its page.
void AddTitlePage(std::vector<Page>& pages, const calc::EstimateSheet& sheet, QPaintDevice& device, double width,
                  double height)
{
    Page page;
    page.top = height / 3;
    for (std::size_t i = 0; i < sheet.titleLines.size(); ++i)
        page.blocks.push_back(
            MakeBlock(i == 0 ? TextStyle::Title : TextStyle::Heading, sheet.titleLines[i], device, width));
    pages.push_back(std::move(page));
}

void AddDrawingPages(std::vector<Page>& pages, const calc::EstimateSheet& sheet, QSizeF area)
{
    // Taken by reference because each page keeps the drawing's address; a copy would be gone after
    // its turn of the loop.
    for (const calc::Drawing& drawing : sheet.drawings) {
        const int scale = FittingScale(drawing.width, area.width(), DrawingScales);
        // The scale is chosen by width alone, so height is what spreads a drawing over several
        // pages. The heading's band comes off first, as every part carries a heading.
        const double partHeight = area.height() - DrawingSheets::HeadingBand;
        const std::vector<DrawingPage> parts = SplitDrawing(drawing.width, drawing.height, scale, area.width(), partHeight);
        const QString name = QString::fromStdString(drawing.title);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Page page;
            page.drawing = &drawing;
            page.part = parts[i];
            page.scale = scale;
            page.heading =
                DrawingSheets::PageHeading(name, scale, static_cast<int>(i + 1), static_cast<int>(parts.size()));
            pages.push_back(std::move(page));
        }
    }
}

std::vector<Page> LayOut(const calc::EstimateSheet& sheet, QPagedPaintDevice& device)
{
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // The footer's band is taken off here once, for text and drawings alike. With the PDF's
    // margins on A4 the area is 180 by 273 mm, which leaves 265 mm of height.
    const QSizeF drawingArea(area.width(), area.height() - FooterBand);
    // Text is laid out in pixels: at 300 dots per inch a millimetre is about 11.8 pixels, so 180
    // mm become about 2126. Drawings get the area in millimetres and are converted only when
    // painted.
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    const double width = area.width() * pixelsPerMm;
    std::vector<Page> pages;
    AddTitlePage(pages, sheet, device, width, drawingArea.height() * pixelsPerMm);
    AddTextPages(pages, SectionBlocks(sheet, device, width), drawingArea.height() * pixelsPerMm);
    AddDrawingPages(pages, sheet, drawingArea);
    return pages;
}

void PaintBlocks(QPainter& painter, const Page& page)
{
    double y = page.top;
    for (const Block& block : page.blocks) {
        const QFont font = FontOf(block.style);
        const QFontMetricsF metrics(font, painter.device());
        painter.setFont(font);
        y += metrics.lineSpacing() * SizeOf(block.style).spaceBefore;
        for (const QString& piece : block.pieces) {
            // drawText() takes the baseline, so the ascent is added to the top of the line.
            painter.drawText(QPointF(0, y + metrics.ascent()), piece);
            y += metrics.lineSpacing();
        }
    }
}

void PaintFooter(QPainter& painter, const QString& text, double pixelsPerMm, double areaHeight)
{
    QFont font = PlainFont();
    font.setPixelSize(static_cast<int>(FooterLetters * pixelsPerMm));
    painter.setFont(font);
    // The baseline stands (8 − 3) / 2 = 2.5 mm above the bottom of the printable area, inside the
    // band LayOut() kept free.
    painter.drawText(QPointF(0, areaHeight - (FooterBand - FooterLetters) / 2 * pixelsPerMm), text);
}

} // namespace

QString Footer(const QString& name, int page, int pages)
{
    return QStringLiteral("%1 — стр. %2 из %3").arg(name).arg(page).arg(pages);
}

int PaintPages(QPagedPaintDevice& device, const calc::EstimateSheet& sheet)
{
    // Must come before painting: the footer of the first page already needs the count.
    const std::vector<Page> pages = LayOut(sheet, device);
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    const double areaHeight = device.pageLayout().paintRect(QPageLayout::Millimeter).height() * pixelsPerMm;
    const QString name = QString::fromStdString(sheet.name);
    const int count = static_cast<int>(pages.size());
    QPainter painter(&device);
    painter.setPen(Qt::black);
    for (int i = 0; i < count; ++i) {
        // The painter starts on the first page, so a new one is asked for only between pages;
        // asking after each would end the document with an empty page.
        if (i > 0)
            device.newPage();
        const Page& page = pages[static_cast<std::size_t>(i)];
        if (page.drawing)
            DrawingSheets::PaintPage(painter, *page.drawing, page.part, page.scale, pixelsPerMm, page.heading);
        else
            PaintBlocks(painter, page);
        PaintFooter(painter, Footer(name, i + 1, count), pixelsPerMm, areaHeight);
    }
    return count;
}

QByteArray Pdf(const calc::EstimateSheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The inner block destroys the writer, which writes into the buffer, before the bytes are
        // returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromUtf8(DocumentName) + QStringLiteral(" — ") + QString::fromStdString(sheet.name));
        writer.setCreator(QGuiApplication::applicationDisplayName());
        // Resolution and page layout are set before PaintPages(), because LayOut() reads both from
        // the device to measure and divide the content.
        writer.setResolution(PdfResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PdfMargins, QPageLayout::Millimeter));
        PaintPages(writer, sheet);
    }
    return bytes;
}

void SavePdf(const calc::EstimateSheet& sheet, const QString& path)
{
    // The PDF is complete in memory before the path is used, so a failure to produce it, seen as
    // empty bytes, throws without the target file being opened.
    const QByteArray pdf = Pdf(sheet);
    if (pdf.isEmpty())
        throw services::SaveError(
            services::SaveFailureText(path, QStringLiteral("the PDF cannot be written")).toStdString());
    services::SaveFileBytes(pdf, path);
}

} // namespace EstimateSheetPages
