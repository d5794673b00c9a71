/*
 * Joins report lines already formed into plain text, each group's part under its heading; report
 * and answer find their groups by index, so both must come from the estimate passed.
 */
#include "HouseReportText.h"

#include "ReportLine.h"

namespace calc {

namespace {

void AppendLines(std::string& text, const ReportPart& part) {
    if (part.refusal) text += *part.refusal + '\n';
    for (const std::string& line : LineTexts(part.lines)) text += line + '\n';
}

// Parts are parted by one blank line, whether or not a part ends with one.
void EndPart(std::string& text) {
    // "a\n" becomes "a\n\n", which a second call leaves as it is.
    if (!text.ends_with("\n\n")) text += '\n';
}

}  // namespace

std::string GroupHeading(const WallGroup& group) {
    return "Группа стен «" + group.name + "», этаж " + std::to_string(group.floor);
}

std::string HouseReportText(const Estimate& estimate, const HouseReport& report) {
    std::string text;
    for (std::size_t i = 0; i < report.groups.size(); ++i) {
        if (i > 0) EndPart(text);
        text += GroupHeading(estimate.groups[i]) + "\n\n";
        AppendLines(text, report.groups[i]);
    }
    // With no groups the text is still empty here and gains one newline before the totals.
    EndPart(text);
    AppendLines(text, report.totals);
    EndPart(text);
    return text;
}

std::string HouseThermalText(const Estimate& estimate, const HouseThermalAnswer& answer) {
    if (answer.Refused()) return answer.refusal;
    std::string text;
    for (const HouseThermalAnswer::Group& group : answer.groups) {
        if (!text.empty()) text += "\n\n";
        // Only outline groups have answers, so the stored index, not the position in
        // answer.groups, finds the group.
        text += GroupHeading(estimate.groups[group.group]) + "\n\n";
        text += LinesOrRefusal(group.answer.lines, group.answer.refusal);
    }
    return text;
}

}  // namespace calc
