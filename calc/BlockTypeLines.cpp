/*
 * Sorts report lines in one pass by the address of their form, not its text, copying each line
 * into its group.
 */
#include "BlockTypeLines.h"

#include <algorithm>

namespace calc {

BlockTypeLines SplitBlockTypes(std::span<const ReportLine> lines, std::span<const LineForm* const> typeForms) {
    BlockTypeLines split;
    for (const ReportLine& line : lines) {
        const bool ofType = line.form && std::find(typeForms.begin(), typeForms.end(), line.form) != typeForms.end();
        // A type line arriving before any first-form line still opens a type, so back() below
        // never meets an empty vector.
        if (ofType && (line.form == typeForms.front() || split.types.empty())) split.types.emplace_back();
        (ofType ? split.types.back() : split.house).push_back(line);
    }
    return split;
}

}  // namespace calc
