/*
 * Takes the drawing option out of the run's arguments and later writes the drawings to the file it
 * named, as one SVG. Take only remembers the path; Write opens it, so a name that cannot be opened
 * is reported as a StreamError at that point, not as an InputError.
 */
#include "DrawingFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "calc/HouseDrawing.h"

#include "InputError.h"
#include "StreamError.h"

namespace reporttool {

namespace {

constexpr std::string_view DrawingOption = "--drawing";

}  // namespace

std::optional<DrawingFile> DrawingFile::Take(std::vector<std::string_view>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), DrawingOption);
    if (option == arguments.end()) return std::nullopt;
    if (option + 1 == arguments.end() || (option + 1)->empty())
        throw InputError("--drawing takes the name of the SVG file to write");
    // The name is copied first, since the erase invalidates the iterator.
    DrawingFile file{std::string(*(option + 1))};
    arguments.erase(option, option + 2);
    // The first pair is gone by now, so "--drawing a.svg --drawing b.svg" still holds an option
    // here and is refused.
    if (std::find(arguments.begin(), arguments.end(), DrawingOption) != arguments.end())
        throw InputError("--drawing is given once");
    return file;
}

// errno is cleared first to tell a system error from none, as for the
// standard output.
void DrawingFile::Write(std::span<const calc::Drawing> drawings) const {
    const calc::Drawing drawing =
        drawings.size() == 1 ? drawings.front() : calc::StackedDrawing(std::string(calc::HouseDrawingTitle), drawings);
    errno = 0;
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (out) out << calc::DrawingSvg(drawing) << std::flush;
    // Closed explicitly because the destructor would drop a failure to close.
    if (out) out.close();
    if (out) return;
    const int reason = errno;
    std::string message = "cannot write " + path_;
    if (reason != 0) message += std::string(": ") + std::strerror(reason);
    throw StreamError(message);
}

}  // namespace reporttool
