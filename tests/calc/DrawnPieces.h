/*
 * Brings a drawing and the plan behind it to the same form, so that a test can compare the two
 * lists directly. The drawing's side drops the legend's swatches, keeps the boxes whose marks
 * stand for pieces and measures x from the leftmost of them. The plan's side walks walls, courses
 * and pieces and derives the mark each piece should carry. Both sides sort, so drawing order
 * doesn't matter, yet a piece left out or drawn twice still shows.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "calc/PlanDrawing.h"

// The pieces a drawing's boxes show and those of a plan's face layer, each
// as (x from the elevations' left edge, length, height, mark), sorted, for
// tests to compare.
using DrawnPiece = std::tuple<double, double, double, calc::DrawingMark>;

inline bool ShowsAPiece(calc::DrawingMark mark) {
    return mark == calc::DrawingMark::WholeBlock || mark == calc::DrawingMark::CutPiece ||
           mark == calc::DrawingMark::UBlock;
}

// The boxes above the legend (its swatches are boxes of the marks too).
inline std::vector<calc::DrawingBox> BoxesAboveTheLegend(const calc::Drawing& drawing) {
    // Without a legend title the limit stays at the drawing's full height. y grows downwards: with
    // the title at 500, a box at 480 is kept and one at 510 is not.
    double legendTop = drawing.height;
    for (const calc::DrawingText& text : drawing.texts)
        if (text.text == calc::DrawingLegendTitle) legendTop = std::min(legendTop, text.y);
    std::vector<calc::DrawingBox> boxes;
    for (const calc::DrawingBox& box : drawing.boxes)
        if (box.y < legendTop) boxes.push_back(box);
    return boxes;
}

inline std::vector<DrawnPiece> PiecesDrawn(const calc::Drawing& drawing) {
    const std::vector<calc::DrawingBox> boxes = BoxesAboveTheLegend(drawing);
    std::vector<DrawnPiece> pieces;
    // Only piece boxes move this edge; pieces at 40 and 665 come out at 0 and 625.
    double left = drawing.width;
    for (const calc::DrawingBox& box : boxes)
        if (ShowsAPiece(box.mark)) left = std::min(left, box.x);
    for (const calc::DrawingBox& box : boxes)
        if (ShowsAPiece(box.mark)) pieces.emplace_back(box.x - left, box.width, box.height, box.mark);
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

inline std::vector<DrawnPiece> PiecesPlanned(const calc::MasonryPlan& plan) {
    using calc::DrawingMark;
    std::vector<DrawnPiece> pieces;
    for (const calc::PlanWall& wall : plan.walls)
        for (const calc::PlanCourse& course : wall.courses)
            for (const calc::PlanPiece& piece : course.pieces) {
                // The course's kind is asked first, so a cut piece in a ring beam counts as
                // UBlock, not CutPiece.
                const DrawingMark mark = course.kind == calc::CourseKind::RingBeam ? DrawingMark::UBlock
                                         : piece.cut                            ? DrawingMark::CutPiece
                                                                                : DrawingMark::WholeBlock;
                pieces.emplace_back(double(piece.x), double(piece.length), double(course.height), mark);
            }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}
