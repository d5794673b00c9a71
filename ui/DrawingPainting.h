#pragma once

#include "calc/PlanDrawing.h"

class QPainter;

// Paints the drawing's shapes in the painter's coordinates, which are the
// drawing's millimetres: boxes, then lines, then texts, each in its mark's
// style. strokeWidth is the lines' width in those millimetres; 0 draws them
// one device pixel wide whatever the zoom, as a screen shows them best.
void PaintDrawing(QPainter& painter, const calc::Drawing& drawing, double strokeWidth = 0);
