// Estimates written to files and read back; files the reader must refuse.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "calc/CalcInputFields.h"
#include "calc/OrderSettingFields.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

namespace {

using calc::CalcInput;
using estimate::EstimateFile;
using calc::OrderSettings;
using nlohmann::json;

// An input far from the start values: every section open, every box
// checked, texts a number reader would not take, the ends of the ranges.
CalcInput UnusualInput() {
    // No field keeps its start value where it could hide a loss. The texts are held as typed, so
    // "abc" and an empty text are as legal here as a number; the calculation's reading of them
    // plays no part in the file.
    CalcInput input;
    input.Edit_b = "7,5";
    input.Edit_a = "abc";
    input.Edit_h = "";
    input.Edit_S = " 1e3 \"кв\" \\ ";
    input.CheckBox_S = true;
    // The highest count a file holds: 10000 is refused both on writing and on reading.
    input.CSpinEdit_FrontCount = 9999;
    input.Edit_FrontWidth = "💡";
    input.CheckBox_FrontS = true;
    input.CSpinEdit_WindowCount = 3;
    input.CheckBox_WindowS = true;
    input.CSpinEdit_DoorCount = 1;
    input.CheckBox_DoorS = true;
    // This must be an item of its list, unlike the free texts above. A file with "3" here is
    // refused, so an invented value would make Write throw instead of testing the round trip.
    input.ComboBox_WallThickness = "2,5";
    input.ComboBox_SolutionThickness = "20";
    // A tab is the one control character used here, and it is accepted in a text. A line feed, a
    // NUL or a DEL in the same place would be refused.
    input.Edit_BrickPrice = "1\t000";
    // Index 0 is the lowest a file may hold. The report tool also takes -1 for no selection, but a
    // file does not.
    input.ComboBox_Masonrymesh = 0;
    return input;
}

// Every setting away from its start value, most at an end of the range
// the window's box takes.
OrderSettings UnusualOrder() {
    // Each value must lie within its box's range and decimals, or Write refuses the estimate.
    // Examples are 1000 for a reserve of 0 to 1000, 0.001 for a pallet volume of 0.001 to 100, and
    // 40 for a bar diameter of 6 to 40.
    OrderSettings order;
    order.reservePercent = 1000;
    order.blocksPerPallet = 10000;
    order.palletVolume = 0.001;
    order.wholePallets = false;
    // Eleven significant digits, which a double holds apart from its neighbours. Text written with
    // fewer digits would read back as another number and fail the exact comparison.
    order.palletDeposit = 999999999.99;
    order.bagMass = 0.01;
    order.bagPrice = 12.34;
    order.truckCapacity = 1000;
    order.tripPrice = 1e9;
    order.lintelBearing = 1;
    order.uBlockLength = 0.001;
    order.uBlockShell = 0.5;
    order.lintelBars = 0;
    order.ringBeam = false;
    order.ringBeamBars = 20;
    order.rebarStock = 2;
    order.rebarDiameter = 40;
    order.uBlockPrice = 0.01;
    order.concretePrice = 1e9;
    order.rebarPrice = 54321.5;
    return order;
}

// Field by field, so that a failure names the input or setting that differs.
void ExpectSameInputs(const CalcInput& read, const CalcInput& written) {
    // The walk goes over the field table, so an input added there is compared without a change
    // here. Each entry holds a pointer to a member of one of several types, and std::visit calls
    // the lambda with the right one. EXPECT rather than ASSERT lets one run report all the inputs
    // that differ.
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        std::visit([&](auto member) { EXPECT_EQ(read.*member, written.*member) << field.inputName; }, field.member);
}

// Numbers are compared exactly, with no tolerance: a setting has to come back as the same double
// it was written from. A setting that was not given equals only another that was not given, so
// null and 0 are told apart.
void ExpectSameOrder(const OrderSettings& read, const OrderSettings& written) {
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        std::visit([&](auto member) { EXPECT_EQ(read.*member, written.*member) << field.name; }, field.member);
}

// The start estimate covers settings that are not given, and the unusual one covers those that
// are. A key the reader skipped would leave the start value in place, which the second estimate
// shows up because its values differ from the start ones.
TEST(EstimateFile, ReadsBackWhatItWrites) {
    for (const calc::Estimate& estimate : {calc::Estimate{}, calc::EstimateOf(UnusualInput(), UnusualOrder())}) {
        const calc::Estimate read = EstimateFile::Read(EstimateFile::Write(estimate));
        // The inputs belong to a group of the estimate while the order settings belong to the
        // estimate itself. Calling front() requires at least one group, so both a default estimate
        // and a read one must have it.
        ExpectSameInputs(read.groups.front().input, estimate.groups.front().input);
        ExpectSameOrder(read.order, estimate.order);
    }
}

// The layout is pinned as text, not only as parsed JSON, because parsing would hide a change of
// key order, indent or number form. The estimate is written as version 1 although the reader takes
// versions up to 2.
TEST(EstimateFile, WritesMarkerVersionEveryInputInOrderAndEverySetting) {
    const std::string text = EstimateFile::Write(calc::EstimateOf(UnusualInput(), {}));
    EXPECT_TRUE(text.starts_with("{\n  \"format\": \"blockcalc-estimate\",\n  \"version\": 1,\n"
                                 "  \"building_length_m\": \"7,5\",\n"));
    // The mesh index is the last input, and the order object follows it at once. A number setting
    // keeps its decimal point, so 5 is written as 5.0, and a setting that was not given is written
    // as null instead of being left out.
    EXPECT_NE(text.find("  \"mesh_interval_index\": 0,\n  \"order\": {\n    \"reserve_percent\": 5.0,\n"
                        "    \"blocks_per_pallet\": null,\n"),
              std::string::npos);
    EXPECT_NE(text.find("    \"trip_price_rub\": 0.0,\n    \"lintel_bearing_m\": 0.25,\n"
                        "    \"u_block_length_m\": null,\n"),
              std::string::npos);
    // Nothing comes after the order object for this estimate, and the text ends in a single line
    // feed.
    EXPECT_TRUE(text.ends_with("    \"rebar_price_rub_t\": 0.0\n  }\n}\n"));
    // Texts stay readable UTF-8 rather than \u escapes.
    EXPECT_NE(text.find("\"кв\\\""), std::string::npos);
    // The 3 stands for "format", "version" and "order"; the other keys are the inputs, one for
    // each entry of the table. A field added to the table but not written, or a stray key, breaks
    // the count.
    EXPECT_EQ(json::parse(text).size(), 3 + calc::CalcInputFields.size());
    EXPECT_EQ(json::parse(text)["order"].size(), calc::OrderSettingFields.size());
}

// Write holds to the reader's ranges and throws the same error type, so a bad estimate fails when
// it is saved and not when someone opens the file later.
TEST(EstimateFile, RefusesToWriteWhatItCouldNotRead) {
    CalcInput input;
    input.CSpinEdit_DoorCount = 10000;
    EXPECT_THROW(EstimateFile::Write(calc::EstimateOf(input, {})), estimate::EstimateFileError);
    // The count of 10000 has to go first. Left in place, it would make Write throw by itself, and
    // the check of the text below would pass without testing anything.
    input = CalcInput{};
    // The byte FF occurs nowhere in valid UTF-8, so this text cannot be put in a JSON string.
    input.Edit_b = "\xFF";
    EXPECT_THROW(EstimateFile::Write(calc::EstimateOf(input, {})), estimate::EstimateFileError);
    OrderSettings order;
    order.reservePercent = -5;
    EXPECT_THROW(EstimateFile::Write(calc::EstimateOf(CalcInput{}, order)), estimate::EstimateFileError);
}

// The start values' file with one key changed (a null value removes it).
std::string StartFileWith(const std::string& key, const json& value) {
    // The ordered kind of JSON object keeps the writer's key order, where plain json would sort
    // the keys. A key that is not there yet is added at the end, which is how the unknown inputs
    // get in.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(EstimateFile::Write({}));
    // Null is taken as the sign to remove, so this function cannot store a null. The case that
    // needs one removes the key and then splices "building_width_m": null into the text.
    if (value.is_null())
        object.erase(key);
    else
        object[key] = value;
    // Without an indent the text begins with {" and has no spaces between tokens. The cases rely
    // on this: replace(1, 0, ...) puts a further key directly after the opening brace.
    return object.dump();
}

// The start values' file with one order setting changed.
std::string StartOrderWith(const std::string& key, const json& value) {
    // Unlike the function for the top-level keys, this one stores a null as a null, which the case
    // of a null pallet volume needs. Removing a setting therefore has its own function.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(EstimateFile::Write({}));
    object["order"][key] = value;
    return object.dump();
}

// Erasing one setting of the blocks leaves a file that is refused, whereas a file with no order
// object at all is read with the start settings.
std::string StartOrderWithout(const std::string& key) {
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(EstimateFile::Write({}));
    object["order"].erase(key);
    return object.dump();
}

// A JSON object in memory holds a key once, so the second bag mass has to be put into the text
// itself. Setting the version to 1 changes nothing and merely yields the compact start file.
std::string SettingTwice() {
    std::string text = StartFileWith("version", 1);
    // The searched text "order":{ is 9 characters long: seven for the quoted name, then the colon
    // and the brace. Position plus 9 is thus just inside the object, and the inserted setting
    // comes before the one already there.
    return text.insert(text.find("\"order\":{") + 9, "\"bag_mass_kg\":25,");
}

// A file written before the order settings were kept opens with their
// start values, whatever its inputs.
TEST(EstimateFile, FileWithoutOrderHasTheStartSettings) {
    // The file is written with unusual settings before they are taken out, while the inputs stay
    // unusual. Start settings in the result can then come only from the reader's handling of the
    // absent object.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(EstimateFile::Write(calc::EstimateOf(UnusualInput(), UnusualOrder())));
    object.erase("order");
    const calc::Estimate read = EstimateFile::Read(object.dump(2));
    ExpectSameInputs(read.groups.front().input, UnusualInput());
    ExpectSameOrder(read.order, OrderSettings{});
}

// A file saved before the lintels and ring beam were ordered has the nine
// settings of the blocks only: they open as saved, the lintels' settings
// at their start values.
TEST(EstimateFile, FileWithoutLintelSettingsHasTheirStartValues) {
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(EstimateFile::Write(calc::EstimateOf(UnusualInput(), UnusualOrder())));
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        if (field.group == calc::OrderSettingGroup::LintelsAndRingBeam) object["order"].erase(std::string(field.name));
    // A fixed number on purpose: it is what such a saved file holds. ASSERT ends the test here if
    // a setting changes group, since the file below would no longer be the one described.
    ASSERT_EQ(object["order"].size(), 9u);
    // The expected order starts from what was saved, and the loop then puts back the start value
    // for each setting that was erased. The blocks' settings must not fall back along with them.
    OrderSettings expected = UnusualOrder();
    const OrderSettings start;
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        if (field.group == calc::OrderSettingGroup::LintelsAndRingBeam)
            std::visit([&](auto member) { expected.*member = start.*member; }, field.member);
    ExpectSameOrder(EstimateFile::Read(object.dump(2)).order, expected);
}

// Hand-written settings: whole numbers for numbers, a typed pallet.
TEST(EstimateFile, SettingsMayBeWrittenAsWholeNumbers) {
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(EstimateFile::Write({}));
    // The library stores 10 as an integer and 10.0 as a double, and the reader must take both for
    // a setting held as a double. The start value of the second setting is null, so this also puts
    // a number where the writer had none.
    object["order"]["reserve_percent"] = 10;
    object["order"]["blocks_per_pallet"] = 150;
    OrderSettings expected;
    expected.reservePercent = 10;
    expected.blocksPerPallet = 150;
    ExpectSameOrder(EstimateFile::Read(object.dump()).order, expected);
}

// One text for Read and a piece of the message it must give. A piece is enough where the rest
// comes from the JSON library or repeats another case; the quoted value and the range are given
// where they are the point.
struct Refusal {
    const char* name;
    std::string text;
    const char* reason;  // a part of the message
};

// Columns count bytes from 1: in the Latin-1 case the opening quote is at 55, the 7 at 56 and the
// bad byte at 57. Values of 18446744073709551615 check that the largest 64-bit number is not
// wrapped into a small or negative one. Quoted values lose what is nested too deep: an array in
// the file shows its items, but one a level further down is shown as []. The texts are built
// before main, so Write has to work that early.
const Refusal Refusals[] = {
    {"empty", "", "not valid JSON at column 1"},
    {"not JSON", "building_length_m=7", "not valid JSON at column 1"},
    {"Latin-1 text", "{\"format\": \"blockcalc-estimate\", \"building_length_m\": \"7\xB4\"}",
     "not valid JSON at column 57: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
    {"something after the object", StartFileWith("version", 1) + "{}", "not valid JSON at column "},
    {"number beyond a double", StartFileWith("version", 1).replace(1, 0, "\"x\": 1e400,"), "number out of range: 1e400"},
    // The parser would take it for the end of the text.
    {"NUL after the object", StartFileWith("version", 1) + std::string("\0{", 2), "NUL byte at column "},
    // The parser reads these as 0 and as a double short of digits.
    {"number below a double", StartFileWith("version", 1).replace(1, 0, "\"x\": 1e-400,"),
     "number out of range: 1e-400"},
    {"number below the normal doubles", StartOrderWith("bag_price_rub", 0).replace(1, 0, "\"x\": -2.5e-310,"),
     "number out of range: -2.5e-310"},
    {"an array", "[{\"format\": \"blockcalc-estimate\"}]", "not a JSON object"},
    {"a string", "\"blockcalc-estimate\"", "not a JSON object"},
    {"no marker", StartFileWith("format", nullptr), "\"format\" is missing: not an estimate file"},
    {"another marker", StartFileWith("format", "blockcalc-estimates"), "\"format\" is \"blockcalc-estimates\", not \"blockcalc-estimate\""},
    {"marker not a text", StartFileWith("format", 1), "\"format\" is 1, not"},
    {"no version", StartFileWith("version", nullptr), "\"version\" is missing"},
    {"newer version", StartFileWith("version", 3), "\"version\" is 3, newer than this program reads (2)"},
    {"far newer version", StartFileWith("version", 18446744073709551615ULL), "\"version\" is 18446744073709551615, newer"},
    {"version zero", StartFileWith("version", 0), "\"version\" is 0, below the first (1)"},
    {"version as text", StartFileWith("version", "1"), "\"version\" is \"1\", not a whole number"},
    {"version with a fraction", StartFileWith("version", 1.0), "\"version\" is 1.0, not a whole number"},
    {"unknown input", StartFileWith("building_lenght_m", "7"), "unknown input \"building_lenght_m\""},
    {"control name", StartFileWith("Edit_b", "7"), "unknown input \"Edit_b\""},
    {"missing input", StartFileWith("door_width_m", nullptr), "input \"door_width_m\" is missing"},
    {"text as number", StartFileWith("building_length_m", 7), "\"building_length_m\" is 7, not a text"},
    {"text as null", StartFileWith("building_width_m", nullptr).replace(1, 0, "\"building_width_m\": null,"),
     "\"building_width_m\" is null, not a text"},
    {"check box as text", StartFileWith("walls_by_total_area", "true"), "\"walls_by_total_area\" is \"true\", not true or false"},
    {"check box as number", StartFileWith("doors_by_total_area", 1), "not true or false"},
    {"count as text", StartFileWith("gable_count", "3"), "\"gable_count\" is \"3\", not a whole number"},
    {"count with a fraction", StartFileWith("window_count", 2.5), "\"window_count\" is 2.5, not a whole number from 0 to 9999"},
    {"count below range", StartFileWith("door_count", -1), "\"door_count\" is -1, outside 0 to 9999"},
    {"count above range", StartFileWith("window_count", 10000), "outside 0 to 9999"},
    {"count far above range", StartFileWith("gable_count", 18446744073709551615ULL), "outside 0 to 9999"},
    {"mesh index beyond the list", StartFileWith("mesh_interval_index", 6), "outside 0 to 5"},
    {"mesh index below the list", StartFileWith("mesh_interval_index", -1), "\"mesh_interval_index\" is -1, outside 0 to 5"},
    {"wall thickness not in the list", StartFileWith("wall_thickness_blocks", "3"), "\"wall_thickness_blocks\" is \"3\", not an item of its list"},
    {"joint as a number", StartFileWith("mortar_joint_mm", "10.0"), "not an item of its list"},
    {"text too long", StartFileWith("block_price_rub", std::string(32768, '9')), "..., longer than 32767 characters"},
    // Read as 7 by the number reader, which stops at the NUL.
    {"escaped NUL in a text", StartFileWith("building_length_m", std::string("7\0x", 3)),
     "\"building_length_m\" is \"7\\u0000x\", a text with a control character"},
    {"line feed in a text", StartFileWith("block_weight_kg", "6\n3"), "a text with a control character"},
    {"C1 control in a text", StartFileWith("block_weight_kg", "6\u00853"), "a text with a control character"},
    {"DEL in a text", StartFileWith("block_weight_kg", "6\x7F"), "a text with a control character"},
    {"array value", StartFileWith("building_length_m", json::array({"7"})), "\"building_length_m\" is [\"7\"], not a text"},
    {"nested arrays", StartFileWith("building_length_m", json::array({json::array({1})})), "\"building_length_m\" is [[]], not a text"},
    {"duplicate input", StartFileWith("version", 1).replace(1, 0, "\"door_count\": 1,"), "\"door_count\" is given twice"},
    {"duplicate marker", StartFileWith("version", 1).replace(1, 0, "\"format\": \"x\","), "\"format\" is given twice"},
    {"order not an object", StartFileWith("order", 5), "\"order\" is 5, not an object"},
    {"order as a list", StartFileWith("order", json::array({5})), "\"order\" is [5], not an object"},
    {"unknown setting", StartOrderWith("reserve", 5), "unknown order setting \"reserve\""},
    {"missing setting", StartOrderWithout("bag_mass_kg"), "order setting \"bag_mass_kg\" is missing"},
    {"setting as text", StartOrderWith("reserve_percent", "5"), "\"reserve_percent\" is \"5\", not a number"},
    {"null for a setting never absent", StartOrderWith("pallet_volume_m3", nullptr), "\"pallet_volume_m3\" is null, not a number"},
    {"typed pallet as text", StartOrderWith("blocks_per_pallet", "150"), "\"blocks_per_pallet\" is \"150\", not a number or null"},
    {"flag as number", StartOrderWith("whole_pallets", 1), "\"whole_pallets\" is 1, not true or false"},
    {"setting below range", StartOrderWith("reserve_percent", -1), "\"reserve_percent\" is -1, outside 0 to 1000"},
    {"price above range", StartOrderWith("trip_price_rub", 1e10), "outside 0 to 1000000000"},
    {"empty pallet", StartOrderWith("pallet_volume_m3", 0), "\"pallet_volume_m3\" is 0, outside 0.001 to 100"},
    {"no blocks on a pallet", StartOrderWith("blocks_per_pallet", 0), "outside 1 to 10000"},
    {"half a block on a pallet", StartOrderWith("blocks_per_pallet", 2.5), "\"blocks_per_pallet\" is 2.5, not a whole number from 1 to 10000"},
    {"more decimals than the box", StartOrderWith("reserve_percent", 5.555), "\"reserve_percent\" is 5.555, more than 2 decimals"},
    {"setting as a list", StartOrderWith("bag_mass_kg", json::array({25})), "\"bag_mass_kg\" is [], not a number"},
    {"U-block above range", StartOrderWith("u_block_length_m", 2.5), "\"u_block_length_m\" is 2.5, outside 0.001 to 2"},
    {"half a bar", StartOrderWith("lintel_bars", 2.5), "\"lintel_bars\" is 2.5, not a whole number from 0 to 20"},
    {"rebar too thin", StartOrderWith("rebar_diameter_mm", 4), "outside 6 to 40"},
    {"ring beam as number", StartOrderWith("ring_beam", 1), "\"ring_beam\" is 1, not true or false"},
    {"duplicate setting", SettingTwice(), "\"bag_mass_kg\" is given twice"},
    {"larger than the limit", StartFileWith("version", 1) + std::string(EstimateFile::MaxFileBytes, ' '),
     "larger than 4 MiB"},
};

// Each text goes straight to Read, with no file on disk. An exception of another type, such as one
// of the JSON library's own, is not caught here and fails the test, so Read has to turn those into
// its own error.
TEST(EstimateFile, RefusesBadFilesSayingWhy) {
    for (const Refusal& refusal : Refusals) {
        // The case's name is added to each failure in this round of the loop, without which a
        // failed check would not tell which text it was.
        SCOPED_TRACE(refusal.name);
        try {
            EstimateFile::Read(refusal.text);
            // Reached only when Read returned. The failure is recorded without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const estimate::EstimateFileError& error) {
            EXPECT_NE(std::string(error.what()).find(refusal.reason), std::string::npos) << error.what();
        }
    }
}

// Plain json sorts its keys, so inputs such as "building_length_m" come before "format". The
// reader may not expect the marker first. The three bytes in front are the UTF-8 byte order mark,
// which has to be skipped before parsing.
TEST(EstimateFile, AcceptsWhitespaceKeyOrderAndAByteOrderMark) {
    json object = json::parse(EstimateFile::Write(calc::EstimateOf(UnusualInput(), UnusualOrder())));  // keys sorted
    const calc::Estimate read = EstimateFile::Read("\xEF\xBB\xBF" + object.dump(4) + "\r\n");
    ExpectSameInputs(read.groups.front().input, UnusualInput());
    ExpectSameOrder(read.order, UnusualOrder());
}

// Each test gets a folder of its own, named after the test, so tests run at the same time do not
// meet in one another's files. It is removed after a failed ASSERT too, as GoogleTest still calls
// TearDown then.
class EstimateFileOnDisk : public testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                   testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Binary mode keeps the byte count exact, which the tests at the size limit need: text mode on
    // Windows would lengthen each line feed. The stream is a temporary, so the file is closed by
    // the end of its statement and complete when the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // The answer for a file that loads is a word unlike the expected messages, so a file wrongly
    // accepted fails the comparison. Other kinds of exception pass through to the test.
    static std::string LoadError(const std::filesystem::path& path) {
        try {
            EstimateFile::Load(path);
        } catch (const estimate::EstimateFileError& error) {
            return error.what();
        }
        return "loaded";
    }
};

TEST_F(EstimateFileOnDisk, LoadsAFileOfExactlyTheLimit) {
    std::string text = EstimateFile::Write(calc::EstimateOf(UnusualInput(), {}));
    // Spaces after the object are plain JSON whitespace, so the padded text still reads. The limit
    // itself is allowed: 4194304 bytes load, and one more is refused in the next test. The text
    // must start out shorter, or resize would cut it.
    text.resize(EstimateFile::MaxFileBytes, ' ');
    ExpectSameInputs(EstimateFile::Load(Write("limit.blockcalc", text)).groups.front().input, UnusualInput());
}

TEST_F(EstimateFileOnDisk, RefusesWhatCannotBeRead) {
    // The part after the colon is the system's own wording for the error, compared in full.
    EXPECT_EQ(LoadError(folder / "absent.blockcalc"), "cannot be read: No such file or directory");
    EXPECT_EQ(LoadError(folder), "cannot be read: Is a directory");
#ifndef _WIN32
    // Opened, a FIFO without a writer would wait for ever; a device may too.
    ASSERT_EQ(mkfifo((folder / "fifo.blockcalc").c_str(), 0600), 0);
    // The kind of file has to be checked before it is opened. A check made after opening would
    // leave this test hanging instead of failing.
    EXPECT_EQ(LoadError(folder / "fifo.blockcalc"), "cannot be read: not a regular file");
    // This device gives zero bytes without end, so reading on to the end of the file would not
    // finish.
    EXPECT_EQ(LoadError("/dev/zero"), "cannot be read: not a regular file");
#endif
    // Spaces alone are not valid JSON either, yet the message is about the size. The length is
    // therefore judged before any parsing.
    EXPECT_EQ(LoadError(Write("big.blockcalc", std::string(EstimateFile::MaxFileBytes + 1, ' '))),
              "larger than 4 MiB (4194304 bytes)");
}

}  // namespace
