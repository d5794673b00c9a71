#pragma once

#include "DrawingPages.h"

#include "calc/PlanDrawing.h"

#include <QByteArray>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QPainter;

// A drawing printed at a stated scale: split over as many pages as it needs
// (DrawingPages), each page headed with the group's name, the scale and its
// number, painted with QPainter on any paged device (a PDF, a printer).
namespace DrawingSheets {

// The scales offered, as their denominators, and the one chosen at first.
inline constexpr std::array<int, 3> Scales = {20, 50, 100};
inline constexpr int DefaultScale = 50;

// The document's name: the print job's and a PDF's title.
inline constexpr const char* DocumentName = "Чертеж";

// "Масштаб 1:50".
QString ScaleText(int scale);
// The heading of a page: the group's name, the scale, "Лист 2 из 6".
QString PageHeading(const QString& groupName, int scale, int page, int pages);

// Paper millimetres above a page's part of the drawing that its heading
// takes.
inline constexpr double HeadingBand = 8;

// Paints one part of the drawing under its heading, the heading's top left
// at the painter's origin, pixelsPerMm device pixels to a paper millimetre.
void PaintPage(QPainter& painter, const calc::Drawing& drawing, const DrawingPage& part, int scale,
               double pixelsPerMm, const QString& heading);

// Paints every page on the device, which is set up (paper, margins) and
// not yet painted on. Returns the number of pages.
int PaintPages(QPagedPaintDevice& device, const calc::Drawing& drawing, int scale);

// The pages as a PDF on A4 paper; empty when it could not be written.
QByteArray Pdf(const calc::Drawing& drawing, int scale);

} // namespace DrawingSheets
