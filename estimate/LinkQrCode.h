#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace estimate {

// A link's QR code: a square of modules, dark or light, the link's bytes in
// byte mode at error correction level L or higher (the library raises the
// level while the code stays as small), so that the longest links still fit.
// A link that does not fit the largest code (version 40) gets none: its
// estimate goes as a file instead.
class LinkQrCode {
public:
    static constexpr std::string_view TooLongRefusal = "Ссылка слишком длинна для QR-кода: сохраните расчет файлом";
    // Light modules around the code, which readers need to find it.
    static constexpr int QuietZone = 4;

    // The code of the link, or none when the link is too long.
    static std::optional<LinkQrCode> Of(std::string_view link);

    // The modules on a side, without the quiet zone.
    int Size() const { return size_; }
    // Whether the module in column x, row y (from the top left) is dark.
    bool Dark(int x, int y) const { return dark_[static_cast<std::size_t>(y * size_ + x)]; }

    // An SVG document of the code with its quiet zone, a module a unit: a
    // white square and the dark modules as one black path.
    std::string Svg() const;

private:
    LinkQrCode(int size, std::vector<bool> dark) : size_(size), dark_(std::move(dark)) {}

    int size_;
    std::vector<bool> dark_;
};

}  // namespace estimate
