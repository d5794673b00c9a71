// The drawing written as SVG (declared in PlanDrawing.h): one group per
// mark holding its boxes, lines and texts, in the marks' order, so that
// the pieces lie under the openings, the lines and the texts.

#include <array>
#include <charconv>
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
// platform ("12.5", "300", "-7.2"), appended to out.
void AppendNumber(std::string& out, double value) {
    const auto tenths = static_cast<std::int64_t>(std::llround(value * 10));
    const std::int64_t whole = tenths / 10, tenth = tenths % 10;
    if (tenths < 0 && whole == 0) out += '-';
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    out.append(digits, end);
    if (tenth != 0) {
        out += '.';
        out += static_cast<char>('0' + (tenth < 0 ? -tenth : tenth));
    }
}

std::string SvgNumber(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

// name="value" with a space before it, appended to out.
void AppendNumberAttribute(std::string& out, std::string_view name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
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

void WriteBox(std::string& out, const DrawingBox& box) {
    out += "<rect";
    AppendNumberAttribute(out, "x", box.x);
    AppendNumberAttribute(out, "y", box.y);
    AppendNumberAttribute(out, "width", box.width);
    AppendNumberAttribute(out, "height", box.height);
    out += "/>\n";
}

void WriteLine(std::string& out, const DrawingLine& line) {
    out += "<line";
    AppendNumberAttribute(out, "x1", line.x1);
    AppendNumberAttribute(out, "y1", line.y1);
    AppendNumberAttribute(out, "x2", line.x2);
    AppendNumberAttribute(out, "y2", line.y2);
    out += "/>\n";
}

void WriteText(std::string& out, const DrawingText& text, const DrawingMarkStyle& style) {
    out += "<text";
    AppendNumberAttribute(out, "x", text.x);
    AppendNumberAttribute(out, "y", text.y);
    AppendNumberAttribute(out, "font-size", text.height);
    out += Attribute("fill", std::string(style.stroke)) + " stroke=\"none\">" + Escaped(text.text) + "</text>\n";
}

void WriteMark(std::string& svg, const Drawing& drawing, const DrawingMarkStyle& style) {
    const std::size_t start = svg.size();
    svg += GroupStart(style);
    const std::size_t bodyStart = svg.size();
    for (const DrawingBox& box : drawing.boxes)
        if (box.mark == style.mark) WriteBox(svg, box);
    for (const DrawingLine& line : drawing.lines)
        if (line.mark == style.mark) WriteLine(svg, line);
    for (const DrawingText& text : drawing.texts)
        if (text.mark == style.mark) WriteText(svg, text, style);
    if (svg.size() == bodyStart)
        svg.resize(start);  // no shape of the mark: no group
    else
        svg += "</g>\n";
}

}  // namespace

std::string DrawingSvg(const Drawing& drawing) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg.reserve(64 * (drawing.boxes.size() + drawing.lines.size() + drawing.texts.size()) + 1024);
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
