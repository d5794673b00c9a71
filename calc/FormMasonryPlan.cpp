/*
 * Lays a wall group out block by block and returns the courses, pieces, openings, gables, counts
 * and cut list, or a refusal with its reason. Texts and settings are first turned into whole
 * millimetres and checked, then the courses are stacked, the openings placed, the walls and gables
 * laid, and the pieces counted. PlanSizes and CourseStack carry the results from step to step, and
 * later steps rely on the checks of earlier ones, so their order matters. A step that cannot go on
 * throws, and the entry function turns that into a plan holding just the refusal.
 */
#include "FormMasonryPlan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArithmeticModeGuard.h"
#include "CourseLayout.h"
#include "CutList.h"
#include "GableSizes.h"
#include "MathErrors.h"
#include "MeshIntervals.h"
#include "NumberText.h"
#include "OrderArithmetic.h"
#include "PlanFigures.h"
#include "PlanSettingFields.h"
#include "SettingText.h"

namespace calc {

namespace {

using Mm = std::int64_t;

// A reason the plan cannot be laid, carried out of the steps that find it.
struct PlanRefused {
    std::string reason;
};

// Ends the whole plan, not just the current step: FormMasonryPlan catches it and drops whatever
// was laid so far.
[[noreturn]] void Refuse(std::string reason) { throw PlanRefused{std::move(reason)}; }

// The wall's thickness is given in blocks and laid in half-block layers, so 1.5 blocks make 3
// layers.
constexpr double LayersPerBlockThickness = 2.0;

// A wall of the group: an outline's walls run between corners bonded
// course by course; a walls group's one run has two free ends.
struct WallRun {
    std::string name;
    Mm length = 0;
    bool cornered = false;
};

// An opening before it has a place on a wall. Its bottom is the wanted one, 0 for a door and the
// sill height for a window; OpeningBottom may lower it.
struct OpeningSpec {
    OpeningKind kind;
    Mm width;
    Mm height;
    Mm bottom;
};

// The default, with count 0, stands for no gables to lay.
struct GableSpec {
    GableShape shape = GableShape::Triangle;
    int count = 0;
    Mm base = 0;
    Mm height = 0;
    Mm top = 0;      // a trapezoid's top, a mansard gable's break width
    Mm breakAt = 0;  // a mansard gable's break height
};

// Everything the plan is laid by, in whole millimetres.
struct PlanSizes {
    LayingRule rule;
    Mm blockWidth = 0;
    Mm blockHeight = 0;
    int layers = 1;
    // Across the wall, with the joints between its layers.
    Mm thickness = 0;
    Mm bed = 0;
    Mm sill = 0;
    Mm bearing = 0;
    // The length of a ring beam block; the other courses use the rule's blockLength.
    Mm uBlock = 0;
    Mm wallHeight = 0;
    // Courses from one mesh to the next; 0 or less means no mesh.
    int meshSpacing = 0;
    bool ringBeam = false;
    std::vector<WallRun> walls;
    std::vector<OpeningSpec> openings;  // doors first, then windows
    GableSpec gables;
    std::vector<std::string> notes;
};

// A size read from a field's text, in the unit the text is in, to whole mm.
Mm ToMillimetres(double value, double millimetresPerUnit) {
    // Checked before the conversion, so the integer result stays in range. The limit is in metres,
    // hence the 1000. Negative sizes within the limit pass here and are left to the later checks.
    if (!std::isfinite(value) || std::fabs(value) * millimetresPerUnit > LongestPlannedSize * 1000.0)
        Refuse("размер вне пределов раскладки");
    // Rounded before truncating: 0.29 m is held as slightly less than 0.29 and comes to just under
    // 290 mm, which truncation alone would turn into 289.
    return RoundToDigits(Extended(value) * Extended(millimetresPerUnit), WholeNumber).TruncateToInt64();
}

Mm Metres(const std::string& text) { return ToMillimetres(ParseNumber(text), 1000.0); }
Mm Metres(double value) { return ToMillimetres(value, 1000.0); }
Mm Millimetres(const std::string& text) { return ToMillimetres(ParseNumber(text), 1.0); }

void CheckSettingRanges(const PlanSettings& settings) {
    for (const PlanSettingField& field : PlanSettingFields) {
        if (IsFlag(field)) continue;
        const double value = settings.*std::get<double PlanSettings::*>(field.member);
        // Written as a negated "within range" so that a NaN, for which both comparisons are false,
        // is refused as well.
        if (!(value >= field.lowest && value <= field.highest))
            Refuse(std::string(field.name) + " вне пределов " + NumberText(field.lowest) + "–" +
                   NumberText(field.highest));
    }
}

int Layers(const CalcInput& input) {
    const double layers = ParseNumber(input.ComboBox_WallThickness) * LayersPerBlockThickness;
    // 1.5 blocks give 3 layers and pass; 0.75 give 1.5 and are refused. The negated range also
    // catches a NaN.
    if (!(layers >= 1.0 && layers <= 20.0) || layers != std::floor(layers))
        Refuse("толщина стены не в целых полублоках");
    return static_cast<int>(layers);
}

std::vector<WallRun> WallRuns(const WallGroup& group) {
    if (group.kind == WallGroupKind::Walls) return {{"Стена", Metres(group.wallLength), false}};
    // A total area gives no lengths to lay courses along.
    if (group.input.CheckBox_S) Refuse("стены заданы общей площадью, а не размерами");
    const Mm length = Metres(group.input.Edit_b);
    const Mm width = Metres(group.input.Edit_a);
    // The order matters: RunOf tells the two directions apart by an even or odd index, so opposite
    // walls must be two places apart.
    return {{"Стена 1", length, true}, {"Стена 2", width, true}, {"Стена 3", length, true}, {"Стена 4", width, true}};
}

Mm WallHeight(const WallGroup& group) {
    return Metres(group.kind == WallGroupKind::Walls ? group.wallHeight : group.input.Edit_h);
}

// The openings of one kind counted by their sizes, or a note that they
// are given by a total area and so not placed.
void AddOpenings(PlanSizes& sizes, OpeningKind kind, std::int32_t count, bool byTotal, const std::string& height,
                 const std::string& width, Mm bottom) {
    // No openings, no note either, even when the total-area box is checked.
    if (count <= 0) return;
    const bool window = kind == OpeningKind::Window;
    // Decided before the size texts are parsed, so what those fields hold cannot refuse the plan
    // here.
    if (byTotal) {
        sizes.notes.push_back(window ? "Окна заданы общей площадью: в раскладке не размещены"
                                     : "Двери заданы общей площадью: в раскладке не размещены");
        return;
    }
    const OpeningSpec spec{kind, Metres(width), Metres(height), bottom};
    if (spec.width <= 0 || spec.height <= 0) Refuse(window ? "размеры окна не больше нуля" : "размеры двери не больше нуля");
    // Limits the count before that many entries are added to the list.
    if (count > MostPlanPieces) Refuse("слишком много проемов");
    sizes.openings.insert(sizes.openings.end(), static_cast<std::size_t>(count), spec);
}

GableSpec Gables(const WallGroup& group, PlanSizes& sizes) {
    const CalcInput& input = group.input;
    if (input.CSpinEdit_FrontCount <= 0) return {};
    // As with the openings, a total area leaves a note and no gables, and the sizes are not read.
    if (input.CheckBox_FrontS) {
        sizes.notes.push_back("Фронтоны заданы общей площадью: в раскладке не размещены");
        return {};
    }
    const GableSizes read = GableSizes::Read(input, group.gableShape, group.gableTopWidth, group.gableBreakHeight);
    // Sizes that contradict one another are refused here, before GableWidthAt divides by heights
    // taken from them.
    if (const std::string_view reason = read.Contradiction(); !reason.empty()) Refuse(std::string(reason));
    GableSpec spec{group.gableShape, input.CSpinEdit_FrontCount, Metres(read.base.ToDouble()),
                   Metres(read.height.ToDouble()), Metres(read.topWidth.ToDouble()),
                   Metres(read.breakHeight.ToDouble())};
    // Zero passes: AddGables then lays no gable.
    if (spec.base < 0 || spec.height < 0) Refuse("размеры фронтона меньше нуля");
    if (spec.count > MostPlanPieces) Refuse("слишком много фронтонов");
    return spec;
}

// The rules the sizes must keep, in order, each with its reason.
void CheckSizes(const PlanSizes& s) {
    const LayingRule& r = s.rule;
    // Positive block sizes here and a joint of at least zero below keep the divisors in
    // CheckPlanSize and StackCourses above zero.
    if (r.blockLength <= 0 || s.blockWidth <= 0 || s.blockHeight <= 0) Refuse("размер блока не больше нуля");
    if (std::max({r.blockLength, s.blockWidth, s.blockHeight}) > LargestPlannedBlock || r.joint > ThickestPlannedJoint)
        Refuse("размер блока или шва вне пределов раскладки");
    if (r.joint < 0) Refuse("толщина шва меньше нуля");
    if (s.uBlock <= 0) Refuse("длина U-блока не больше нуля");
    if (s.uBlock > LargestPlannedBlock) Refuse("размер блока или шва вне пределов раскладки");
    // For a 600 mm block an offset of 300 passes and 301 is refused.
    if (r.bondOffset * 2 > r.blockLength) Refuse("перевязка больше половины длины блока");
    if (r.minPiece > r.blockLength) Refuse("наименьший кусок длиннее блока");
    for (const WallRun& wall : s.walls) {
        if (wall.length <= 0) Refuse("длина стены не больше нуля");
        if (wall.length < r.blockLength) Refuse("блок длиннее стены «" + wall.name + "»");
        // In every other course a cornered wall loses a wall thickness at both ends, and what
        // remains must hold the smallest piece. With 400 mm walls and a 100 mm smallest piece, 900
        // mm is the shortest length that passes.
        if (wall.cornered && wall.length - 2 * s.thickness < r.minPiece)
            Refuse("стена «" + wall.name + "» короче двух толщин стены");
    }
    // Guarantees at least one whole course, which CourseKinds and CoursesTop rely on when they
    // take the last one.
    if (s.wallHeight - s.bed < s.blockHeight) Refuse("стена ниже одного ряда");
}

// How many pieces one layer would hold, before any is laid: more than the
// limit is refused at once.
void CheckPlanSize(const PlanSizes& s) {
    // Worked in doubles, as an estimate needs no whole numbers and large sizes then cannot
    // overflow an integer.
    const double period = static_cast<double>(s.rule.blockLength + s.rule.joint);
    const double courseHeight = static_cast<double>(s.blockHeight + s.rule.joint);
    double perCourse = 2.0 * static_cast<double>(s.openings.size());
    for (const WallRun& wall : s.walls) perCourse += static_cast<double>(wall.length) / period + 2.0;
    // A 10000 mm wall with 600 mm blocks and 10 mm joints counts 16.4 + 2 pieces a course; at 3000
    // mm high with 250 mm blocks that is 12.5 courses, about 231 pieces.
    double pieces = perCourse * (static_cast<double>(s.wallHeight) / courseHeight + 1.0);
    const double gableCourses = static_cast<double>(s.gables.height) / courseHeight + 1.0;
    pieces += static_cast<double>(s.gables.count) * (static_cast<double>(s.gables.base) / period + 2.0) * gableCourses;
    if (pieces > MostPlanPieces)
        Refuse("раскладка слишком велика: более " + NumberText(MostPlanPieces) + " кусков в одном слое");
}

PlanSizes ReadSizes(const WallGroup& group, const PlanSettings& settings, const OrderSettings& order) {
    // Comes first, so the settings converted below are already within their ranges.
    CheckSettingRanges(settings);
    const CalcInput& input = group.input;
    PlanSizes s;
    s.walls = WallRuns(group);
    s.wallHeight = WallHeight(group);
    s.rule = {Millimetres(input.Edit_BrickLong), Millimetres(input.ComboBox_SolutionThickness),
              Metres(settings.minPiece), Metres(settings.bondOffset)};
    s.blockWidth = Millimetres(input.Edit_BrickWidth);
    s.blockHeight = Millimetres(input.Edit_BrickHeight);
    s.layers = Layers(input);
    // Two layers of 300 mm with a 10 mm joint make 610 mm. Needs the layers, the block width and
    // the joint read above.
    s.thickness = s.layers * s.blockWidth + (s.layers - 1) * s.rule.joint;
    s.bed = ToMillimetres(settings.levellingBed, 1.0);
    s.sill = Metres(settings.sillHeight);
    s.bearing = Metres(order.lintelBearing);
    // Without a U-block length of its own the ring beam is laid in lengths of the ordinary block.
    s.uBlock = order.uBlockLength ? Metres(*order.uBlockLength) : s.rule.blockLength;
    s.meshSpacing = RowSpacingAt(input.ComboBox_Masonrymesh);
    // Needs the order's switch and the group's own, and an outline; a walls group gets no ring
    // beam.
    s.ringBeam = order.ringBeam && group.kind == WallGroupKind::Outline && group.ringBeam;
    // Doors go in before windows, and PlaceOpenings deals them out in this order.
    AddOpenings(s, OpeningKind::Door, input.CSpinEdit_DoorCount, input.CheckBox_DoorS, input.Edit_DoorHeight,
                input.Edit_DoorWidth, 0);
    AddOpenings(s, OpeningKind::Window, input.CSpinEdit_WindowCount, input.CheckBox_WindowS,
                input.Edit_WindowHeight, input.Edit_WindowWidth, s.sill);
    s.gables = Gables(group, s);
    // Must precede CheckPlanSize, which divides by the block and joint sizes checked here.
    CheckSizes(s);
    CheckPlanSize(s);
    return s;
}

// The courses every wall of the group has, bottom to top, without pieces:
// whole courses up to the wall's height, the height left cut in height when
// the settings say so, the ring beam's U-blocks on top where there is one.
struct CourseStack {
    std::vector<PlanCourse> courses;
    // Height of the whole courses with the levelling bed under them, whereas the courses' own
    // bottoms are measured from the top of the bed.
    Mm wholeHeight = 0;
    Mm heightLeft = 0;
};

std::vector<CourseKind> CourseKinds(const PlanSizes& s, Mm wholeCourses, bool cutCourse) {
    std::vector<CourseKind> kinds(static_cast<std::size_t>(wholeCourses), CourseKind::Blocks);
    if (cutCourse) kinds.push_back(CourseKind::CutInHeight);
    if (s.ringBeam) {
        // The ring beam takes the place of a whole course and goes on top, with the cut course
        // directly beneath it: blocks, blocks, blocks, cut becomes blocks, blocks, cut, ring beam.
        // The number of courses stays the same.
        if (cutCourse) std::swap(kinds[kinds.size() - 2], kinds.back());
        kinds.back() = CourseKind::RingBeam;
    }
    return kinds;
}

bool MeshOn(const PlanSizes& s, int index, std::size_t courseCount, CourseKind kind) {
    if (s.meshSpacing <= 0 || kind == CourseKind::RingBeam) return false;
    // With a spacing of 5 and 12 courses the mesh lies on courses 1, 6 and 11. The top course gets
    // none, so 11 courses have it on 1 and 6 alone.
    return (index - 1) % s.meshSpacing == 0 && static_cast<std::size_t>(index) < courseCount;
}

CourseStack StackCourses(const PlanSizes& s, bool fillHeightLeft) {
    const Mm joint = s.rule.joint;
    // n courses have n - 1 joints between them, so one joint is added before dividing. A 3000 mm
    // wall on a 20 mm bed with 250 mm blocks and 10 mm joints gives 2990 / 260, which is 11
    // courses.
    const Mm whole = (s.wallHeight - s.bed + joint) / (s.blockHeight + joint);
    CourseStack stack;
    // In the same example 20 + 2750 + 100 = 2870 mm, which leaves 130 mm.
    stack.wholeHeight = s.bed + whole * s.blockHeight + (whole - 1) * joint;
    stack.heightLeft = s.wallHeight - stack.wholeHeight;
    // The joint under the cut course comes out of the height left: 130 mm leaves a course of 120
    // mm.
    const Mm cutHeight = stack.heightLeft - joint;
    // The smallest piece limits the height of a cut course as well as a piece's length; a lower
    // remainder stays as height left.
    const bool cutCourse = fillHeightLeft && cutHeight >= s.rule.minPiece;
    const std::vector<CourseKind> kinds = CourseKinds(s, whole, cutCourse);
    Mm bottom = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        PlanCourse course;
        course.index = static_cast<int>(i) + 1;
        course.bottom = bottom;
        course.height = kinds[i] == CourseKind::CutInHeight ? cutHeight : s.blockHeight;
        course.bed = i == 0 ? CourseBed::Levelling : CourseBed::Joint;
        course.kind = kinds[i];
        course.mesh = MeshOn(s, course.index, kinds.size(), kinds[i]);
        // Leaves the joint between this course and the next; the ring beam has the block's height,
        // so just the cut course changes the step.
        bottom += course.height + joint;
        stack.courses.push_back(std::move(course));
    }
    return stack;
}

Mm CoursesTop(const CourseStack& stack) {
    const PlanCourse& top = stack.courses.back();
    return top.bottom + top.height;
}

// An opening's bottom: a door's on the bed, a window's at the sill height,
// or lower where the wall's courses end below its top at that height.
Mm OpeningBottom(const OpeningSpec& spec, const CourseStack& stack) {
    // With the courses ending at 2850 mm, a window 2100 mm high and a sill at 900 mm, the bottom
    // comes down to 750 mm. Taller openings are already gone, so the second value is not below
    // zero and a door stays at 0.
    return std::min(spec.bottom, CoursesTop(stack) - spec.height);
}

// Openings taller than the wall's courses (an attic's windows, which stand
// in its gables or roof) are left out of the walls, and the plan says so.
void LeaveOutTallOpenings(PlanSizes& s, const CourseStack& stack) {
    const Mm top = CoursesTop(stack);
    // An opening exactly as high as the courses is kept.
    const auto tall = [top](const OpeningSpec& o) { return o.height > top; };
    if (std::any_of(s.openings.begin(), s.openings.end(), [&](const OpeningSpec& o) {
            return tall(o) && o.kind == OpeningKind::Window;
        }))
        s.notes.push_back("Окна выше стены: в раскладке не размещены");
    if (std::any_of(s.openings.begin(), s.openings.end(),
                    [&](const OpeningSpec& o) { return tall(o) && o.kind == OpeningKind::Door; }))
        s.notes.push_back("Двери выше стены: в раскладке не размещены");
    // Removed after the notes are written, since the notes are found from the openings still in
    // the list.
    std::erase_if(s.openings, tall);
}

// Deals the openings to the walls in turn (doors first, then windows, from
// the first wall on) and spaces each wall's openings evenly along the
// stretch clear of the corners.
std::vector<std::vector<PlanOpening>> PlaceOpenings(const PlanSizes& s, const CourseStack& stack) {
    std::vector<std::vector<OpeningSpec>> dealt(s.walls.size());
    // Six openings on four walls go to walls 1, 2, 3, 4, 1 and 2.
    for (std::size_t i = 0; i < s.openings.size(); ++i) dealt[i % s.walls.size()].push_back(s.openings[i]);
    std::vector<std::vector<PlanOpening>> placed(s.walls.size());
    for (std::size_t w = 0; w < s.walls.size(); ++w) {
        const WallRun& wall = s.walls[w];
        // The corners belong to the crossing walls in every other course, so openings keep out of
        // them.
        const Mm clearStart = wall.cornered ? s.thickness : 0;
        const Mm clear = wall.length - 2 * clearStart;
        Mm widths = 0;
        for (const OpeningSpec& spec : dealt[w]) widths += spec.width;
        const Mm n = static_cast<Mm>(dealt[w].size());
        if (n == 0) continue;
        // n openings have n + 1 gaps. In 9200 mm clear, openings of 1000 and 1200 mm leave gaps of
        // 2333 mm; the millimetre lost in dividing falls to the last gap.
        const Mm gap = (clear - widths) / (n + 1);
        // A gap between two openings carries a lintel end from both sides, a gap beside a lone
        // opening from one, and the smallest piece must still fit. A 200 mm bearing and a 100 mm
        // piece need 500 or 300 mm.
        const Mm least = s.rule.minPiece + (n >= 2 ? 2 : 1) * s.bearing;
        // The first test is needed because division rounds towards zero: -1 / 2 gives a gap of 0,
        // which would pass if the least gap were 0.
        if (clear - widths < 0 || gap < least) Refuse("проемы не помещаются на стене «" + wall.name + "»");
        Mm x = clearStart + gap;
        for (const OpeningSpec& spec : dealt[w]) {
            PlanOpening opening{spec.kind, x, OpeningBottom(spec, stack), spec.width, spec.height};
            // The lintel is cut off at the wall's ends, so near an end its bearing may be shorter
            // than asked for.
            opening.lintelX = std::max<Mm>(0, x - s.bearing);
            opening.lintelLength = std::min(wall.length, x + spec.width + s.bearing) - opening.lintelX;
            for (const PlanCourse& course : stack.courses)
                if (course.bottom >= spec.bottom + spec.height) {
                    // The first course starting at or above the opening's top carries the lintel.
                    // With courses every 260 mm, a top at 2400 mm gives course 11, which starts at
                    // 2600. An opening that reaches the top of the courses finds none, and the
                    // field keeps its default.
                    opening.lintelCourse = course.index;
                    break;
                }
            placed[w].push_back(opening);
            x += spec.width + gap;
        }
    }
    return placed;
}

// The stretches of a course the openings and lintels take.
std::vector<RunSegment> Blocked(const PlanCourse& course, const std::vector<PlanOpening>& openings, Mm joint) {
    std::vector<RunSegment> blocked;
    for (const PlanOpening& o : openings) {
        // The joint above a course counts with it, so an opening that begins inside that joint
        // interrupts the course too. One that begins exactly at the next course's bottom leaves it
        // whole.
        const bool beside = course.bottom < o.bottom + o.height && course.bottom + course.height + joint > o.bottom;
        if (beside)
            blocked.push_back({o.x, o.x + o.width});
        else if (course.index == o.lintelCourse && course.kind != CourseKind::RingBeam)
            blocked.push_back({o.lintelX, o.lintelX + o.lintelLength});
    }
    return blocked;
}

// An outline's long walls run corner to corner in odd courses and its
// short walls in even ones, each between the crossing walls otherwise.
RunSegment RunOf(const WallRun& wall, std::size_t wallIndex, int courseIndex, Mm thickness) {
    // In course 1 walls 1 and 3 run the full length and walls 2 and 4 stop short; course 2 is the
    // reverse. That overlap bonds the corners. A free wall is full in each course.
    const bool full = !wall.cornered || ((courseIndex % 2 == 1) == (wallIndex % 2 == 0));
    return full ? RunSegment{0, wall.length} : RunSegment{thickness, wall.length - thickness};
}

// The ends of a course that fall inside the wall's length, where it meets the crossing walls. A
// course running the full length has none.
std::vector<Mm> FixedEnds(const PlanCourse& course, Mm wallLength) {
    std::vector<Mm> ends;
    if (course.runStart > 0) ends.push_back(course.runStart);
    if (course.runEnd < wallLength) ends.push_back(course.runEnd);
    return ends;
}

std::string CourseName(const PlanWall& wall, int index) {
    return "«" + wall.name + "», ряд " + std::to_string(index);
}

// Lays a course's segments, keeping the bond with the joints given.
void LayCourse(PlanCourse& course, const PlanWall& wall, const LayingRule& rule, std::vector<RunSegment> blocked,
               const std::vector<Mm>& forbidden) {
    // Openings and lintels split the course, and the stretches between them are laid separately.
    for (const RunSegment& segment : SegmentsBetween({course.runStart, course.runEnd}, std::move(blocked))) {
        std::optional<std::vector<PlanPiece>> pieces = LaySegment(segment, rule, forbidden);
        // One stretch that cannot keep the bond refuses the whole plan and names its wall and
        // course.
        if (!pieces) Refuse("перевязку рядов не выдержать: " + CourseName(wall, course.index));
        course.pieces.insert(course.pieces.end(), pieces->begin(), pieces->end());
    }
    if (course.kind == CourseKind::CutInHeight)
        for (PlanPiece& piece : course.pieces) piece.cut = true;
}

LayingRule RuleFor(const PlanCourse& course, const PlanSizes& s) {
    LayingRule rule = s.rule;
    // Just the length changes; the joint, the bond offset and the smallest piece hold for the ring
    // beam too.
    if (course.kind == CourseKind::RingBeam) rule.blockLength = s.uBlock;
    return rule;
}

// Each course avoids the joints of the one below and the crossing walls'
// ends in the one above (fixed by the corners' bond).
PlanWall LayWall(const PlanSizes& s, std::size_t wallIndex, const CourseStack& stack,
                 std::vector<PlanOpening> openings) {
    const WallRun& run = s.walls[wallIndex];
    PlanWall wall{run.name, run.length, 0, false, stack.courses, std::move(openings)};
    // The runs are set for the whole wall before any course is laid, because laying a course looks
    // at the ends of the one above it.
    for (PlanCourse& course : wall.courses) {
        const RunSegment span = RunOf(run, wallIndex, course.index, s.thickness);
        course.runStart = span.start;
        course.runEnd = span.end;
    }
    // Empty for the first course, which has no joints under it to avoid.
    std::vector<Mm> below;
    for (std::size_t i = 0; i < wall.courses.size(); ++i) {
        PlanCourse& course = wall.courses[i];
        std::vector<Mm> forbidden = below;
        if (i + 1 < wall.courses.size()) {
            // Known before the course above is laid: if that one runs from 400 to 7600 mm, this
            // course must keep its joints off both places. Otherwise the bond would fail one
            // course later, where those ends can no longer move.
            const std::vector<Mm> above = FixedEnds(wall.courses[i + 1], run.length);
            forbidden.insert(forbidden.end(), above.begin(), above.end());
            // The merged list is put back in order along the wall before it is passed on.
            std::sort(forbidden.begin(), forbidden.end());
        }
        LayCourse(course, wall, RuleFor(course, s), Blocked(course, wall.openings, s.rule.joint), forbidden);
        // Taken once the pieces are laid, for the next course to avoid.
        below = CourseJoints(course, s.rule.joint, run.length, run.cornered);
    }
    return wall;
}

// The gable's width at a height above its base, rounded down to the mm.
Mm GableWidthAt(const GableSpec& g, Mm y) {
    switch (g.shape) {
    case GableShape::Triangle:
        // Multiplied before dividing, so just the final result is rounded. A base of 8000 and a
        // height of 2000 mm give 5920 mm at 520 mm up.
        return g.base * (g.height - y) / g.height;
    case GableShape::Trapezoid:
        // Narrows evenly from the base to the top width: 8000 and 4000 mm over a height of 2000
        // give 6000 halfway up.
        return (g.base * g.height - (g.base - g.top) * y) / g.height;
    case GableShape::Mansard:
        // Below the break the width goes from the base to the break width. This branch needs y
        // below breakAt, so with y from 0 up the divisor is above zero.
        if (y < g.breakAt) return (g.base * g.breakAt - (g.base - g.top) * y) / g.breakAt;
        // From the break width down to nothing at the full height. LayGable keeps y below the
        // height, so the divisor is above zero here too.
        return g.top * (g.height - y) / (g.height - g.breakAt);
    }
    return 0;
}

// A gable's courses above the wall, each as long as the gable's outline at
// its bottom, centred on the base; the pieces at the sloped ends are cut.
PlanWall LayGable(const PlanSizes& s, Mm base) {
    const GableSpec& g = s.gables;
    PlanWall wall{"Фронтон", g.base, base, true, {}, {}};
    std::vector<Mm> below;
    // y is a course's bottom, so the last course may rise above the gable's height.
    for (Mm y = 0; y < g.height; y += s.blockHeight + s.rule.joint) {
        const Mm width = GableWidthAt(g, y);
        // Near the peak a course narrower than the smallest piece is not laid, and the gable ends
        // there.
        if (width < s.rule.minPiece) break;
        PlanCourse course;
        course.index = static_cast<int>(wall.courses.size()) + 1;
        course.bottom = y;
        course.height = s.blockHeight;
        // When the difference is odd, the spare millimetre falls on the right side.
        course.runStart = (g.base - width) / 2;
        course.runEnd = course.runStart + width;
        // No walls cross a gable, so just the joints of the course below are avoided.
        LayCourse(course, wall, s.rule, {}, below);
        // Marked cut even at full block length, because the slope takes off a corner. A course of
        // one piece has both ends in it.
        course.pieces.front().cut = course.pieces.back().cut = true;
        below = CourseJoints(course, s.rule.joint, g.base, false);
        wall.courses.push_back(std::move(course));
    }
    return wall;
}

void AddGables(MasonryPlan& plan, const PlanSizes& s, const CourseStack& stack) {
    if (s.gables.count <= 0 || s.gables.height <= 0 || s.gables.base <= 0) return;
    // A joint separates the gable from the wall's top course. The gables share their sizes, so one
    // is laid and copied, and just the name differs.
    const PlanWall gable = LayGable(s, CoursesTop(stack) + s.rule.joint);
    for (int n = 1; n <= s.gables.count; ++n) {
        plan.walls.push_back(gable);
        plan.walls.back().name = "Фронтон " + std::to_string(n);
    }
}

// The pieces counted over every layer, and the cut list.
void CountPieces(MasonryPlan& plan) {
    PlanCounts& c = plan.counts;
    // The plan holds the pieces of one layer; multiplying by the layers gives the amounts for the
    // whole thickness.
    const Mm layers = plan.layers;
    std::vector<PieceToCut> toCut;
    for (const PlanWall& wall : plan.walls) {
        // The tallest wall's courses, not a sum over the walls; gables do not count.
        if (!wall.gable) c.courses = std::max<Mm>(c.courses, static_cast<Mm>(wall.courses.size()));
        for (const PlanCourse& course : wall.courses) {
            for (const PlanPiece& piece : course.pieces) {
                // Ring beam pieces count as U-blocks alone: they add nothing to the laid face, the
                // whole blocks or the cut list, even when shorter than a full U-block.
                if (course.kind == CourseKind::RingBeam) {
                    c.uBlocks += layers;
                    continue;
                }
                // In square millimetres over the layers: a 600 by 250 mm piece in 2 layers adds
                // 300000.
                c.laidFace += piece.length * course.height * layers;
                if (piece.cut) {
                    c.cutPieces += layers;
                    toCut.push_back({piece.length, course.height, layers});
                } else {
                    c.wholeBlocks += layers;
                }
            }
        }
    }
    // Formed after the loop, since it needs the pieces of all walls and gables together.
    plan.cutList = FormCutList(toCut, plan.blockLength, plan.blockHeight, plan.minPiece);
    for (const CutGroup& group : plan.cutList) c.blocksCut += group.fromBlocks;
    // Pieces cut from one block count as that block, not one by one: 500 whole blocks and 40 cut
    // up make 540 used.
    c.blocksUsed = c.wholeBlocks + c.blocksCut;
}

// The first courses' length on the levelling bed: their pieces and the
// joints between them.
Mm LevellingLength(const MasonryPlan& plan) {
    Mm length = 0;
    for (const PlanWall& wall : plan.walls) {
        // Gables stand on the walls and have no levelling bed.
        if (wall.gable || wall.courses.empty()) continue;
        const std::vector<PlanPiece>& pieces = wall.courses.front().pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            length += pieces[i].length;
            // A joint counts just where the next piece starts exactly one joint further on. After
            // a piece from 0 to 600 mm a neighbour at 610 adds 10 mm; one at 1510, beyond a door,
            // adds nothing.
            if (i + 1 < pieces.size() && pieces[i + 1].x == pieces[i].x + pieces[i].length + plan.joint)
                length += plan.joint;
        }
    }
    return length;
}

void FormPlan(MasonryPlan& plan, const WallGroup& group, const PlanSettings& settings, const OrderSettings& order,
              std::optional<Extended> reportBlockCount) {
    PlanSizes s = ReadSizes(group, settings, order);
    plan.blockLength = s.rule.blockLength;
    plan.blockHeight = s.blockHeight;
    plan.joint = s.rule.joint;
    plan.wallThickness = s.thickness;
    plan.levellingBed = s.bed;
    plan.bondOffset = s.rule.bondOffset;
    plan.minPiece = s.rule.minPiece;
    plan.layers = s.layers;
    const CourseStack stack = StackCourses(s, settings.fillHeightLeft);
    // Needs the stacked courses to know their top, and must run before the notes are copied and
    // the openings placed.
    LeaveOutTallOpenings(s, stack);
    plan.notes = s.notes;
    std::vector<std::vector<PlanOpening>> openings = PlaceOpenings(s, stack);
    // The group's walls come first in the plan and the gables after them.
    for (std::size_t w = 0; w < s.walls.size(); ++w) plan.walls.push_back(LayWall(s, w, stack, std::move(openings[w])));
    AddGables(plan, s, stack);
    // Tests what is left after the tall openings were taken out, so the note appears just when
    // something was placed.
    if (!s.openings.empty())
        plan.notes.push_back("Размещение проемов — схема: двери, затем окна по стенам по очереди, на равных расстояниях");
    // Uses the wanted bottom, not the placed one, to find windows that OpeningBottom lowered.
    // Doors start at 0 and are no higher than the courses, so they cannot match.
    if (std::any_of(s.openings.begin(), s.openings.end(),
                    [&](const OpeningSpec& o) { return o.bottom + o.height > CoursesTop(stack); }))
        plan.notes.push_back("Окна опущены ниже высоты подоконника: верх окна на высоте стены");
    // Follows the walls and gables, since it counts what they hold; the figures and cut list lines
    // below read its results.
    CountPieces(plan);
    plan.counts.levellingLength = LevellingLength(plan);
    plan.counts.wholeCoursesHeight = stack.wholeHeight;
    plan.counts.heightLeft = stack.heightLeft;
    plan.lines = PlanFigureLines(
        FiguresOf(plan, settings.levellingBagMass, settings.levellingMixPerM3, reportBlockCount), false);
    plan.cutListLines = CutListLines(plan.cutList, plan.blockHeight);
}

MasonryPlan Refused(const std::string& reason) {
    // Starts from an empty plan, so a refusal carries no half-laid walls.
    MasonryPlan plan;
    plan.refusal = std::string(PlanRefusalStart) + reason;
    return plan;
}

}  // namespace

MasonryPlan FormMasonryPlan(const WallGroup& group, const PlanSettings& settings, const OrderSettings& order,
                            std::optional<Extended> reportBlockCount) {
    // Made before any number is parsed and held until the return, so the conversions and the
    // rounding run under it.
    const ArithmeticModeGuard guard;
    MasonryPlan plan;
    try {
        FormPlan(plan, group, settings, order, reportBlockCount);
    } catch (const PlanRefused& refused) {
        return Refused(refused.reason);
    } catch (const EMathError& error) {
        // Arithmetic errors also become refusals, with the error's own text as the reason.
        // Exceptions of kinds not caught here go on to the caller.
        return Refused(error.what());
    } catch (const FigureOutOfRange&) {
        return Refused("размер вне пределов раскладки");
    }
    return plan;
}

}  // namespace calc
