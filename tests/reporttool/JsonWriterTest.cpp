#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "reporttool/JsonWriter.h"

namespace {

using reporttool::JsonWriter;

// The JSON text nlohmann-json's dump() gives for the string, as the report
// tool wrote every answer before it had a writer of its own.
std::string LibraryDump(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Written(std::string_view text) {
    std::string out;
    JsonWriter(out).String(text);
    return out;
}

struct StringCase {
    const char* name;
    std::string text;
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

const StringCase StringCases[] = {
    {"Empty", ""},
    {"Ascii", "Total: 12.5 m2"},
    {"Quote", "say \"5\""},
    {"Backslash", "C:\\dir\\"},
    {"ShortEscapes", "\b\t\n\f\r"},
    {"Nul", std::string("a\0b", 3)},
    {"OtherControls", "\x01\x07\x0B\x0E\x1B\x1F"},
    {"Delete", "a\x7F" "b"},
    {"Slash", "</script>"},
    {"Cyrillic", "Площадь стен: 114 м2"},
    {"CyrillicBesideEscapes", "\"Печать\"\n\\х"},
    {"ThreeByte", "5 \xE2\x82\xAC, \xE2\x80\x8B"},
    {"FourByte", "\xF0\x9F\xA7\xB1 block"},
    {"LowestAndHighestOfEachLength", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    {"ReplacementCharacter", "\xEF\xBF\xBD"},
    {"LoneContinuation", "a\x80" "b"},
    {"OverlongTwoByte", "\xC0\x80\xC1\xBF"},
    {"OverlongThreeByte", "\xE0\x9F\xBF"},
    {"OverlongFourByte", "\xF0\x8F\xBF\xBF"},
    {"Surrogate", "\xED\xA0\x80"},
    {"BeyondLastCodePoint", "\xF4\x90\x80\x80"},
    {"NeverAByte", "\xF5\x80\x80\x80\xFF"},
    {"CutShortAtEnd", "x\xD0"},
    {"CutShortThreeByte", "\xE2\x82" "5"},
    {"CutShortBeforeQuote", "\xF0\x9F\xA7\""},
    {"InvalidAmongEscapes", "\"\x80\n\xD0\xB1"},
    {"Latin1", "caf\xE9"},
};

class JsonWriterStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(JsonWriterStringTest, WritesAsTheLibraryDumps) {
    EXPECT_EQ(Written(GetParam().text), LibraryDump(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonWriterStringTest, testing::ValuesIn(StringCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every text of one or two bytes, so no boundary of the escapes or of the
// UTF-8 checks is missed.
TEST(JsonWriterStrings, EveryShortTextAsTheLibraryDumps) {
    for (int first = 0; first < 0x100; ++first) {
        const std::string one(1, static_cast<char>(first));
        ASSERT_EQ(Written(one), LibraryDump(one)) << "byte " << first;
        for (int second = 0; second < 0x100; ++second) {
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(Written(two), LibraryDump(two)) << "bytes " << first << " " << second;
        }
    }
}

// Three- and four-byte texts led by a byte that no ASCII character is: every
// first and second byte, the later ones from the edges of the continuation
// range and a few bytes outside it; four bytes where the first byte leads a
// four-byte sequence or none.
TEST(JsonWriterStrings, LongSequencesAsTheLibraryDumps) {
    constexpr std::array<char, 8> LaterBytes = {'\x00', '"', '\x7F', '\x80', '\x9F', '\xA0', '\xBF', '\xC0'};
    for (int first = 0xC0; first < 0x100; ++first) {
        for (int second = 0; second < 0x100; ++second) {
            for (char third : LaterBytes) {
                const std::string three{static_cast<char>(first), static_cast<char>(second), third};
                ASSERT_EQ(Written(three), LibraryDump(three)) << "bytes " << first << " " << second;
                for (char fourth : LaterBytes) {
                    if (first < 0xF0) break;
                    const std::string four = three + fourth;
                    ASSERT_EQ(Written(four), LibraryDump(four)) << "bytes " << first << " " << second;
                }
            }
        }
    }
}

TEST(JsonWriterStructure, SeparatesMembersAndElements) {
    std::string out = "prefix ";
    JsonWriter json(out);
    json.BeginObject();
    json.Key("report");
    json.BeginArray();
    json.String("a");
    json.String("");
    json.BeginArray();
    json.EndArray();
    json.BeginObject();
    json.EndObject();
    json.EndArray();
    json.Key("figures");
    json.BeginObject();
    json.Key("wall_area_m2");
    json.Number("1.5E-7");
    json.Key("perimeter_m");
    json.String("INF");
    json.EndObject();
    json.Key("empty");
    json.BeginObject();
    json.EndObject();
    json.EndObject();
    EXPECT_EQ(out, R"(prefix {"report":["a","",[],{}],"figures":{"wall_area_m2":1.5E-7,"perimeter_m":"INF"},"empty":{}})");
}

TEST(JsonWriterStructure, KeysEscapedAsStrings) {
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("a\"b\x01");
    json.Number("1");
    json.Key("\xD0");
    json.Number("2");
    json.EndObject();
    const nlohmann::ordered_json expected = {{"a\"b\x01", 1}, {"\xD0", 2}};
    EXPECT_EQ(out, expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace
