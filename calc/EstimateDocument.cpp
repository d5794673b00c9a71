/*
 * Holds the estimate being edited together with its shown group, its file and a changed flag. Open
 * and MarkSaved clear the flag, while SetGroups and the three settings setters compare before
 * storing and raise it just on a difference. KeepInput and KeepReport write into the group at
 * shownGroup_ and leave the flag alone, so that index must stay within the groups.
 */
#include "EstimateDocument.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace calc {

void EstimateDocument::Open(Estimate contents, std::filesystem::path file) {
    contents_ = std::move(contents);
    // The main window shows an outline group: the first, if any.
    const auto outline = std::find_if(contents_.groups.begin(), contents_.groups.end(),
                                      [](const WallGroup& group) { return group.kind == WallGroupKind::Outline; });
    // Kinds Walls, Walls, Outline give index 2.
    shownGroup_ = outline == contents_.groups.end() ? 0 : static_cast<std::size_t>(outline - contents_.groups.begin());
    file_ = std::move(file);
    changed_ = false;
}

void EstimateDocument::StartNew() { Open({}, {}); }

void EstimateDocument::MarkSaved(std::filesystem::path file) {
    file_ = std::move(file);
    changed_ = false;
}

void EstimateDocument::KeepInput(CalcInput input) { contents_.groups[shownGroup_].input = std::move(input); }

void EstimateDocument::KeepReport(std::optional<CompleteReport> report) {
    contents_.groups[shownGroup_].lastReport = std::move(report);
}

void EstimateDocument::SetGroups(std::vector<WallGroup> groups, std::size_t shownGroup) {
    // Checked before anything is stored, so a throw leaves the estimate as it was.
    if (groups.empty() || shownGroup >= groups.size()) throw std::out_of_range("no such wall group");
    // Compared before the move below empties groups; lists of different lengths count as
    // different.
    if (shownGroup != shownGroup_ ||
        !std::equal(groups.begin(), groups.end(), contents_.groups.begin(), contents_.groups.end(), SameKeptValues))
        changed_ = true;
    contents_.groups = std::move(groups);
    shownGroup_ = shownGroup;
}

void EstimateDocument::SetOrder(const OrderSettings& order) {
    if (order == contents_.order) return;
    contents_.order = order;
    changed_ = true;
}

void EstimateDocument::SetPlan(const PlanSettings& plan) {
    if (plan == contents_.plan) return;
    contents_.plan = plan;
    changed_ = true;
}

void EstimateDocument::SetThermal(const ThermalSettings& thermal) {
    if (thermal == contents_.thermal) return;
    contents_.thermal = thermal;
    changed_ = true;
}

}  // namespace calc
