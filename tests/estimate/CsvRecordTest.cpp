// The one CSV record form of the window's order CSV and the report tool's
// CSV: RFC 4180 quoting and CRLF record ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estimate/CsvRecord.h"

namespace {

struct RecordCase {
    const char* name;
    std::vector<std::string> fields;
    std::string record;
};

const RecordCase RecordCases[] = {
    {"PlainFieldsAsTheyAre", {"612", "0.29", "Заказ"}, "612,0.29,Заказ\r\n"},
    {"EmptyFieldsKeepTheirCommas", {"", "4", ""}, ",4,\r\n"},
    {"NoFieldsIsAnEmptyRecord", {}, "\r\n"},
    {"CommaQuoted", {"проемы больше стен, количество блоков отрицательно"},
     "\"проемы больше стен, количество блоков отрицательно\"\r\n"},
    {"QuoteDoubled", {"a \"b\""}, "\"a \"\"b\"\"\"\r\n"},
    {"LineFeedQuoted", {"line 1\nline 2", "x"}, "\"line 1\nline 2\",x\r\n"},
    {"CarriageReturnQuoted", {"a\rb"}, "\"a\rb\"\r\n"},
    // Only these four call for quotes: a space or a semicolon does not.
    {"SpaceAndSemicolonUnquoted", {" a; b "}, " a; b \r\n"},
};

class CsvRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(CsvRecords, FollowTheOneConvention) {
    EXPECT_EQ(estimate::CsvRecord(GetParam().fields), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRecords, testing::ValuesIn(RecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
