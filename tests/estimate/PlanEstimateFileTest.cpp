// The masonry plan's settings kept in estimate files: written only when
// set, read back as written, older files and hand-written ones alike.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "SettingsObjectRefusals.h"

namespace {

using calc::PlanSettings;
using estimate::EstimateFile;
using nlohmann::ordered_json;

// The estimate is otherwise a start one, so what Write adds to its text beyond a start file comes
// from the plan's settings alone.
calc::Estimate WithPlan(const PlanSettings& plan) {
    calc::Estimate estimate;
    estimate.plan = plan;
    return estimate;
}

// Sets four settings and leaves the rest alone. The test of the written text names those too, such
// as min_piece_m at 0.1, so a new start value for one of them changes the text expected there.
PlanSettings Changed() {
    PlanSettings settings;
    settings.levellingBed = 30;
    settings.bondOffset = 0.15;
    settings.fillHeightLeft = true;
    settings.orderFromPlan = true;
    return settings;
}

// A missing "plan" object is no error: Read answers it with the start settings.
TEST(PlanEstimateFile, StartSettingsWriteNoObject) {
    const std::string text = EstimateFile::Write({});
    EXPECT_FALSE(ordered_json::parse(text).contains("plan"));
    EXPECT_EQ(EstimateFile::Read(text).plan, PlanSettings{});
}

TEST(PlanEstimateFile, ReadsBackWhatItWritesEverySettingInTheTablesOrder) {
    const std::string text = EstimateFile::Write(WithPlan(Changed()));
    EXPECT_EQ(EstimateFile::Read(text).plan, Changed()) << text;
    // The object is compared as text because ordered_json keeps the file's key order, where
    // nlohmann::json would sort it, so a moved key fails here. Numbers held as doubles print with
    // a fraction: 30 becomes 30.0.
    EXPECT_EQ(ordered_json::parse(text)["plan"].dump(),
              R"({"levelling_bed_mm":30.0,"bond_offset_m":0.15,"min_piece_m":0.1,"sill_height_m":0.9,)"
              R"("levelling_bag_mass_kg":25.0,"levelling_mix_kg_m3":1800.0,"fill_height_left":true,)"
              R"("order_from_plan":true})");
}

// A house of several groups (version 2) keeps them too.
TEST(PlanEstimateFile, HouseKeepsThem) {
    calc::Estimate house = WithPlan(Changed());
    // The second group is what raises the file to version 2. The plan belongs to the estimate, not
    // to a group, so the house has one set of settings.
    house.groups.push_back(calc::WallGroup{});
    house.groups.back().name = "Перегородки";
    const std::string text = EstimateFile::Write(house);
    EXPECT_EQ(ordered_json::parse(text)["version"], 2);
    EXPECT_EQ(EstimateFile::Read(text).plan, Changed());
}

// A hand-written object may leave settings out: they keep their start values.
TEST(PlanEstimateFile, MissingSettingsKeepTheirStartValues) {
    ordered_json object = ordered_json::parse(EstimateFile::Write({}));
    // A start file has no "plan" key, so this line adds it. The nested braces make a JSON object
    // with one key, not an array.
    object["plan"] = {{"order_from_plan", true}};
    PlanSettings expected;
    expected.orderFromPlan = true;
    EXPECT_EQ(EstimateFile::Read(object.dump()).plan, expected);
}

TEST(PlanEstimateFile, RefusesBadObjectsSayingWhy) {
    // Each object goes under "plan" in a start file. The reason has to occur only somewhere in the
    // message, so a case may give just its telling part.
    const SettingsObjectRefusal refusals[] = {
        {"not an object", 20, "\"plan\" is 20, not an object"},
        {"unknown key", {{"bond_m", 0.1}}, "unknown plan setting \"bond_m\""},
        {"number as text", {{"levelling_bed_mm", "20"}}, "\"levelling_bed_mm\" is \"20\", not a number from 5 to 100"},
        {"number null", {{"min_piece_m", nullptr}}, "\"min_piece_m\" is null, not a number from 0.05 to 1"},
        {"below the range", {{"bond_offset_m", 0.05}}, "\"bond_offset_m\" is 0.05, outside 0.1 to 1"},
        {"above the range", {{"levelling_mix_kg_m3", 3001}}, "\"levelling_mix_kg_m3\" is 3001, outside 500 to 3000"},
        {"flag as number", {{"order_from_plan", 1}}, "\"order_from_plan\" is 1"},
        {"flag as text", {{"fill_height_left", "true"}}, "\"fill_height_left\" is \"true\""},
    };
    ExpectEachRefused("plan", refusals);
}

}  // namespace
