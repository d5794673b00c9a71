#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/PlanDrawing.h"

namespace reporttool {

// --drawing FILE.svg: the masonry plan's drawing of what the run answers
// written to FILE as SVG, the groups (and the files) one under the other.
class DrawingFile {
public:
    // Takes "--drawing FILE" out of the arguments; throws an InputError when
    // no file name follows it or it is given twice.
    static std::optional<DrawingFile> Take(std::vector<std::string_view>& arguments);

    explicit DrawingFile(std::string path) : path_(std::move(path)) {}

    // Writes the drawings, stacked when several; throws a StreamError naming
    // the file and the system's reason when it cannot be written.
    void Write(std::span<const calc::Drawing> drawings) const;

private:
    std::string path_;
};

}  // namespace reporttool
