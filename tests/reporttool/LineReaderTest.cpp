/*
 * Runs LineReader over short in-memory inputs and compares the lines and too-long flags it returns
 * with a table of expected values. A second test swaps the string stream for a buffer that throws
 * once its text runs out, and requires a StreamError there. Together they keep two outcomes apart:
 * an empty result from Next() means the input ended, an exception means it could not be read.
 */
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "reporttool/LineReader.h"
#include "reporttool/StreamError.h"

namespace {

using reporttool::InputLine;
using reporttool::LineReader;

const std::string Bom = "\xEF\xBB\xBF";

struct ReadCase {
    const char* name;
    std::string input;
    // Counts neither the line feed nor a mark at the very start: with a limit of 8, the mark
    // followed by eight bytes is still a whole line.
    std::size_t maxLineBytes;
    // Runs parallel to tooLong, one entry in each per line returned; a line over the limit is
    // listed as its first maxLineBytes bytes.
    std::vector<std::string> lines;
    std::vector<bool> tooLong;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// A final line feed ends the last line and opens no further one, so "\n\n" is two blank lines, not
// three.
const ReadCase ReadCases[] = {
    {"Empty", "", 8, {}, {}},
    {"LastLineWithoutLineFeed", "a\nbc", 8, {"a", "bc"}, {false, false}},
    {"BlankLinesKept", "\n\n", 8, {"", ""}, {false, false}},
    {"CarriageReturnKept", "a\r\n", 8, {"a\r"}, {false}},
    {"AtLimit", "12345678\nx\n", 8, {"12345678", "x"}, {false, false}},
    {"BeyondLimitSkippedToLineFeed", "123456789\nx\n", 8, {"12345678", "x"}, {true, false}},
    {"FarBeyondLimitAtEnd", std::string(1000, 'z'), 8, {"zzzzzzzz"}, {true}},
    {"MarkAtStartDropped", Bom + "a\n", 8, {"a"}, {false}},
    {"MarkAloneDropped", Bom + "\na", 8, {"", "a"}, {false, false}},
    {"MarkNotCounted", Bom + "12345678\n", 8, {"12345678"}, {false}},
    {"MarkOnLaterLineKept", "a\n" + Bom + "b\n", 8, {"a", Bom + "b"}, {false, false}},
    {"MarkAfterShortFirstLineKept", "\n" + Bom, 8, {"", Bom}, {false, false}},
    {"MarkNotAtStartKept", "x" + Bom, 8, {"x" + Bom}, {false}},
};

class LineReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReaderTest, SplitsAndBoundsLines) {
    const ReadCase& c = GetParam();
    std::istringstream in(c.input);
    LineReader reader(in, c.maxLineBytes);
    std::vector<std::string> lines;
    std::vector<bool> tooLong;
    while (const auto line = reader.Next()) {
        lines.push_back(line->text);
        tooLong.push_back(line->tooLong);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(tooLong, c.tooLong);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderTest, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives its text, then fails as a file buffer does when read(2) fails.
class FailingBuffer : public std::stringbuf {
public:
    explicit FailingBuffer(const std::string& text) : std::stringbuf(text) {}

protected:
    int_type underflow() override {
        const int_type next = std::stringbuf::underflow();
        if (next != traits_type::eof()) return next;
        throw std::ios_base::failure("read failed", std::make_error_code(std::errc::is_a_directory));
    }
};

TEST(LineReaderFailure, IsNoEndOfInput) {
    FailingBuffer buffer("a\nb");
    std::istream in(&buffer);
    LineReader reader(in);
    EXPECT_EQ(reader.Next()->text, "a");
    try {
        // "b" has no line feed after it, so the reader has to ask for more bytes and meets the
        // exception; returning "b" as a last line would hide the failure.
        reader.Next();
        FAIL() << "a read error passed for the end of the input";
    } catch (const reporttool::StreamError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot read standard input: Is a directory");
    }
}

}  // namespace
