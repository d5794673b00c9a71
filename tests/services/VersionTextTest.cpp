// The version text: which string of which table is shown, on made-up version
// data, and what this executable's own data holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef BLOCKCALC_UTF8_CODE_PAGE
#include <windows.h>
#endif

#include "services/ExecutableVersionData.h"
#include "services/VersionText.h"
#include "services/VersionTextRule.h"

namespace services {
namespace {

// Checks the version text in three stages: how a translation becomes a string table's key, which
// string the rule picks from made-up tables, and what this executable's own data yields. The
// made-up tables get their keys from StringTableKey, the function the first stage checks against
// literal keys, so a fault there can upset the rule's cases too. The last tests compare the
// executable's data and the final text with the version macros set by the build.
const VersionTranslation Russian1251{0x0419, 0x04E3};
const VersionTranslation English1252{0x0409, 0x04E4};

struct KeyCase {
    const char* name;
    VersionTranslation translation;
    const char* key;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class StringTableKeyTest : public testing::TestWithParam<KeyCase> {};

// Each number is padded to four digits, language first: 0x0007 and 0x0000 give "00070000", not
// "70".
TEST_P(StringTableKeyTest, IsLanguageThenCodePageInEightUpperCaseHexDigits)
{
    EXPECT_EQ(StringTableKey(GetParam().translation), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Translations, StringTableKeyTest,
    testing::Values(KeyCase{"Russian1251", Russian1251, "041904E3"},
                    KeyCase{"UnicodeCodePage", {0x0409, 0x04B0}, "040904B0"},
                    KeyCase{"LeadingZerosKept", {0x0007, 0x0000}, "00070000"},
                    KeyCase{"AllDigitsUsed", {0xFFFF, 0xABCD}, "FFFFABCD"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs the strings with the key of the given translation. A case about a missing table passes a
// different translation here from the one it lists.
VersionStringTable Table(VersionTranslation translation, std::vector<VersionString> strings)
{
    return {StringTableKey(translation), std::move(strings)};
}

// The order matters in both lists' use: translations are tried by position, and the strings are
// listed in either order to show that their order does not decide.
struct RuleCase {
    const char* name;
    std::vector<VersionStringTable> stringTables;
    std::vector<VersionTranslation> translations;
    const char* versionText;
};

void PrintTo(const RuleCase& ruleCase, std::ostream* out)
{
    *out << ruleCase.name;
}

class VersionTextRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(VersionTextRuleTest, ShowsFileVersionElseProductNameOfTheFirstTranslation)
{
    // Only the tables and translations are filled in, as the expected text depends on nothing
    // else.
    VersionData data;
    data.stringTables = GetParam().stringTables;
    data.translations = GetParam().translations;
    EXPECT_EQ(VersionTextOf(data), GetParam().versionText);
}

// What counts is whether a string is present, not whether it has text: an empty FileVersion still
// hides the ProductName. Only the first translation is looked up. With Russian1251 listed first
// but only an English1252 table holding "9.9", the result is empty rather than "9.9".
INSTANTIATE_TEST_SUITE_P(
    VersionData, VersionTextRuleTest,
    testing::Values(
        RuleCase{"NoVersionData", {}, {}, ""},
        RuleCase{"TablesButNoTranslation",
                 {Table(Russian1251, {{"FileVersion", "2.0"}})},
                 {},
                 ""},
        RuleCase{"TranslationWithoutItsTable",
                 {Table(English1252, {{"FileVersion", "2.0"}})},
                 {Russian1251},
                 ""},
        RuleCase{"NeitherString",
                 {Table(Russian1251, {{"CompanyName", "Maker"}})},
                 {Russian1251},
                 ""},
        RuleCase{"ProductNameOnly",
                 {Table(Russian1251, {{"ProductName", "Калькулятор"}})},
                 {Russian1251},
                 "Калькулятор"},
        RuleCase{"FileVersionOnly",
                 {Table(Russian1251, {{"FileVersion", "3.1.4.1"}})},
                 {Russian1251},
                 "3.1.4.1"},
        RuleCase{"BothStringsFileVersionWins",
                 {Table(Russian1251, {{"ProductName", "Калькулятор"},
                                      {"FileVersion", "3.1.4.1"}})},
                 {Russian1251},
                 "3.1.4.1"},
        RuleCase{"EmptyFileVersionStillWins",
                 {Table(Russian1251, {{"FileVersion", ""},
                                      {"ProductName", "Калькулятор"}})},
                 {Russian1251},
                 ""},
        RuleCase{"SeveralTranslationsOnlyTheFirstCounts",
                 {Table(English1252, {{"FileVersion", "9.9"}}),
                  Table(Russian1251, {{"ProductName", "Калькулятор"}})},
                 {Russian1251, English1252},
                 "Калькулятор"},
        RuleCase{"SeveralTranslationsFirstHasNoTable",
                 {Table(English1252, {{"FileVersion", "9.9"}})},
                 {Russian1251, English1252},
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Returns the first string of that name, or null when there is none. The pointer leads into the
// table, so the table must outlive it.
const VersionString* FindString(const VersionStringTable& table, const std::string& name)
{
    for (const auto& string : table.strings)
        if (string.name == name)
            return &string;
    return nullptr;
}

TEST(ExecutableVersionDataTest, CarriesTheProjectVersionInOneRussianTable)
{
    const VersionData& data = ExecutableVersionData();
    // The sizes are asserted before indexing, because element 0 of an empty vector must not be
    // touched.
    ASSERT_EQ(data.translations.size(), 1u);
    EXPECT_EQ(data.translations[0].language, 0x0419);
    EXPECT_EQ(data.translations[0].codePage, 0x04E3);
    ASSERT_EQ(data.stringTables.size(), 1u);
    const VersionStringTable& table = data.stringTables[0];
    EXPECT_EQ(table.key, "041904E3");

    // Strings beyond these four are not rejected; the loop only looks up the names listed here.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"FileVersion", BLOCKCALC_PROJECT_VERSION},
        {"ProductVersion", BLOCKCALC_RELEASE_VERSION},
        {"CompanyName", "Quendor"},
        {"ProductName", ""},
    };
    for (const auto& [name, value] : expected) {
        const VersionString* string = FindString(table, name);
        // Ends the test on a missing string, since the next line reads through the pointer.
        ASSERT_NE(string, nullptr) << name;
        EXPECT_EQ(string->value, value) << name;
    }
}

TEST(ExecutableVersionDataTest, FixedVersionsAreTheProjectVersion)
{
    const VersionData& data = ExecutableVersionData();
    for (const FixedVersion& version : {data.fileVersion, data.productVersion}) {
        const std::string text = std::to_string(version.major) + "." + std::to_string(version.minor)
            + "." + std::to_string(version.patch) + "." + std::to_string(version.build);
        EXPECT_EQ(text, BLOCKCALC_PROJECT_VERSION);
    }
}

TEST(ReadVersionTextTest, IsTheFileVersionOfThisExecutable)
{
#ifdef BLOCKCALC_UTF8_CODE_PAGE
    // This copy of the test asks for UTF-8 as its ANSI code page.
    ASSERT_EQ(GetACP(), UINT(CP_UTF8));
#endif
    // The same text is expected whichever code page the test was built for.
    EXPECT_EQ(ReadVersionText(), BLOCKCALC_PROJECT_VERSION);
}

}  // namespace
}  // namespace services
