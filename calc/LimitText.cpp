/*
 * Builds the text in one left-to-right pass, copying what lies between marks and printing a limit
 * at each.
 */
#include "LimitText.h"

#include <stdexcept>

#include "NumberText.h"

namespace calc {

namespace {

constexpr std::string_view LimitMark = "{}";

}  // namespace

std::string WithLimits(std::string_view pattern, std::span<const double> limits) {
    std::string text;
    std::size_t used = 0;
    for (std::size_t mark = pattern.find(LimitMark); mark != std::string_view::npos; mark = pattern.find(LimitMark)) {
        if (used == limits.size()) throw std::logic_error("a refusal text names more limits than it is given");
        text.append(pattern.substr(0, mark));
        text.append(FormatNumber(Extended(limits[used++])));
        // Drops the mark too; otherwise the next search would find it again and use up another
        // limit.
        pattern.remove_prefix(mark + LimitMark.size());
    }
    text.append(pattern);
    return text;
}

}  // namespace calc
