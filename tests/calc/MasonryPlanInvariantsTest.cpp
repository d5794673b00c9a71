// The masonry plan's rules held over a few hundred houses of a seeded
// generator: each course covered exactly by pieces and joints but for its
// openings and lintels, no piece in an opening, none longer than the block
// or shorter than the minimum, the bond offset kept between consecutive
// courses, whole + cut = used, the cut list accounting for every piece and
// the drawing's boxes the plan's pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calc/FormMasonryPlan.h"
#include "calc/PlanDrawing.h"
#include "tests/calc/DrawnPieces.h"

using namespace calc;

namespace {

// A block's size in millimetres, kept as text because the form's fields take text.
struct Block {
    const char* length;
    const char* width;
    const char* height;
};

const Block Blocks[] = {{"625", "300", "250"}, {"600", "200", "300"}, {"625", "100", "250"},
                        {"500", "400", "200"}, {"600", "375", "250"}};
const char* const JointTexts[] = {"3", "5", "10"};
// Thickness counted in blocks, in half-block steps: a plan is refused for one such as "0,7". These
// use a decimal comma, while Metres writes a point.
const char* const Thicknesses[] = {"0,5", "1", "1,5"};

// Draws whole millimetres, both bounds included, and writes them as metres. Adding 1000 and
// dropping the first digit keeps the leading zeros: 4050 gives "4" and 1050 cut to "050", so
// "4.050" and not "4.50".
std::string Metres(std::mt19937& random, int lowestMm, int highestMm) {
    const int mm = std::uniform_int_distribution<int>(lowestMm, highestMm)(random);
    return std::to_string(mm / 1000) + "." + std::to_string(1000 + mm % 1000).substr(1);
}

// N comes from the array itself, and the distribution includes its upper bound, hence N - 1. The
// reference returned points into the array.
template <class T, std::size_t N>
const T& Any(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

struct RandomHouse {
    WallGroup group;
    PlanSettings settings;
    OrderSettings order;
};

// All draws share one generator, so adding, removing or reordering one changes the houses after
// it. The standard fixes the numbers of mt19937 but not of uniform_int_distribution, so another
// standard library may give other houses for the same seed.
RandomHouse Generate(std::mt19937& random) {
    RandomHouse house;
    WallGroup& g = house.group;
    CalcInput& in = g.input;
    const Block& block = Any(random, Blocks);
    in.Edit_BrickLong = block.length;
    in.Edit_BrickWidth = block.width;
    in.Edit_BrickHeight = block.height;
    in.ComboBox_SolutionThickness = Any(random, JointTexts);
    in.ComboBox_WallThickness = Any(random, Thicknesses);
    in.ComboBox_Masonrymesh = std::uniform_int_distribution<int>(0, 5)(random);
    const bool walls = random() % 3 == 0;
    g.kind = walls ? WallGroupKind::Walls : WallGroupKind::Outline;
    // The sizes of both kinds are filled in, whichever kind was drawn.
    g.wallLength = Metres(random, 1500, 30000);
    g.wallHeight = Metres(random, 2300, 3500);
    in.Edit_b = Metres(random, 4000, 20000);
    in.Edit_a = Metres(random, 4000, 15000);
    in.Edit_h = Metres(random, 2300, 3500);
    in.CSpinEdit_WindowCount = std::uniform_int_distribution<int>(0, 8)(random);
    in.Edit_WindowWidth = Metres(random, 400, 1800);
    in.Edit_WindowHeight = Metres(random, 400, 1500);
    in.CSpinEdit_DoorCount = std::uniform_int_distribution<int>(0, 2)(random);
    in.Edit_DoorWidth = Metres(random, 700, 1000);
    in.Edit_DoorHeight = Metres(random, 1900, 2100);
    in.CSpinEdit_FrontCount = std::uniform_int_distribution<int>(0, 2)(random);
    in.Edit_FrontWidth = Metres(random, 3000, 12000);
    in.Edit_FrontLong = Metres(random, 500, 4000);
    g.gableShape = static_cast<GableShape>(random() % 3);
    // The top width stays under the narrowest gable (3000 mm) and the break height under the
    // lowest (500 mm), so the two always fit the gable drawn above.
    g.gableTopWidth = Metres(random, 0, 2500);
    g.gableBreakHeight = Metres(random, 0, 450);
    g.ringBeam = random() % 2 == 0;
    // Drawn in whole millimetres, set in metres. 100 mm is the least bond offset a plan accepts,
    // and 150 mm is under half of the shortest block here (500 / 2 = 250).
    house.settings.bondOffset = std::uniform_int_distribution<int>(100, 150)(random) / 1000.0;
    house.settings.minPiece = std::uniform_int_distribution<int>(60, 150)(random) / 1000.0;
    house.settings.sillHeight = std::uniform_int_distribution<int>(0, 1000)(random) / 1000.0;
    house.settings.fillHeightLeft = random() % 2 == 0;
    house.order.lintelBearing = std::uniform_int_distribution<int>(150, 300)(random) / 1000.0;
    return house;
}

using Mm = std::int64_t;

// Half-open, [start, end), in millimetres along the wall.
struct Stretch {
    Mm start;
    Mm end;
};

// The stretches of a course its openings and lintels take, formed here
// from the openings as placed.
std::vector<Stretch> TakenStretches(const PlanCourse& course, const PlanWall& wall, Mm joint) {
    std::vector<Stretch> taken;
    for (const PlanOpening& o : wall.openings) {
        // The joint above a course counts with it: a 250 mm course at 0 with a 10 mm joint is
        // interrupted by an opening whose bottom is at 255, but not by one at 260. An opening's
        // own width goes before its lintel's, and a ring beam course is never broken by a lintel.
        // A lintelCourse of 0 matches no course, as they are numbered from 1.
        if (course.bottom < o.bottom + o.height && course.bottom + course.height + joint > o.bottom)
            taken.push_back({o.x, o.x + o.width});
        else if (course.index == o.lintelCourse && course.kind != CourseKind::RingBeam)
            taken.push_back({o.lintelX, o.lintelX + o.lintelLength});
    }
    return taken;
}

// Sorted by start, overlapping or touching stretches merge into one reach, so neighbouring lintels
// count as a single gap. With from equal to to the answer is true even when nothing is taken,
// which lets a run begin or end directly with a piece.
bool Inside(Mm from, Mm to, const std::vector<Stretch>& taken) {
    // [from, to) lies in the union of the taken stretches.
    Mm reached = from;
    std::vector<Stretch> sorted = taken;
    std::sort(sorted.begin(), sorted.end(), [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
    for (const Stretch& s : sorted)
        if (s.start <= reached && s.end > reached) reached = s.end;
    return reached >= to;
}

// Touching is no overlap: a piece from 635 to 1050 may stand against a door that starts at 1050.
bool Overlaps(const PlanPiece& piece, const std::vector<Stretch>& taken) {
    for (const Stretch& s : taken)
        if (piece.x < s.end && piece.x + piece.length > s.start) return true;
    return false;
}

// Walks a course left to right: from the run's start to its end, each
// piece following the last with one joint between, or after a stretch
// wholly taken by openings and lintels.
void ExpectCovered(const PlanCourse& course, const PlanWall& wall, const MasonryPlan& plan, const std::string& where) {
    const std::vector<Stretch> taken = TakenStretches(course, wall, plan.joint);
    // U-blocks have their own length, up to 2 m, so a ring beam piece may be longer than the
    // wall's block.
    const Mm longest = course.kind == CourseKind::RingBeam ? std::max(plan.blockLength, Mm{2000}) : plan.blockLength;
    Mm cursor = course.runStart;
    bool afterPiece = false;
    for (const PlanPiece& piece : course.pieces) {
        EXPECT_GE(piece.length, plan.minPiece) << where;
        EXPECT_LE(piece.length, longest) << where;
        EXPECT_FALSE(Overlaps(piece, taken)) << where << " piece at " << piece.x;
        // The first piece has no joint before it, so it must stand at the run's start or behind a
        // taken stretch.
        const bool joined = afterPiece && piece.x == cursor + plan.joint;
        if (!joined) {
            EXPECT_TRUE(Inside(cursor, piece.x, taken)) << where << " gap before " << piece.x;
        }
        cursor = piece.x + piece.length;
        afterPiece = true;
    }
    // For a course without pieces the cursor is still at runStart, so its whole run must be taken.
    EXPECT_TRUE(Inside(cursor, course.runEnd, taken)) << where << " end";
}

// A joint is placed at the right end of the piece before it. Pieces on either side of an opening
// are further apart than one joint and add none. Where a run stops short of the wall's end, the
// crossing wall's face counts as a joint too: a run from 300 to 5700 in a 6000 mm wall adds 300
// and 5700. Gables and the single wall «Стена» have no crossing walls.
std::vector<Mm> Joints(const PlanCourse& course, const PlanWall& wall, Mm joint) {
    std::vector<Mm> joints;
    const bool cornered = !wall.gable && wall.name != "Стена";
    if (cornered && course.runStart > 0) joints.push_back(course.runStart);
    for (std::size_t i = 0; i + 1 < course.pieces.size(); ++i)
        if (course.pieces[i + 1].x == course.pieces[i].x + course.pieces[i].length + joint)
            joints.push_back(course.pieces[i].x + course.pieces[i].length);
    if (cornered && course.runEnd < wall.length) joints.push_back(course.runEnd);
    return joints;
}

// Compares every pair of joints, and a distance of exactly the bond offset passes: 3800 over 3700
// holds at 100 mm.
void ExpectBond(const PlanCourse& below, const PlanCourse& above, const PlanWall& wall, const MasonryPlan& plan,
                const std::string& where) {
    for (Mm a : Joints(above, wall, plan.joint))
        for (Mm b : Joints(below, wall, plan.joint))
            EXPECT_GE(std::abs(a - b), plan.bondOffset) << where << " joints " << b << " and " << a;
}

void ExpectCounts(const MasonryPlan& plan) {
    const PlanCounts& c = plan.counts;
    EXPECT_EQ(c.wholeBlocks + c.blocksCut, c.blocksUsed);
    std::int64_t listed = 0;
    for (const CutGroup& group : plan.cutList) {
        EXPECT_EQ(group.fromBlocks + group.fromOffcuts, group.count);
        listed += group.count;
    }
    EXPECT_EQ(listed, c.cutPieces);
    // One block can give several cut pieces through its off-cuts, so pieces may outnumber the
    // blocks cut: the 6 x 4 m house has 16 pieces from 10 blocks.
    EXPECT_LE(c.blocksCut, c.cutPieces);
}

}  // namespace

TEST(MasonryPlanInvariants, HoldOverRandomHouses) {
    std::mt19937 random(20270103);
    int planned = 0;
    constexpr int Houses = 300;
    for (int n = 0; n < Houses; ++n) {
        const RandomHouse house = Generate(random);
        const MasonryPlan plan = FormMasonryPlan(house.group, house.settings, house.order);
        // The house is already drawn, so skipping a refused one leaves the later houses as they
        // were.
        if (plan.refusal) continue;
        ++planned;
        for (const PlanWall& wall : plan.walls) {
            for (std::size_t i = 0; i < wall.courses.size(); ++i) {
                const std::string where = "house " + std::to_string(n) + " " + wall.name + " course " +
                                          std::to_string(i + 1);
                ExpectCovered(wall.courses[i], wall, plan, where);
                // The lowest course has none below it to keep a bond with.
                if (i > 0) ExpectBond(wall.courses[i - 1], wall.courses[i], wall, plan, where);
            }
        }
        ExpectCounts(plan);
        // The drawing's boxes are the plan's pieces, no more, no fewer.
        EXPECT_EQ(PiecesDrawn(DrawMasonryPlan(house.group, plan)), PiecesPlanned(plan)) << "house " << n;
        // Stops at the first house that fails. The count of planned houses then stays short, so
        // the check after the loop may fail as well; look at the earlier message first.
        if (testing::Test::HasFailure()) break;
    }
    // Most generated houses can be laid: the sweep checks plans, not refusals.
    EXPECT_GT(planned, Houses * 2 / 3);
}
