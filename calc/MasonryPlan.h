#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ReportLine.h"

namespace calc {

// The course-by-course masonry plan of one wall group, plain data for the
// answers and the drawings to walk (docs/masonry-plan.md). Every length is
// a whole number of millimetres: positions along a run from the run's
// start (a wall's outer corner, a free end, a gable's left foot), heights
// from the levelling bed's top (a gable's from its base).

// A block or a piece of one, as laid in one layer of a course.
struct PlanPiece {
    std::int64_t x = 0;
    std::int64_t length = 0;
    bool cut = false;  // shorter than the block, or cut in height

    bool operator==(const PlanPiece&) const = default;
};

// What a course lies on: the first on the cement-sand levelling bed, the
// rest on the group's joint.
enum class CourseBed { Levelling, Joint };

// A course of whole-height blocks, the course cut in height to the wall's
// height, or the ring beam's U-blocks.
enum class CourseKind { Blocks, CutInHeight, RingBeam };

struct PlanCourse {
    int index = 1;  // from 1 at the bottom
    std::int64_t bottom = 0;
    std::int64_t height = 0;
    CourseBed bed = CourseBed::Joint;
    CourseKind kind = CourseKind::Blocks;
    bool mesh = false;  // mesh laid in the joint on top of this course
    std::int64_t runStart = 0;
    std::int64_t runEnd = 0;
    std::vector<PlanPiece> pieces;  // left to right
};

enum class OpeningKind { Window, Door };

// A window or a door as placed (the placement is a schema), with its lintel
// resting on the wall at each side in the course above the opening.
struct PlanOpening {
    OpeningKind kind = OpeningKind::Window;
    std::int64_t x = 0;
    std::int64_t bottom = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t lintelX = 0;
    std::int64_t lintelLength = 0;
    int lintelCourse = 0;  // the course index the lintel lies in; 0 when no course is left above
};

// A wall of the group (or a gable), its courses bottom to top.
struct PlanWall {
    std::string name;
    std::int64_t length = 0;
    std::int64_t base = 0;  // a gable's base above the bed's top; 0 for a wall
    bool gable = false;
    std::vector<PlanCourse> courses;
    std::vector<PlanOpening> openings;
};

// Pieces of one size in the cut list, and where they were cut from.
struct CutGroup {
    std::int64_t length = 0;
    std::int64_t height = 0;  // the block's height, or a course's cut in height
    std::int64_t count = 0;
    std::int64_t fromBlocks = 0;    // cut from a whole block
    std::int64_t fromOffcuts = 0;   // cut from an off-cut of an earlier piece

    bool operator==(const CutGroup&) const = default;
};

// The plan's counts, every layer across the wall included.
struct PlanCounts {
    std::int64_t courses = 0;
    std::int64_t wholeBlocks = 0;
    std::int64_t cutPieces = 0;
    std::int64_t blocksCut = 0;    // whole blocks taken to cut pieces from
    std::int64_t blocksUsed = 0;   // wholeBlocks + blocksCut
    std::int64_t uBlocks = 0;      // the ring beam course's
    std::int64_t laidFace = 0;     // mm2 of block face laid
    std::int64_t levellingLength = 0;  // mm of first course on the bed
    std::int64_t wholeCoursesHeight = 0;  // mm from the foot of the bed to the top of the last whole course
    std::int64_t heightLeft = 0;          // mm the wall's height leaves above the whole courses' joint
};

struct MasonryPlan {
    std::int64_t blockLength = 0;
    std::int64_t blockHeight = 0;
    std::int64_t joint = 0;
    std::int64_t wallThickness = 0;  // mm across the wall
    std::int64_t levellingBed = 0;   // mm of cement-sand bed under the first course
    std::int64_t bondOffset = 0;
    std::int64_t minPiece = 0;
    int layers = 1;  // layers across the wall, each laid as the plan's one
    std::vector<PlanWall> walls;
    std::vector<CutGroup> cutList;  // longest first
    PlanCounts counts;
    // The plan's figures as report lines, then the cut list's lines, and
    // what the plan leaves out, in words.
    std::vector<ReportLine> lines;
    std::vector<std::string> cutListLines;
    std::vector<std::string> notes;
    std::optional<std::string> refusal{};  // the whole text, start and reason

    bool Complete() const { return !refusal; }
};

// The start of a plan's refusal; the reason follows it.
inline constexpr std::string_view PlanRefusalStart = "Раскладка не составлена: ";

}  // namespace calc
