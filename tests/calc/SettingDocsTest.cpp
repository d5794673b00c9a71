// docs/estimate-files.md states each order setting's range and decimals in a
// table of its own; it must say what the setting's row says.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "calc/OrderSettingFields.h"
#include "calc/SettingText.h"

namespace {

// The decimals a file's number may have where the table names none.
constexpr int UsualDecimals = 2;

TEST(SettingDocs, EstimateFilesTableStatesEachRowsRange) {
    std::ifstream docs(BLOCKCALC_ESTIMATE_FILES_DOC);
    ASSERT_TRUE(docs) << BLOCKCALC_ESTIMATE_FILES_DOC;
    // "| `a`, `b` | whole number, 0 to 20, at most 3 decimals |"
    const std::regex row(R"(^\s*\| (`[a-z0-9_]+`(?:, `[a-z0-9_]+`)*) \| (whole number|number|`true`)(.*)\|$)");
    const std::regex name("`([a-z0-9_]+)`");
    const std::regex decimals("at most ([0-9]+) decimals");
    std::set<std::string> stated;
    for (std::string line; std::getline(docs, line);) {
        std::smatch cells;
        if (!std::regex_match(line, cells, row)) continue;
        const std::string names = cells[1], kind = cells[2], rest = cells[3];
        for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it) {
            const std::string setting = (*it)[1];
            const calc::OrderSettingField* field = calc::OrderSettingByName(setting);
            ASSERT_NE(field, nullptr) << setting;
            stated.insert(setting);
            if (calc::IsFlag(*field)) continue;
            EXPECT_NE(rest.find(", " + calc::RangeText(*field)), std::string::npos) << line;
            std::smatch typed;
            const int expected = kind == "whole number" ? 0
                                 : std::regex_search(rest, typed, decimals) ? std::stoi(typed[1])
                                                                           : UsualDecimals;
            EXPECT_EQ(field->decimals, expected) << line;
        }
    }
    EXPECT_EQ(stated.size(), calc::OrderSettingFields.size());
}

}  // namespace
