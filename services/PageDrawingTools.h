#pragma once

#include <QColor>

#include <windows.h>

#include "SelectedGdiObject.h"

class QBrush;
class QPen;
class QTransform;

namespace services {

// A colour as it shows on white paper: the system's pens and brushes are
// opaque, so a translucent colour is mixed with the paper's white.
COLORREF PaperColour(const QColor& colour);

// The painter's pen for outlines on the page, toPage being the painter's
// whole transform: its colour; its width scaled to device pixels, one
// device pixel for a cosmetic or zero-width pen; its dashes, caps and
// joins. No pen, or an invisible colour, is the system's empty pen.
GdiTool MakePagePen(const QPen& pen, const QTransform& toPage);

// The painter's brush for areas on the page: a solid colour; the line
// patterns as the system's hatches; the dot patterns, gradients and
// textures as a solid fill of their average colour. No brush, or an
// invisible colour, is the system's empty brush.
GdiTool MakePageBrush(const QBrush& brush);

}  // namespace services
