// A link's QR code, drawn as the page shows it (the SVG) and read back by a
// QR reader, gives the link exactly; a link too long for the largest code
// gets none.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "estimate/EstimateLink.h"
#include "estimate/LinkQrCode.h"

namespace {

using estimate::EstimateLink;
using estimate::LinkQrCode;

// Byte mode at level L holds 2,953 bytes in the largest code (version 40).
constexpr std::size_t MostBytes = 2953;

std::string LinkOfLength(std::size_t length) {
    std::string link = "https://example.com/calc/#e1.";
    for (std::size_t i = 0; link.size() < length; ++i) link += "AZaz09-_"[i % 8];
    return link;
}

#ifndef _WIN32

bool HasProgram(const char* name) {
    return std::system(("command -v " + std::string(name) + " > /dev/null 2>&1").c_str()) == 0;
}

// What a QR reader reads from the SVG drawn at four pixels a module.
std::string ReadBack(const std::string& svg) {
    std::string folder = (std::filesystem::temp_directory_path() / "link-qr-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return "(no folder)";
    std::ofstream(folder + "/code.svg") << svg;
    const std::string command = "rsvg-convert -z 4 -o '" + folder + "/code.png' '" + folder + "/code.svg' && zbarimg --raw -q -Sdisable -Sqrcode.enable '" +
                                folder + "/code.png' 2> /dev/null";
    std::string read;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) read.append(buffer, got);
        pclose(pipe);
    }
    std::filesystem::remove_all(folder);
    if (read.ends_with('\n')) read.pop_back();
    return read;
}

TEST(LinkQrCode, ReaderGivesTheLinkBack) {
    if (!HasProgram("rsvg-convert") || !HasProgram("zbarimg"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or zbarimg (zbar-tools) is not installed";
    const std::string file = "{\n  \"format\": \"blockcalc-estimate\",\n  \"version\": 1\n}\n";
    for (const std::string& link : {std::string("https://example.com/calc/#e1.AAAA"),
                                    EstimateLink::Link("https://example.com/calc/", file), LinkOfLength(1200),
                                    LinkOfLength(MostBytes)}) {
        SCOPED_TRACE(link.size());
        const std::optional<LinkQrCode> code = LinkQrCode::Of(link);
        ASSERT_TRUE(code);
        EXPECT_EQ(ReadBack(code->Svg()), link);
    }
}

#endif

TEST(LinkQrCode, LinkTooLongGetsNone) {
    const std::optional<LinkQrCode> largest = LinkQrCode::Of(LinkOfLength(MostBytes));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Size(), 177);
    EXPECT_FALSE(LinkQrCode::Of(LinkOfLength(MostBytes + 1)));
    EXPECT_FALSE(LinkQrCode::Of(LinkOfLength(10000)));
}

// The SVG is the matrix: its side is the code's with the quiet zone, and
// its one path's runs cover exactly the dark modules, moved by the zone.
TEST(LinkQrCode, SvgDrawsTheMatrixInItsQuietZone) {
    const std::optional<LinkQrCode> code = LinkQrCode::Of("https://example.com/calc/#e1.AAAA");
    ASSERT_TRUE(code);
    const std::string svg = code->Svg();
    const int side = code->Size() + 2 * LinkQrCode::QuietZone;
    EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(side) + ' ' + std::to_string(side) + '"'), std::string::npos);
    EXPECT_EQ(svg.find("<path"), svg.rfind("<path"));
    const std::size_t d = svg.find(" d=\"") + 4;
    const std::string path = svg.substr(d, svg.find('"', d) - d);
    std::vector<bool> drawn(static_cast<std::size_t>(side * side));
    const std::regex run(R"(M(\d+),(\d+)h(\d+)v1h-(\d+)z)");
    std::size_t covered = 0;
    for (auto m = std::sregex_iterator(path.begin(), path.end(), run); m != std::sregex_iterator(); ++m) {
        ASSERT_EQ(m->position(), static_cast<std::ptrdiff_t>(covered)) << "only runs in the path";
        covered += static_cast<std::size_t>(m->length());
        const int x = std::stoi((*m)[1]), y = std::stoi((*m)[2]), length = std::stoi((*m)[3]);
        EXPECT_EQ(length, std::stoi((*m)[4]));
        for (int i = 0; i < length; ++i) drawn[static_cast<std::size_t>(y * side + x + i)] = true;
    }
    EXPECT_EQ(covered, path.size());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int cx = x - LinkQrCode::QuietZone, cy = y - LinkQrCode::QuietZone;
            const bool inCode = cx >= 0 && cy >= 0 && cx < code->Size() && cy < code->Size();
            ASSERT_EQ(drawn[static_cast<std::size_t>(y * side + x)], inCode && code->Dark(cx, cy)) << x << ',' << y;
        }
}

}  // namespace
