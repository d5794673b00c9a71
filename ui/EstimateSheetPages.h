#pragma once

#include "calc/EstimateSheet.h"

#include <QByteArray>
#include <QString>

#include <array>

class QPagedPaintDevice;

// The estimate's document (the смета) laid out on paged paper with QPainter,
// the same on a PDF and on a printer: the title page, the sections' lines
// under their headings (a long line wrapped, a wrapped line and a heading
// kept on one page with what follows), then each group's drawing at the
// largest of DrawingScales at which its width fits the page, over as many
// pages as its height needs, the scale in each page's heading; every page
// ends with the estimate's name and its number of all ("стр. 2 из 9").
namespace EstimateSheetPages {

// The document's name: the print job's and a PDF's title.
inline constexpr const char* DocumentName = "Смета";

// The scales a drawing is printed at, as their denominators.
inline constexpr std::array<int, 5> DrawingScales = {50, 100, 200, 500, 1000};

// "NAME — стр. 2 из 9".
QString Footer(const QString& name, int page, int pages);

// Paints every page on the device, which is set up (paper, margins) and not
// yet painted on. Returns the number of pages.
int PaintPages(QPagedPaintDevice& device, const calc::EstimateSheet& sheet);

// The pages as a PDF on A4 paper; empty when it could not be written.
QByteArray Pdf(const calc::EstimateSheet& sheet);

// Writes the PDF to path whole or not at all; throws services::SaveError,
// naming the file and the reason, when it cannot.
void SavePdf(const calc::EstimateSheet& sheet, const QString& path);

} // namespace EstimateSheetPages
