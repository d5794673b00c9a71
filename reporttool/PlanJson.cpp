/*
 * Writes masonry plans through a JsonWriter as nested objects, from the plan down through walls to
 * courses, pieces and openings. Small helpers each write one key with its value, so a member is
 * never left without one. Lengths and positions are held in whole millimetres and become metres as
 * text, with no floating-point step that could round them. Each function writes one complete value
 * or member and leaves the enclosing object open for its caller.
 */
#include "PlanJson.h"

#include <string>

#include "ReportJson.h"

namespace reporttool {

namespace {

void Metres(JsonWriter& json, std::string_view key, std::int64_t millimetres) {
    json.Key(key);
    json.Number(MetresText(millimetres));
}

void Whole(JsonWriter& json, std::string_view key, std::int64_t n) {
    json.Key(key);
    json.Number(std::to_string(n));
}

// The bare words true and false go through Number because it writes its text unquoted, while
// String would make them JSON strings.
void Flag(JsonWriter& json, std::string_view key, bool value) {
    json.Key(key);
    json.Number(value ? "true" : "false");
}

void Text(JsonWriter& json, std::string_view key, std::string_view text) {
    json.Key(key);
    json.String(text);
}

// Blocks leaves the switch for the shared return, so a value outside the listed kinds is named
// "blocks" too.
std::string_view KindName(calc::CourseKind kind) {
    switch (kind) {
        case calc::CourseKind::CutInHeight:
            return "cut_in_height";
        case calc::CourseKind::RingBeam:
            return "ring_beam";
        case calc::CourseKind::Blocks:
            break;
    }
    return "blocks";
}

void WriteCourse(JsonWriter& json, const calc::PlanCourse& course) {
    json.BeginObject();
    Whole(json, "index", course.index);
    Metres(json, "bottom_m", course.bottom);
    Metres(json, "height_m", course.height);
    Text(json, "bed", course.bed == calc::CourseBed::Levelling ? "levelling" : "joint");
    Text(json, "kind", KindName(course.kind));
    Flag(json, "mesh", course.mesh);
    json.Array("pieces", course.pieces, [&json](const calc::PlanPiece& piece) {
        json.BeginObject();
        Metres(json, "x_m", piece.x);
        Metres(json, "length_m", piece.length);
        Flag(json, "cut", piece.cut);
        json.EndObject();
    });
    json.EndObject();
}

void WriteOpening(JsonWriter& json, const calc::PlanOpening& opening) {
    json.BeginObject();
    Text(json, "kind", opening.kind == calc::OpeningKind::Window ? "window" : "door");
    Metres(json, "x_m", opening.x);
    Metres(json, "bottom_m", opening.bottom);
    Metres(json, "width_m", opening.width);
    Metres(json, "height_m", opening.height);
    Metres(json, "lintel_x_m", opening.lintelX);
    Metres(json, "lintel_length_m", opening.lintelLength);
    Whole(json, "lintel_course", opening.lintelCourse);
    json.EndObject();
}

void WriteWall(JsonWriter& json, const calc::PlanWall& wall) {
    json.BeginObject();
    Text(json, "name", wall.name);
    Metres(json, "length_m", wall.length);
    Flag(json, "gable", wall.gable);
    Metres(json, "base_m", wall.base);
    json.Array("courses", wall.courses, [&json](const calc::PlanCourse& course) { WriteCourse(json, course); });
    json.Array("openings", wall.openings, [&json](const calc::PlanOpening& opening) { WriteOpening(json, opening); });
    json.EndObject();
}

void WriteCutList(JsonWriter& json, const calc::MasonryPlan& plan) {
    json.Array("cut_list", plan.cutList, [&json](const calc::CutGroup& group) {
        json.BeginObject();
        Metres(json, "length_m", group.length);
        Metres(json, "height_m", group.height);
        Whole(json, "count", group.count);
        Whole(json, "from_blocks", group.fromBlocks);
        Whole(json, "from_offcuts", group.fromOffcuts);
        json.EndObject();
    });
}

void WriteStrings(JsonWriter& json, std::string_view key, const std::vector<std::string>& texts) {
    json.Array(key, texts, [&json](const std::string& text) { json.String(text); });
}

}  // namespace

// Splits the magnitude into whole metres and a three-digit fraction, then drops the fraction's
// trailing zeros. 5610 gives "5" and "610", so 5.61; 2000 gives "2" and an empty fraction, so 2
// without a point. The sign is written apart, because -50 has 0 whole metres and would otherwise
// lose it: it becomes -0.05.
std::string MetresText(std::int64_t millimetres) {
    const bool negative = millimetres < 0;
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart and negating
    // it as signed would overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(millimetres)
                                             : static_cast<std::uint64_t>(millimetres);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 1000);
    // Adding 1000 keeps the leading zeros: a remainder of 5 becomes "1005", and without its first
    // digit "005".
    std::string fraction = std::to_string(1000 + magnitude % 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? text : text + "." + fraction;
}

void WritePlan(JsonWriter& json, const calc::MasonryPlan& plan) {
    json.BeginObject();
    // A refused plan holds its refusal alone, and the object is closed before returning so that
    // the braces stay paired.
    if (plan.refusal) {
        Text(json, "refusal", *plan.refusal);
        json.EndObject();
        return;
    }
    Whole(json, "layers", plan.layers);
    Metres(json, "block_length_m", plan.blockLength);
    Metres(json, "block_height_m", plan.blockHeight);
    Metres(json, "joint_m", plan.joint);
    json.Array("walls", plan.walls, [&json](const calc::PlanWall& wall) { WriteWall(json, wall); });
    WriteCutList(json, plan);
    json.Key("figures");
    // Figures and report are both formed from plan.lines, so the named numbers and the printed
    // text agree. The key just written is still waiting for its value, which this object supplies.
    WriteFigureObject(json, plan.lines);
    json.Key("report");
    WriteReportLines(json, plan.lines);
    WriteStrings(json, "cut_list_report", plan.cutListLines);
    WriteStrings(json, "notes", plan.notes);
    json.EndObject();
}

// Shares one closing call between both cases, so exactly one object is written whether the house's
// plan was refused or not.
void WriteHousePlanFigures(JsonWriter& json, const calc::HousePlan& plan) {
    json.BeginObject();
    if (plan.refusal) {
        Text(json, "refusal", *plan.refusal);
    } else {
        json.Key("figures");
        WriteFigureObject(json, plan.totals);
        json.Key("report");
        WriteReportLines(json, plan.totals);
    }
    json.EndObject();
}

}  // namespace reporttool
