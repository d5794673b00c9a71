/*
 * Keeps an estimate, its file path and its changed flag in step. Open replaces them all, and
 * StartNew goes through it with defaults. The Keep methods write into the shown group and leave
 * the flag alone; the Set methods raise it for a real difference.
 */
#include "EstimateDocument.h"

#include <utility>

namespace calc {

void EstimateDocument::Open(Estimate contents, std::filesystem::path file) {
    contents_ = std::move(contents);
    // An index kept from the former estimate could lie beyond the new one's groups.
    shownGroup_ = 0;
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

void EstimateDocument::SetOrder(const OrderSettings& order) {
    if (order == contents_.order) return;
    contents_.order = order;
    changed_ = true;
}

void EstimateDocument::SetThermal(const ThermalSettings& thermal) {
    if (thermal == contents_.thermal) return;
    contents_.thermal = thermal;
    changed_ = true;
}

}  // namespace calc
