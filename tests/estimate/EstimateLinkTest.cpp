// Estimate files carried in a link's fragment: every file comes back byte
// for byte; a fragment from outside is refused with its reason, a huge text
// behind a small stream included.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "calc/Estimate.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "estimate/EstimateLink.h"
#include "estimate/WallGroupsArray.h"

namespace {

using estimate::EstimateFile;
using estimate::EstimateLink;

// Reads in binary mode so that no line end is translated on the way in; otherwise the
// byte-for-byte comparison would be made with altered text. A file that cannot be opened gives an
// empty string here, not an error.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Looks only at each folder's own entries, not at subfolders, and in whatever order the file
// system lists them. A folder that does not exist makes directory_iterator throw, which fails the
// calling test.
std::vector<std::filesystem::path> ExampleFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {BLOCKCALC_PACKAGE_TEST, BLOCKCALC_TEST_DATA})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == EstimateFile::Extension) files.push_back(entry.path());
    return files;
}

// The most groups of the longest names: the largest file a house makes.
std::string LargestHouseFile() {
    calc::Estimate house;
    // Emptied first so that the number of groups comes from the loop alone.
    house.groups.clear();
    for (std::size_t i = 0; i < estimate::MaxWallGroups; ++i) {
        calc::WallGroup group;
        group.name = std::to_string(i);
        // The index in front keeps the names distinct. Its digits are one byte each, so size() is
        // also its count of characters: group 12 starts at n = 2 and gets MaxGroupNameCharacters -
        // 2 signs. Each sign counts as one character but takes four bytes in UTF-8, which makes
        // the name as long in bytes as the character limit allows.
        for (std::size_t n = group.name.size(); n < estimate::MaxGroupNameCharacters; ++n) group.name += "💡";
        house.groups.push_back(group);
    }
    return EstimateFile::Write(house);
}

// Padding "=" is not in the set, and an empty text passes.
bool IsBase64Url(std::string_view text) {
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") ==
           std::string_view::npos;
}

void ExpectRoundTrip(const std::string& text) {
    const std::string fragment = EstimateLink::Fragment(text);
    // Must stop the helper here: substr(3) below throws on a fragment shorter than the mark. An
    // ASSERT in a helper leaves only the helper, so the calling test goes on.
    ASSERT_TRUE(fragment.starts_with("e1."));
    EXPECT_TRUE(IsBase64Url(fragment.substr(3)));
    EXPECT_LE(fragment.size(), EstimateLink::MaxFragmentBytes);
    EXPECT_EQ(EstimateLink::FileText(fragment), text);
}

TEST(EstimateLink, FilesComeBackByteForByte) {
    const std::vector<std::filesystem::path> files = ExampleFiles();
    // Without an example file the loop below would check nothing and still pass.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& path : files) {
        SCOPED_TRACE(path.string());
        const std::string text = FileBytes(path);
        ExpectRoundTrip(text);
        EXPECT_NO_THROW(EstimateFile::Read(EstimateLink::FileText(EstimateLink::Fragment(text))));
    }
}

TEST(EstimateLink, LargestHouseComesBackByteForByte) {
    const std::string text = LargestHouseFile();
    ExpectRoundTrip(text);
    EXPECT_EQ(EstimateFile::Read(EstimateLink::FileText(EstimateLink::Fragment(text))).groups.size(),
              estimate::MaxWallGroups);
}

// Bytes the compressor does not shrink (every byte value, a long run of
// them) and nothing at all, which the file's reader refuses later.
TEST(EstimateLink, AnyBytesComeBack) {
    // 97 is odd, so value * 97 modulo 256 takes every byte value exactly once in a round (0, 97,
    // 194, 35, ...), and round * 31 shifts where the round begins. The 300 rounds make 76800
    // bytes, zero bytes included, so a text cut at a NUL would show.
    std::string everyByte;
    for (int round = 0; round < 300; ++round)
        for (int value = 0; value < 256; ++value) everyByte += static_cast<char>((value * 97 + round * 31) & 0xFF);
    ExpectRoundTrip(everyByte);
    // Even an empty text needs a finished stream behind the mark: the bare "e1." is refused as cut
    // short in the cases below.
    ExpectRoundTrip("");
}

// A raw deflate stream of the bytes (as the link holds them) in base64url,
// behind the version mark.
std::string FragmentOfStream(const std::string& stream) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text = "e1.";
    // Three bytes become four characters; a tail of one byte gives two and a tail of two gives
    // three, with no padding. The single byte 0x07 makes bits = 0x070000, whose top two sextets
    // are 1 and 48, so the fragment is "e1.Bw".
    for (std::size_t i = 0; i < stream.size(); i += 3) {
        std::uint32_t bits = 0;
        const std::size_t n = std::min<std::size_t>(3, stream.size() - i);
        // Bytes past the end count as zero, so the unused low bits of the last character are zero.
        // The cast to unsigned keeps a byte above 0x7F from spreading its sign over the bits
        // already gathered.
        for (std::size_t k = 0; k < 3; ++k)
            bits = (bits << 8) | (k < n ? static_cast<unsigned char>(stream[i + k]) : 0u);
        for (std::size_t k = 0; k < n + 1; ++k) text += Alphabet[(bits >> (18 - 6 * k)) & 0x3F];
    }
    return text;
}

std::string RawDeflate(const std::string& bytes) {
    z_stream stream{};
    // Negative window bits ask zlib for a bare deflate stream, without its header and checksum,
    // with the full 32 KiB window.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the whole output, so the single deflate call with Z_FINISH can
    // end the stream without a loop. It has to follow deflateInit2, since the bound depends on the
    // settings chosen there.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Gives the refusal's words, or "(taken)", which no case expects, when the fragment is read. An
// exception of another type passes through and fails the test.
std::string Refusal(std::string_view fragment) {
    try {
        EstimateLink::FileText(fragment);
    } catch (const estimate::EstimateFileError& error) {
        return error.what();
    }
    return "(taken)";
}

struct HostileCase {
    const char* name;
    std::string fragment;
    std::string reason;
};

// These constants stand before the table because each is built from the ones above it, and objects
// in one source file are initialised in the order of their definition.
const std::string SmallFile = "{\"format\": \"blockcalc-estimate\"}\n";
const std::string SmallStream = RawDeflate(SmallFile);
const std::string Damaged = "ссылка повреждена: сжатый расчет не читается";
const std::string Truncated = "ссылка обрезана: сжатый расчет не закончен";

// Reasons are compared whole. "e1.Bx" decodes to the same byte 0x07 as the reserved block type:
// its low bits mark a last block of type 3, which deflate does not define. The stored block gives
// length 5 with a complement of 0, where 0xFFFA belongs. "ABCDE" leaves one character of six bits,
// too few for a byte.
const HostileCase HostileCases[] = {
    {"empty", "", "ссылка не содержит расчета"},
    {"another fragment", "section-2", "ссылка не содержит расчета"},
    {"mark without its dot", "e1AAAA", "ссылка не содержит расчета"},
    {"mark without digits", "e.AAAA", "ссылка не содержит расчета"},
    {"newer version", "e2." + FragmentOfStream(SmallStream).substr(3),
     "ссылка другой версии: ее открывает более новая программа"},
    {"padding", FragmentOfStream(SmallStream) + "==",
     "в ссылке недопустимый знак (допустимы латинские буквы, цифры, \"-\" и \"_\")"},
    {"standard base64's plus", "e1.ab+c", "в ссылке недопустимый знак (допустимы латинские буквы, цифры, \"-\" и \"_\")"},
    {"blank inside", "e1.ab c", "в ссылке недопустимый знак (допустимы латинские буквы, цифры, \"-\" и \"_\")"},
    {"Cyrillic letter", "e1.abсd", "в ссылке недопустимый знак (допустимы латинские буквы, цифры, \"-\" и \"_\")"},
    {"one character of a byte", "e1.ABCDE", "ссылка обрезана или повреждена: неполный знак в конце"},
    {"reserved block type, bits after its byte", "e1.Bx", Damaged},
    {"nothing after the mark", "e1.", Truncated},
    {"reserved block type", FragmentOfStream("\x07"), Damaged},
    {"stored block of wrong length", FragmentOfStream(std::string("\x01\x05\x00\x00\x00", 5)), Damaged},
    {"stream cut short", FragmentOfStream(SmallStream.substr(0, SmallStream.size() - 3)), Truncated},
    {"stream cut to one byte", FragmentOfStream(SmallStream.substr(0, 1)), Truncated},
    {"bytes after the stream", FragmentOfStream(SmallStream + "x"), "ссылка повреждена: после расчета лишние данные"},
    {"two streams", FragmentOfStream(SmallStream + SmallStream), "ссылка повреждена: после расчета лишние данные"},
    {"longer than the largest file needs", "e1." + std::string(EstimateLink::MaxFragmentBytes, 'A'),
     "ссылка длиннее, чем нужно для самого большого расчета (5594133 знаков)"},
    // Megabytes of text from a few kilobytes of link: refused as soon as
    // the text passes the largest file.
    {"text over the largest file", FragmentOfStream(RawDeflate(std::string(EstimateFile::MaxFileBytes + 1, ' '))),
     "расчет в ссылке больше 4 МиБ (4194304 байт)"},
    {"zip bomb", FragmentOfStream(RawDeflate(std::string(64 * 1024 * 1024, '{'))),
     "расчет в ссылке больше 4 МиБ (4194304 байт)"},
};

TEST(EstimateLink, RefusesHostileFragments) {
    for (const HostileCase& c : HostileCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refusal(c.fragment), c.reason);
    }
}

// The accepted side of the size limit; the table above holds the same text one byte longer. Blanks
// are no estimate, yet they come back, so FileText leaves judging the content to the file's
// reader.
TEST(EstimateLink, TakesTextOfTheLargestFileSize) {
    const std::string text(EstimateFile::MaxFileBytes, ' ');
    EXPECT_EQ(EstimateLink::FileText(FragmentOfStream(RawDeflate(text))), text);
}

struct LinkTextCase {
    const char* name;
    const char* text;
    bool holdsEstimate;
    const char* fragment;
};

// Telling a link takes both a page address before the hash and a version mark after it, so
// "#e1.AAAA" alone is not one. The version's number is not judged here: "e12" counts. FragmentOf
// answers either way, giving the trimmed text itself when there is no hash.
const LinkTextCase LinkTextCases[] = {
    {"link", "https://example.com/calc/#e1.AAAA", true, "e1.AAAA"},
    {"pasted with blanks", "  https://example.com/calc/#e1.AAAA\r\n", true, "e1.AAAA"},
    {"another version", "https://example.com/calc/#e12.AAAA", true, "e12.AAAA"},
    {"page without an estimate", "https://example.com/calc/", false, "https://example.com/calc/"},
    {"page's own section", "https://example.com/calc/#order", false, "order"},
    {"fragment alone", "e1.AAAA", false, "e1.AAAA"},
    {"hash alone", "#e1.AAAA", false, "e1.AAAA"},
    {"text of a letter", "Вот расчет", false, "Вот расчет"},
};

TEST(EstimateLink, TellsLinksOfEstimates) {
    for (const LinkTextCase& c : LinkTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EstimateLink::HoldsEstimate(c.text), c.holdsEstimate);
        EXPECT_EQ(EstimateLink::FragmentOf(c.text), c.fragment);
    }
}

// The page address is passed without a hash; Link puts it in.
TEST(EstimateLink, LinkIsPageAddressAndFragment) {
    const std::string link = EstimateLink::Link("https://example.com/calc/", SmallFile);
    EXPECT_EQ(link, "https://example.com/calc/#" + EstimateLink::Fragment(SmallFile));
    EXPECT_EQ(EstimateLink::FileText(EstimateLink::FragmentOf(link)), SmallFile);
}

}  // namespace
