// The one reader of JSON objects that estimate files and the report tool's
// JSON lines share: what it refuses, and what it keeps of a value.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "estimate/InputRefusal.h"
#include "estimate/JsonObjectReader.h"
#include "tests/CaseName.h"

namespace {

using nlohmann::json;

std::string Nested(int depth) { return "{\"x\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}"; }

struct ObjectCase {
    const char* name;
    std::string text;
    std::string refusalStart;  // empty: read
};

const ObjectCase ObjectCases[] = {
    {"object", R"({"a": 1, "o": {"b": [true, null]}})", ""},
    {"byte-order mark at the start", "\xEF\xBB\xBF{}", ""},
    // The parser takes a NUL for the end of the text.
    {"NUL after the object", std::string("{}\0{", 4), "NUL byte at column 3"},
    {"NUL on a later line", std::string("{\n \"a\": \"\0\"}", 11), "NUL byte at line 2, column 8"},
    {"bad JSON", "{\"a\": tru}", "not valid JSON at column 10: syntax error while parsing value - invalid literal"},
    {"bad JSON on a later line", "{\n  \"a\": 1,\n}", "not valid JSON at line 3, column 1: syntax error"},
    {"text after the object", "{} {}", "not valid JSON at column 4: syntax error"},
    {"not UTF-8", "{\"a\": \"\xFF\"}", "not valid JSON at column 8: syntax error while parsing value - invalid string"},
    {"empty", "", "not valid JSON at column 1: syntax error"},
    {"array", "[{}]", "not a JSON object"},
    {"text", R"("a")", "not a JSON object"},
    {"key twice", R"({"a": 1, "b": 2, "a": 3})", R"("a" is given twice)"},
    {"key twice in an inner object", R"({"o": {"a": 1, "a": 2}})", R"("a" is given twice)"},
    // Bad JSON is the plainer fault.
    {"key twice, then bad JSON", R"({"a": 1, "a": 2)", "not valid JSON at column 16"},
    {"number beyond a double", R"({"x": 1e400})", "number out of range: 1e400"},
    {"long number beyond a double", "{\"x\": " + std::string(400, '9') + "}",
     "number out of range: 9999999999999999999999999999999999999999..."},
    // The parser reads these as 0 and as a double short of digits.
    {"number below a double", R"({"x": [1e-400]})", "number out of range: 1e-400"},
    {"number below the normal doubles", R"({"x": -2.5e-310})", "number out of range: -2.5e-310"},
    {"zero with an exponent", R"({"x": 0.0e-400})", ""},
    {"nested 64 deep", Nested(64), ""},
    {"nested 65 deep", Nested(65), "arrays and objects nested deeper than 64"},
};

class ObjectTest : public testing::TestWithParam<ObjectCase> {};

TEST_P(ObjectTest, IsReadOrRefusedSayingWhy) {
    const ObjectCase& c = GetParam();
    try {
        const json object = estimate::ReadJsonObject(c.text);
        EXPECT_EQ(c.refusalStart, "") << "read without a refusal";
        EXPECT_TRUE(object.is_object());
    } catch (const estimate::InputRefusal& refusal) {
        EXPECT_TRUE(std::string(refusal.what()).starts_with(c.refusalStart) && !c.refusalStart.empty())
            << refusal.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectTest, testing::ValuesIn(ObjectCases), CaseName<ObjectCase>);

// The object's members and those of an object or array among them are kept;
// deeper arrays and objects are kept empty.
TEST(JsonObjectReader, KeepsTwoLevelsOfValues) {
    const json object = estimate::ReadJsonObject(R"({"a": "7", "o": {"b": 1.5, "c": [1, {"d": 2}]}, "l": [[3], {}]})");
    EXPECT_EQ(object, json::parse(R"({"a": "7", "o": {"b": 1.5, "c": []}, "l": [[], {}]})"));
}

// An estimate file's wall groups are objects in the top level's "groups"
// array: their members are kept too, but nothing deeper, and no other
// array's objects.
TEST(JsonObjectReader, KeepsTheMembersOfTheGroups) {
    const json object = estimate::ReadJsonObject(
        R"({"groups": [{"a": "7", "b": [1], "c": {"d": 2}}, 3], "l": [{"e": 4}], "o": {"groups": [{"f": 5}]}})");
    EXPECT_EQ(object, json::parse(R"({"groups": [{"a": "7", "b": [], "c": {}}, 3], "l": [{}], "o": {"groups": []}})"));
}

}  // namespace
