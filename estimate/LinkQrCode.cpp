#include "LinkQrCode.h"

#include <cstdint>

#include "qrcodegen.hpp"

namespace estimate {
namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

// The lowest level leaves the most room for the link; the library raises it
// by itself where that needs no larger code.
constexpr QrCode::Ecc LowestLevel = QrCode::Ecc::LOW;
constexpr int SmallestVersion = 1;
constexpr int LargestVersion = 40;
constexpr int AnyMask = -1;
constexpr bool RaiseLevel = true;

std::optional<QrCode> Encoded(std::string_view link) {
    const std::vector<std::uint8_t> bytes(link.begin(), link.end());
    try {
        return QrCode::encodeSegments({QrSegment::makeBytes(bytes)}, LowestLevel, SmallestVersion, LargestVersion,
                                      AnyMask, RaiseLevel);
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

// A row's run of dark modules from column x: "M x,y h run v1 h -run z".
void AddRun(std::string& path, int x, int y, int run) {
    path += 'M' + std::to_string(x) + ',' + std::to_string(y) + 'h' + std::to_string(run) + "v1h-" +
            std::to_string(run) + 'z';
}

}  // namespace

std::optional<LinkQrCode> LinkQrCode::Of(std::string_view link) {
    const std::optional<QrCode> code = Encoded(link);
    if (!code) return std::nullopt;
    const int size = code->getSize();
    std::vector<bool> dark(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) dark[static_cast<std::size_t>(y * size + x)] = code->getModule(x, y);
    return LinkQrCode(size, std::move(dark));
}

std::string LinkQrCode::Svg() const {
    const std::string side = std::to_string(size_ + 2 * QuietZone);
    std::string path;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_;) {
            if (!Dark(x, y)) {
                ++x;
                continue;
            }
            int run = 1;
            while (x + run < size_ && Dark(x + run, y)) ++run;
            AddRun(path, x + QuietZone, y + QuietZone, run);
            x += run;
        }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + side + ' ' + side +
           "\" shape-rendering=\"crispEdges\"><rect width=\"" + side + "\" height=\"" + side +
           "\" fill=\"#fff\"/><path d=\"" + path + "\" fill=\"#000\"/></svg>\n";
}

}  // namespace estimate
