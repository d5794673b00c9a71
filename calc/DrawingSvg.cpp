// The drawing written as SVG (declared in PlanDrawing.h): one group per
// mark holding its boxes, lines and texts, in the marks' order, so that
// the pieces lie under the openings, the lines and the texts.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "PlanDrawing.h"

namespace calc {

namespace {

// The class each mark's group has, in the marks' order.
constexpr std::array<std::string_view, 10> MarkClasses = {
    "whole-block", "cut-piece", "u-block", "levelling-bed", "mesh-joint",
    "opening",     "lintel",    "wall-outline", "dimension", "label",
};

constexpr double StrokeWidth = 4;       // mm of the building: 0.08 mm at 1:50
constexpr double MeshStrokeWidth = 20;  // the mesh's joint, to be seen

// A coordinate to a tenth of a millimetre, written the same on every
// platform ("12.5", "300", "-7.2").
std::string SvgNumber(double value) {
    const auto tenths = static_cast<std::int64_t>(std::llround(value * 10));
    const std::int64_t whole = tenths / 10, tenth = tenths % 10;
    std::string text = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (tenth != 0) text += "." + std::to_string(tenth < 0 ? -tenth : tenth);
    return text;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, const std::string& value) {
    return " " + std::string(name) + "=\"" + value + "\"";
}

std::string GroupStart(const DrawingMarkStyle& style) {
    const double width = style.mark == DrawingMark::MeshJoint ? MeshStrokeWidth : StrokeWidth;
    return "<g" + Attribute("class", std::string(MarkClasses[static_cast<std::size_t>(style.mark)])) +
           Attribute("fill", style.fill.empty() ? "none" : std::string(style.fill)) +
           Attribute("stroke", std::string(style.stroke)) + Attribute("stroke-width", SvgNumber(width)) + ">\n";
}

void WriteMark(std::string& svg, const Drawing& drawing, const DrawingMarkStyle& style) {
    std::string body;
    for (const DrawingBox& box : drawing.boxes)
        if (box.mark == style.mark)
            body += "<rect" + Attribute("x", SvgNumber(box.x)) + Attribute("y", SvgNumber(box.y)) +
                    Attribute("width", SvgNumber(box.width)) + Attribute("height", SvgNumber(box.height)) + "/>\n";
    for (const DrawingLine& line : drawing.lines)
        if (line.mark == style.mark)
            body += "<line" + Attribute("x1", SvgNumber(line.x1)) + Attribute("y1", SvgNumber(line.y1)) +
                    Attribute("x2", SvgNumber(line.x2)) + Attribute("y2", SvgNumber(line.y2)) + "/>\n";
    for (const DrawingText& text : drawing.texts)
        if (text.mark == style.mark)
            body += "<text" + Attribute("x", SvgNumber(text.x)) + Attribute("y", SvgNumber(text.y)) +
                    Attribute("font-size", SvgNumber(text.height)) + Attribute("fill", std::string(style.stroke)) +
                    " stroke=\"none\">" + Escaped(text.text) + "</text>\n";
    if (!body.empty()) svg += GroupStart(style) + body + "</g>\n";
}

}  // namespace

std::string DrawingSvg(const Drawing& drawing) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
           Attribute("width", SvgNumber(drawing.width / DrawingSvgScale) + "mm") +
           Attribute("height", SvgNumber(drawing.height / DrawingSvgScale) + "mm") +
           Attribute("viewBox", "0 0 " + SvgNumber(drawing.width) + " " + SvgNumber(drawing.height)) +
           " font-family=\"sans-serif\">\n";
    svg += "<title>" + Escaped(drawing.title) + "</title>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const DrawingMarkStyle& style : DrawingMarkStyles()) WriteMark(svg, drawing, style);
    return svg + "</svg>\n";
}

}  // namespace calc
