#include "CalculateHouseThermal.h"

#include <string_view>

#include "AnswerWords.h"
#include "ThermalCheck.h"
#include "ThermalWords.h"

namespace calc {

namespace {

constexpr std::string_view NoOuterWalls = "в доме нет группы наружных стен";

// A group without a complete report has no check: its answer says why, as a
// one-group check of a report ended by a fault does.
ThermalAnswer GroupAnswer(const WallGroup& group, const ReportPart& part, const ThermalSettings& settings) {
    if (part.fault) return {{}, ThermalWords.Refusal(NoCompleteReport).Text()};
    if (part.refusal) return {{}, ThermalWords.Refusal(NoGroupReport).Text()};
    return CalculateThermal(part.lines, group.input, settings);
}

}  // namespace

HouseThermalAnswer CalculateHouseThermal(const Estimate& estimate, const HouseReport& report) {
    HouseThermalAnswer answer;
    for (std::size_t i = 0; i < estimate.groups.size() && i < report.groups.size(); ++i) {
        const WallGroup& group = estimate.groups[i];
        if (group.kind != WallGroupKind::Outline) continue;
        answer.groups.push_back({i, GroupAnswer(group, report.groups[i], estimate.thermal)});
    }
    if (answer.groups.empty()) answer.refusal = ThermalWords.Refusal(NoOuterWalls).Text();
    return answer;
}

}  // namespace calc
