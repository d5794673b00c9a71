// Houses of several wall groups in estimate files: written as version 2 and
// read back byte for byte, one plain group still written as version 1, the
// files of before opening as one group, and group files the reader refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "calc/CalcInputFields.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "estimate/WallGroupsArray.h"

namespace {

using calc::WallGroup;
using estimate::EstimateFile;
using nlohmann::ordered_json;

// Binary mode keeps line ends as they are on disk, which the byte for byte comparisons need. A
// file that cannot be opened fails the expectation with its path, but the function goes on and
// returns an empty text.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A house of three groups: the ground floor's outline, the partitions of a
// bath house beside it, an attic under a broken mansard roof.
calc::Estimate House() {
    // The name, kind and floor keep their start values; the refusal messages below show that name
    // as "Наружные стены". Sizes are texts with a decimal comma, kept as typed, while counts are
    // numbers.
    WallGroup ground;
    ground.input.Edit_b = "10";
    ground.input.Edit_a = "8";
    ground.input.Edit_h = "3";
    ground.input.CSpinEdit_WindowCount = 6;
    ground.input.Edit_WindowHeight = "1,4";
    ground.input.Edit_WindowWidth = "1,2";
    ground.input.CSpinEdit_DoorCount = 1;
    ground.input.Edit_DoorHeight = "2,1";
    ground.input.Edit_DoorWidth = "0,9";
    ground.input.ComboBox_WallThickness = "1";

    // The walls kind is measured by its own length and height, so no building sizes are set.
    // Refusal cases find this group at index 1, and its door count of 2 is what InputTwiceInAGroup
    // searches for.
    WallGroup partitions;
    partitions.name = "Перегородки бани";
    partitions.kind = calc::WallGroupKind::Walls;
    partitions.wallLength = "14,5";
    partitions.wallHeight = "2,5";
    partitions.input.CSpinEdit_DoorCount = 2;
    partitions.input.Edit_DoorHeight = "2";
    partitions.input.Edit_DoorWidth = "0,8";
    partitions.input.Edit_BrickWidth = "100";
    partitions.input.Edit_BrickWeight = "8,4";
    partitions.input.ComboBox_WallThickness = "1";

    // Floor, gable shape, both gable sizes and the ring beam all differ from the start values
    // here, so a writer or reader that dropped one of them would be noticed.
    WallGroup attic;
    attic.name = "Мансарда";
    attic.floor = 2;
    attic.input.Edit_b = "10";
    attic.input.Edit_a = "8";
    attic.input.Edit_h = "1,2";
    attic.input.CSpinEdit_FrontCount = 2;
    attic.input.Edit_FrontWidth = "8";
    attic.input.Edit_FrontLong = "3,5";
    attic.input.CSpinEdit_WindowCount = 2;
    attic.input.Edit_WindowHeight = "1,2";
    attic.input.Edit_WindowWidth = "0,9";
    attic.input.ComboBox_WallThickness = "1";
    attic.gableShape = calc::GableShape::Mansard;
    attic.gableTopWidth = "4";
    attic.gableBreakHeight = "2,2";
    attic.ringBeam = false;

    // Assigning the groups replaces the one group a new Estimate starts with. The order of the
    // three matters: tests and expected messages refer to them by index. The town makes the
    // settings differ from the start ones, without which no "thermal" object would be written.
    calc::Estimate house;
    house.groups = {ground, partitions, attic};
    house.order.reservePercent = 7;
    house.thermal.town = "Казань";
    return house;
}

// Field by field, so that a failure names what differs.
void ExpectSameGroup(const WallGroup& read, const WallGroup& written) {
    SCOPED_TRACE(written.name);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.floor, written.floor);
    EXPECT_EQ(read.kind, written.kind);
    // The inputs are taken from the same table that names the file's keys, so an input added there
    // is compared without a change here. Each member is a variant of member pointers, as texts and
    // counts differ in type; std::visit picks the right one.
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit([&](auto member) { EXPECT_EQ(read.input.*member, written.input.*member) << field.inputName; },
                   field.member);
    EXPECT_EQ(read.wallLength, written.wallLength);
    EXPECT_EQ(read.wallHeight, written.wallHeight);
    EXPECT_EQ(read.gableShape, written.gableShape);
    EXPECT_EQ(read.gableTopWidth, written.gableTopWidth);
    EXPECT_EQ(read.gableBreakHeight, written.gableBreakHeight);
    EXPECT_EQ(read.ringBeam, written.ringBeam);
}

// Three steps catch different faults: writing is held against a stored file, reading against the
// house in code, and writing again shows that nothing was lost in between. A deliberate change of
// the format needs the example file changed as well.
TEST(WallGroupsFile, HouseIsWrittenAsTheExampleFileAndReadBackByteForByte) {
    const std::string example = FileText(BLOCKCALC_TEST_DATA "/three-groups.blockcalc");
    EXPECT_EQ(EstimateFile::Write(House()), example);
    const calc::Estimate read = EstimateFile::Read(example);
    // ASSERT stops the test here on a wrong count, since the loop below indexes House().groups by
    // the positions read.
    ASSERT_EQ(read.groups.size(), 3u);
    for (std::size_t i = 0; i < read.groups.size(); ++i) ExpectSameGroup(read.groups[i], House().groups[i]);
    EXPECT_TRUE(read.order == House().order);
    EXPECT_TRUE(read.thermal == House().thermal);
    EXPECT_EQ(EstimateFile::Write(read), example);
}

// The keys of each kind, in the order written: a walls group has its
// length and height where an outline's building sizes stand, and no ring
// beam.
TEST(WallGroupsFile, WritesEachKindsKeysInTheWindowsOrder) {
    // ordered_json is needed for this test: it yields the keys in the order they stand in the
    // text, where plain json would yield them sorted.
    const ordered_json file = ordered_json::parse(EstimateFile::Write(House()));
    std::vector<std::string> top;
    for (const auto& [key, value] : file.items()) top.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"format", "version", "groups", "order", "thermal"}));
    const auto keysOf = [&file](std::size_t group) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : file["groups"][group].items()) keys.push_back(key);
        return keys;
    };
    // An outline group's keys are the three common ones, then all inputs in the table's order,
    // then the three gable keys and the ring beam.
    std::vector<std::string> outline{"name", "kind", "floor"};
    for (const calc::CalcInputField& field : calc::CalcInputFields) outline.push_back(field.inputName);
    for (const char* key : {"gable_shape", "gable_top_width_m", "gable_break_height_m", "ring_beam"}) outline.push_back(key);
    EXPECT_EQ(keysOf(0), outline);
    std::vector<std::string> walls = outline;
    // Positions 0 to 2 hold name, kind and floor, so the erased range 3 to 7 is the first five
    // inputs of CalcInputFields. Two wall keys take their place and pop_back drops "ring_beam",
    // leaving four keys fewer than an outline has. Reordering the table's first inputs or adding a
    // key after "ring_beam" breaks these positions.
    walls.erase(walls.begin() + 3, walls.begin() + 8);
    walls.insert(walls.begin() + 3, {"wall_length_m", "wall_height_m"});
    walls.pop_back();
    EXPECT_EQ(keysOf(1), walls);
}

// Files written before houses of several groups open as the one group they
// describe and are written back as they were.
TEST(WallGroupsFile, FirstVersionFileOpensAsOneGroupAndIsWrittenBackAsItWas) {
    const std::string file = FileText(BLOCKCALC_TEST_DATA "/first-version.blockcalc");
    const calc::Estimate read = EstimateFile::Read(file);
    ASSERT_EQ(read.groups.size(), 1u);
    // Only the inputs are copied from what was read, so the comparison really checks the other
    // fields: name, floor, kind, gables and ring beam must have their start values. The inputs
    // themselves are checked by the price below and by writing the file back unchanged.
    WallGroup expected;
    expected.input = read.groups.front().input;
    ExpectSameGroup(read.groups.front(), expected);
    EXPECT_EQ(read.groups.front().input.Edit_BrickPrice, "210 руб");
    EXPECT_EQ(EstimateFile::Write(read), file);

    // Saved before the order settings were kept: written back with them.
    const calc::Estimate saved = EstimateFile::Read(FileText(BLOCKCALC_PACKAGE_TEST "/saved.blockcalc"));
    ASSERT_EQ(saved.groups.size(), 1u);
    // Order settings missing from the file do not push it to version 2. Only the start of the text
    // is compared below, because the rewritten file gains those settings and no longer equals the
    // one read.
    EXPECT_TRUE(EstimateFile::FirstVersionHolds(saved));
    EXPECT_EQ(saved.groups.front().input.Edit_a, "9,5");
    EXPECT_TRUE(EstimateFile::Write(saved).starts_with("{\n  \"format\": \"blockcalc-estimate\",\n  \"version\": 1,\n"));
}

// The change is applied to the single start group of a new Estimate; firstVersion tells whether
// the result must still be written as version 1.
struct OneGroupCase {
    const char* name;
    std::function<void(WallGroup&)> change;
    bool firstVersion;
};

// Whatever of the one group version 1 cannot hold makes the file version 2;
// what it holds (the inputs, a walls group's unused length) does not.
const OneGroupCase OneGroupCases[] = {
    {"start values", [](WallGroup&) {}, true},
    {"inputs", [](WallGroup& group) { group.input.Edit_b = "12"; }, true},
    {"another name", [](WallGroup& group) { group.name = "Дом"; }, false},
    {"second floor", [](WallGroup& group) { group.floor = 2; }, false},
    {"walls", [](WallGroup& group) { group.kind = calc::WallGroupKind::Walls; }, false},
    {"trapezoid gables", [](WallGroup& group) { group.gableShape = calc::GableShape::Trapezoid; }, false},
    {"mansard gables", [](WallGroup& group) { group.gableShape = calc::GableShape::Mansard; }, false},
    {"top width typed", [](WallGroup& group) { group.gableTopWidth = "0,0"; }, false},
    {"break height typed", [](WallGroup& group) { group.gableBreakHeight = "1"; }, false},
    {"no ring beam", [](WallGroup& group) { group.ringBeam = false; }, false},
};

// FirstVersionHolds and the version number in the text are checked separately, so the predicate
// and the writer cannot drift apart unnoticed.
TEST(WallGroupsFile, OneGroupIsWrittenAsVersionOneOnlyWhenItHoldsAll) {
    for (const OneGroupCase& c : OneGroupCases) {
        SCOPED_TRACE(c.name);
        calc::Estimate estimate;
        c.change(estimate.groups.front());
        const std::string text = EstimateFile::Write(estimate);
        EXPECT_EQ(EstimateFile::FirstVersionHolds(estimate), c.firstVersion);
        EXPECT_EQ(ordered_json::parse(text)["version"], c.firstVersion ? 1 : 2);
        const calc::Estimate read = EstimateFile::Read(text);
        ASSERT_EQ(read.groups.size(), 1u);
        // A walls group's keys leave out the building sizes and the ring beam, so its fields are
        // not compared here. The rewritten text in the next line still covers that case.
        if (estimate.groups.front().kind == calc::WallGroupKind::Outline) ExpectSameGroup(read.groups.front(), estimate.groups.front());
        EXPECT_EQ(EstimateFile::Write(read), text);
    }
}

// The most groups, each of the longest name in characters of four bytes,
// fit in a file.
TEST(WallGroupsFile, MostGroupsOfLongestNamesFitTheLimit) {
    // A new Estimate already holds one group; left in, it would make the count one too many.
    calc::Estimate house;
    house.groups.clear();
    for (std::size_t i = 0; i < estimate::MaxWallGroups; ++i) {
        WallGroup group;
        // The number makes each name unique, as repeated names are refused. Padding then fills it
        // up to the limit: with 100 characters, group 7 gets one digit and 99 four-byte
        // characters, 397 bytes in UTF-8.
        group.name = std::to_string(i);
        for (std::size_t n = group.name.size(); n < estimate::MaxGroupNameCharacters; ++n) group.name += "💡";
        house.groups.push_back(group);
    }
    const std::string text = EstimateFile::Write(house);
    EXPECT_LE(text.size(), EstimateFile::MaxFileBytes);
    EXPECT_EQ(EstimateFile::Read(text).groups.size(), estimate::MaxWallGroups);
    // One group over the limit must be refused on writing. Its start name repeats none of the
    // numbered names, so the count is the only fault.
    house.groups.push_back(WallGroup{});
    EXPECT_THROW(EstimateFile::Write(house), estimate::EstimateFileError);
}

// Each change spoils a fresh House(), and the reason is the whole message expected.
struct UnwritableCase {
    const char* name;
    std::function<void(calc::Estimate&)> change;
    const char* reason;
};

// Indices in the messages count from 0 in House's order. A group with a usable name is shown with
// it, as in groups[2] ("Мансарда"), while the one with an empty name is shown by index alone.
const UnwritableCase UnwritableCases[] = {
    {"no group", [](calc::Estimate& house) { house.groups.clear(); }, "\"groups\" is [], no group"},
    {"repeated name", [](calc::Estimate& house) { house.groups[2].name = house.groups[1].name; },
     "groups[2] (\"Перегородки бани\"): \"name\" is given to groups[1] too"},
    {"empty name", [](calc::Estimate& house) { house.groups[1].name.clear(); }, "groups[1]: \"name\" is \"\", empty"},
    {"name not UTF-8", [](calc::Estimate& house) { house.groups[1].name = "\xFF"; }, "a text is not valid UTF-8"},
    {"floor 0", [](calc::Estimate& house) { house.groups[2].floor = 0; },
     "groups[2] (\"Мансарда\"): \"floor\" is 0, outside 1 to 99"},
    {"count out of range", [](calc::Estimate& house) { house.groups[1].input.CSpinEdit_DoorCount = 10000; },
     "groups[1] (\"Перегородки бани\"): \"door_count\" is 10000, outside 0 to 9999"},
};

// Writing must fail for the same faults that reading refuses, or a user could save a house that
// will not open again.
TEST(WallGroupsFile, RefusesToWriteWhatItCouldNotRead) {
    for (const UnwritableCase& c : UnwritableCases) {
        SCOPED_TRACE(c.name);
        calc::Estimate house = House();
        c.change(house);
        try {
            EstimateFile::Write(house);
            ADD_FAILURE() << "written";
        } catch (const estimate::EstimateFileError& error) {
            EXPECT_EQ(std::string(error.what()), c.reason);
        }
    }
}

// The house's file with one change made to its object.
std::string HouseFileWith(const std::function<void(ordered_json&)>& change) {
    // Starting from a valid file makes the given change its only fault. The indent passed to dump
    // also puts a space after each colon, which InputTwiceInAGroup relies on in its search.
    ordered_json file = ordered_json::parse(EstimateFile::Write(House()));
    change(file);
    return file.dump(2);
}

// The key and value are captured by copy because the returned function runs after this one has
// ended; the key is a pointer, so it must outlive the function, as a literal does. A key already
// there is replaced in place, and a new one is added, which is how the unknown-key cases are made.
std::function<void(ordered_json&)> SetInGroup(std::size_t group, const char* key, ordered_json value) {
    return [=](ordered_json& file) { file["groups"][group][key] = value; };
}

// Counterpart of SetInGroup for the cases of a missing key; the key must likewise be a literal or
// otherwise outlive the returned function.
std::function<void(ordered_json&)> EraseFromGroup(std::size_t group, const char* key) {
    return [=](ordered_json& file) { file["groups"][group].erase(key); };
}

// The partitions' door count given twice.
std::string InputTwiceInAGroup() {
    // An ordered_json object cannot hold a key twice, so the second one is put into the text. The
    // ground floor has 1 door, so the first match is in the partitions, giving "door_count": 3,
    // "door_count": 2. Without a match, insert would throw std::out_of_range.
    std::string text = HouseFileWith([](ordered_json&) {});
    return text.insert(text.find("\"door_count\": 2"), "\"door_count\": 3, ");
}

// Unlike the unwritable cases, each one carries a finished file text, since most of these faults
// cannot be expressed in a calc::Estimate.
struct Refusal {
    const char* name;
    std::string text;
    std::string reason;  // the whole message
};

const Refusal Refusals[] = {
    {"no groups key", HouseFileWith([](ordered_json& file) { file.erase("groups"); }), "\"groups\" is missing"},
    {"groups not an array", HouseFileWith([](ordered_json& file) { file["groups"] = 5; }), "\"groups\" is 5, not an array"},
    {"no group", HouseFileWith([](ordered_json& file) { file["groups"] = ordered_json::array(); }),
     "\"groups\" is [], no group"},
    {"more than 1000 groups",
     HouseFileWith([](ordered_json& file) { file["groups"] = ordered_json(std::vector<int>(1001, 0)); }),
     "\"groups\" holds 1001 groups, more than 1000"},
    {"group not an object", HouseFileWith([](ordered_json& file) { file["groups"][1] = "Перегородки"; }),
     "groups[1] is \"\\u041f\\u0435\\u0440\\u0435\\u0433\\u043e\\u0..., not an object"},
    {"name missing", HouseFileWith(EraseFromGroup(1, "name")), "groups[1]: \"name\" is missing"},
    {"name empty", HouseFileWith(SetInGroup(1, "name", "")), "groups[1]: \"name\" is \"\", empty"},
    {"name a number", HouseFileWith(SetInGroup(0, "name", 1)), "groups[0]: \"name\" is 1, not a text"},
    {"name of 101 characters", HouseFileWith(SetInGroup(2, "name", std::string(101, 'x'))),
     "groups[2]: \"name\" is \"" + std::string(39, 'x') + "..., longer than 100 characters"},
    {"name with a line feed", HouseFileWith(SetInGroup(2, "name", "Ман\nсарда")),
     "groups[2]: \"name\" is \"\\u041c\\u0430\\u043d\\n\\u0441\\u0430\\u0440\\..., a text with a control character"},
    {"name repeated", HouseFileWith(SetInGroup(2, "name", "Наружные стены")),
     "groups[2] (\"Наружные стены\"): \"name\" is given to groups[0] too"},
    {"unknown kind", HouseFileWith(SetInGroup(1, "kind", "wall")),
     "groups[1] (\"Перегородки бани\"): \"kind\" is \"wall\", not \"outline\" or \"walls\""},
    {"kind missing", HouseFileWith(EraseFromGroup(1, "kind")), "groups[1] (\"Перегородки бани\"): \"kind\" is missing"},
    {"floor 0", HouseFileWith(SetInGroup(2, "floor", 0)), "groups[2] (\"Мансарда\"): \"floor\" is 0, outside 1 to 99"},
    {"floor 100", HouseFileWith(SetInGroup(2, "floor", 100)), "groups[2] (\"Мансарда\"): \"floor\" is 100, outside 1 to 99"},
    {"floor with a fraction", HouseFileWith(SetInGroup(2, "floor", 1.5)),
     "groups[2] (\"Мансарда\"): \"floor\" is 1.5, not a whole number from 1 to 99"},
    {"floor as text", HouseFileWith(SetInGroup(2, "floor", "2")),
     "groups[2] (\"Мансарда\"): \"floor\" is \"2\", not a whole number from 1 to 99"},
    {"unknown gable shape", HouseFileWith(SetInGroup(2, "gable_shape", "hip")),
     "groups[2] (\"Мансарда\"): \"gable_shape\" is \"hip\", not \"triangle\", \"trapezoid\" or \"mansard\""},
    {"gable key missing", HouseFileWith(EraseFromGroup(0, "gable_break_height_m")),
     "groups[0] (\"Наружные стены\"): \"gable_break_height_m\" is missing"},
    {"input missing", HouseFileWith(EraseFromGroup(1, "door_count")),
     "groups[1] (\"Перегородки бани\"): \"door_count\" is missing"},
    {"ring beam missing", HouseFileWith(EraseFromGroup(0, "ring_beam")),
     "groups[0] (\"Наружные стены\"): \"ring_beam\" is missing"},
    {"unknown key", HouseFileWith(SetInGroup(0, "colour", "red")), "groups[0] (\"Наружные стены\"): unknown key \"colour\""},
    {"control name", HouseFileWith(SetInGroup(0, "Edit_b", "7")), "groups[0] (\"Наружные стены\"): unknown key \"Edit_b\""},
    {"ring beam in a walls group", HouseFileWith(SetInGroup(1, "ring_beam", true)),
     "groups[1] (\"Перегородки бани\"): \"ring_beam\" is not a key of a walls group"},
    {"building size in a walls group", HouseFileWith(SetInGroup(1, "building_length_m", "7")),
     "groups[1] (\"Перегородки бани\"): \"building_length_m\" is not a key of a walls group"},
    {"wall length in an outline group", HouseFileWith(SetInGroup(2, "wall_length_m", "7")),
     "groups[2] (\"Мансарда\"): \"wall_length_m\" is not a key of an outline group"},
    {"input out of range", HouseFileWith(SetInGroup(1, "door_count", 10000)),
     "groups[1] (\"Перегородки бани\"): \"door_count\" is 10000, outside 0 to 9999"},
    {"input not in its list", HouseFileWith(SetInGroup(2, "wall_thickness_blocks", "3")),
     "groups[2] (\"Мансарда\"): \"wall_thickness_blocks\" is \"3\", not an item of its list"},
    {"wall length as a number", HouseFileWith(SetInGroup(1, "wall_length_m", 14.5)),
     "groups[1] (\"Перегородки бани\"): \"wall_length_m\" is 14.5, not a text"},
    {"gable size with a control character", HouseFileWith(SetInGroup(2, "gable_top_width_m", "4\u0085")),
     "groups[2] (\"Мансарда\"): \"gable_top_width_m\" is \"4\\u0085\", a text with a control character"},
    {"ring beam as a number", HouseFileWith(SetInGroup(0, "ring_beam", 1)),
     "groups[0] (\"Наружные стены\"): \"ring_beam\" is 1, not true or false"},
    {"input twice in a group", InputTwiceInAGroup(), "\"door_count\" is given twice"},
    {"input at the top", HouseFileWith([](ordered_json& file) { file["building_length_m"] = "7"; }),
     "input \"building_length_m\" at the top of a version 2 file, outside \"groups\""},
    {"unknown key at the top", HouseFileWith([](ordered_json& file) { file["house"] = "1"; }), "unknown key \"house\""},
    {"groups in a version 1 file", HouseFileWith([](ordered_json& file) { file["version"] = 1; }),
     "\"groups\" in a version 1 file (a house of wall groups is version 2)"},
    {"newer version", HouseFileWith([](ordered_json& file) { file["version"] = 3; }),
     "\"version\" is 3, newer than this program reads (2)"},
};

// Whole messages are compared, so the index, the name, the key and the shown value are all
// checked, and a change of wording must be made in the table too.
TEST(WallGroupsFile, RefusesBadGroupsSayingWhy) {
    for (const Refusal& refusal : Refusals) {
        SCOPED_TRACE(refusal.name);
        try {
            EstimateFile::Read(refusal.text);
            ADD_FAILURE() << "read without complaint";
        } catch (const estimate::EstimateFileError& error) {
            EXPECT_EQ(std::string(error.what()), refusal.reason);
        }
    }
}

// A name is counted in characters, not bytes, and need not be ASCII.
TEST(WallGroupsFile, NameOfHundredCharactersOfAnyScriptIsRead) {
    // These take one, two and four bytes in UTF-8, so the names are 100, 200 and 400 bytes long; a
    // limit counted in bytes would pass only the first. The case of 101 letters above covers the
    // other side of the limit.
    for (const char* character : {"x", "ж", "💡"}) {
        std::string name;
        for (int i = 0; i < 100; ++i) name += character;
        const calc::Estimate read = EstimateFile::Read(HouseFileWith(SetInGroup(2, "name", name)));
        EXPECT_EQ(read.groups[2].name, name);
    }
}

}  // namespace
