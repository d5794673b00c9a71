#pragma once

#include <span>
#include <vector>

// The parts of a drawing that go on one printed page each at a scale of
// 1:scale: the drawing is cut into columns and rows of the page's drawing
// area, numbered row by row from the top left. All in millimetres: the
// drawing's of the building, the area's of the paper. A drawing with no
// extent still takes one page.
struct DrawingPage {
    double x = 0, y = 0;           // the part's top left corner on the drawing
    double width = 0, height = 0;  // the part's extent on the drawing
};

std::vector<DrawingPage> SplitDrawing(double drawingWidth, double drawingHeight, int scale, double areaWidth,
                                      double areaHeight);

// The largest of the scales (denominators, largest scale first) at which the
// drawing's width fits the area's, so that its pages only run downwards; the
// last scale when none fits.
int FittingScale(double drawingWidth, double areaWidth, std::span<const int> scales);
