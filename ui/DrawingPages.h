#pragma once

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
