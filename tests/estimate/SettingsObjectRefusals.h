#pragma once

// A settings object of estimate files (the plan's, the heat-protection
// check's) refused whole, each case saying why.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

struct SettingsObjectRefusal {
    const char* name;
    nlohmann::ordered_json object;  // put under the object's key of a start file
    const char* reason;             // what the refusal says, among its words
};

inline void ExpectEachRefused(std::string_view key, std::span<const SettingsObjectRefusal> refusals) {
    for (const SettingsObjectRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        nlohmann::ordered_json file = nlohmann::ordered_json::parse(estimate::EstimateFile::Write({}));
        file[std::string(key)] = refusal.object;
        try {
            estimate::EstimateFile::Read(file.dump());
            ADD_FAILURE() << "read without complaint";
        } catch (const estimate::EstimateFileError& error) {
            EXPECT_NE(std::string(error.what()).find(refusal.reason), std::string::npos) << error.what();
        }
    }
}
