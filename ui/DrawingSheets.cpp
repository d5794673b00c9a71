#include "DrawingSheets.h"

#include "DrawingPages.h"
#include "DrawingPainting.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace DrawingSheets {

namespace {

constexpr double HeadingLetters = 3.5;
// The lines' width on paper, millimetres.
constexpr double PrintedStroke = 0.2;

} // namespace

void PaintPage(QPainter& painter, const calc::Drawing& drawing, const DrawingPage& part, int scale,
               double pixelsPerMm, const QString& heading)
{
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(HeadingLetters * pixelsPerMm));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, HeadingLetters * pixelsPerMm), heading);
    painter.translate(0, HeadingBand * pixelsPerMm);
    painter.setClipRect(QRectF(0, 0, part.width / scale * pixelsPerMm, part.height / scale * pixelsPerMm));
    painter.scale(pixelsPerMm / scale, pixelsPerMm / scale);
    painter.translate(-part.x, -part.y);
    PaintDrawing(painter, drawing, PrintedStroke * scale);
    painter.restore();
}

QString ScaleText(int scale) { return QStringLiteral("Масштаб 1:%1").arg(scale); }

QString PageHeading(const QString& groupName, int scale, int page, int pages)
{
    return QStringLiteral("%1 — %2 — Лист %3 из %4").arg(groupName, ScaleText(scale)).arg(page).arg(pages);
}

int PaintPages(QPagedPaintDevice& device, const calc::Drawing& drawing, int scale)
{
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const std::vector<DrawingPage> parts =
        SplitDrawing(drawing.width, drawing.height, scale, area.width(), area.height() - HeadingBand);
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    const QString name = QString::fromStdString(drawing.title);
    QPainter painter(&device);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            device.newPage();
        const int number = static_cast<int>(i + 1);
        PaintPage(painter, drawing, parts[i], scale, pixelsPerMm,
                  PageHeading(name, scale, number, static_cast<int>(parts.size())));
    }
    return static_cast<int>(parts.size());
}

QByteArray Pdf(const calc::Drawing& drawing, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromUtf8(DocumentName));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        PaintPages(writer, drawing, scale);
    }
    return bytes;
}

} // namespace DrawingSheets
