// The heat-protection settings kept in estimate files: written only when
// set, read back as written, older files and hand-written ones alike.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "SettingsObjectRefusals.h"

namespace {

using estimate::EstimateFile;
using calc::ThermalSettings;
using nlohmann::ordered_json;

// Names a town and leaves the heating period's mean temperature and days unset, which the written
// object shows as null.
ThermalSettings InMoscow() {
    ThermalSettings settings;
    settings.town = "Москва";
    settings.indoorTemp = 21.5;
    settings.conditions = calc::OperatingConditions::A;
    settings.conductivity = 0.12;
    return settings;
}

// The opposite of InMoscow: both heating numbers are given and the town keeps its start value, so
// the round trip meets these two settings both empty and filled.
ThermalSettings TypedClimate() {
    ThermalSettings settings;
    settings.heatingMeanTemp = -10.5;
    settings.heatingDays = 250;
    return settings;
}

// Read gets the parsed object dumped again, not the text Write gave, so the compact form on a
// single line has to be accepted as well.
TEST(ThermalEstimateFile, StartSettingsWriteNoObject) {
    const ordered_json object = ordered_json::parse(EstimateFile::Write({}));
    EXPECT_FALSE(object.contains("thermal"));
    EXPECT_EQ(EstimateFile::Read(object.dump()).thermal, ThermalSettings{});
}

TEST(ThermalEstimateFile, ReadsBackWhatItWrites) {
    for (const ThermalSettings& settings : {InMoscow(), TypedClimate()}) {
        // The two empty braces leave the input and the order at their start values; the
        // heat-protection settings are the third argument.
        const std::string text = EstimateFile::Write(calc::EstimateOf({}, {}, settings));
        EXPECT_EQ(EstimateFile::Read(text).thermal, settings) << text;
    }
    const ordered_json object = ordered_json::parse(EstimateFile::Write(calc::EstimateOf({}, {}, InMoscow())));
    // Unset numbers are written as null, not left out. The town can stand here as typed because
    // dump() keeps Cyrillic letters as UTF-8 unless it is told to escape them.
    EXPECT_EQ(object["thermal"].dump(),
              R"({"town":"Москва","heating_mean_temp_c":null,"heating_days":null,"indoor_temp_c":21.5,)"
              R"("conditions":"A","conductivity_w_mk":0.12})");
}

// A hand-written object may leave settings out: they keep their start values.
TEST(ThermalEstimateFile, MissingSettingsKeepTheirStartValues) {
    ordered_json object = ordered_json::parse(EstimateFile::Write({}));
    // The heating numbers are absent here, not null, and must still come out the same as in a
    // start ThermalSettings.
    object["thermal"] = {{"town", "Казань"}};
    ThermalSettings expected;
    expected.town = "Казань";
    EXPECT_EQ(EstimateFile::Read(object.dump()).thermal, expected);
}

// The ends of the conductivity's range are conductivities a file keeps.
TEST(ThermalEstimateFile, KeepsTheConductivityRangesEnds) {
    // Both ends belong to the range: 0.02 and 3.0 are read back, while the refusals below turn
    // away 0.0199 and 3.5.
    for (const double conductivity : {0.02, 3.0}) {
        ThermalSettings settings = InMoscow();
        settings.conductivity = conductivity;
        EXPECT_EQ(EstimateFile::Read(EstimateFile::Write(calc::EstimateOf({}, {}, settings))).thermal, settings) << conductivity;
    }
}

TEST(ThermalEstimateFile, RefusesBadObjectsSayingWhy) {
    const SettingsObjectRefusal refusals[] = {
        {"not an object", "Москва", "\"thermal\" is \"\\u041c\\u043e\\u0441\\u043a\\u0432\\u0430\", not an object"},
        {"unknown key", {{"city", "Москва"}}, "unknown thermal setting \"city\""},
        {"conditions C", {{"conditions", "C"}}, "\"conditions\" is \"C\", not A or B"},
        {"town as number", {{"town", 5}}, "\"town\" is 5, not a text"},
        {"days as text", {{"heating_days", "200"}}, "\"heating_days\" is \"200\", not a number or null"},
        {"indoor null", {{"indoor_temp_c", nullptr}}, "\"indoor_temp_c\" is null, not a number"},
        {"conductivity below any material's", {{"conductivity_w_mk", 0.0199}},
         "\"conductivity_w_mk\" is 0.0199, outside 0.02 to 3"},
        {"conductivity above any material's", {{"conductivity_w_mk", 3.5}}, "\"conductivity_w_mk\" is 3.5, outside 0.02 to 3"},
    };
    ExpectEachRefused("thermal", refusals);
}

}  // namespace
