#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "CalcInput.h"
#include "CompleteReport.h"
#include "Estimate.h"
#include "OrderSettings.h"
#include "ThermalSettings.h"

namespace calc {

// The estimate the window works on: its contents, the file it came from or
// was last saved to (empty for a new estimate), and whether it changed since
// it was opened, saved or started. The window owns one and hands it to its
// dialogs and file actions; its settings last as long as it does, so that
// the next dialog starts from the last one's. It reads and writes no file
// itself.
class EstimateDocument {
public:
    const Estimate& Contents() const { return contents_; }
    // The group the main window shows and its controls edit, and its index.
    const WallGroup& ShownGroup() const { return contents_.groups[shownGroup_]; }
    std::size_t ShownGroupIndex() const { return shownGroup_; }
    const std::filesystem::path& File() const { return file_; }
    bool Changed() const { return changed_; }

    // A file's estimate replaces this one whole; its first outline group is
    // shown (the first group when it has none).
    void Open(Estimate contents, std::filesystem::path file);
    // The start values, no file.
    void StartNew();
    // Written to file as it now is.
    void MarkSaved(std::filesystem::path file);

    // The shown group's inputs as the window's controls hold them when they are read. Whether
    // they changed the window says (MarkChanged) as they are typed.
    void KeepInput(CalcInput input);
    // The shown group's last report; absent when a fault ended the calculation.
    void KeepReport(std::optional<CompleteReport> report);
    // Settings as a dialog shows them; the same settings again change nothing.
    void SetOrder(const OrderSettings& order);
    void SetThermal(const ThermalSettings& thermal);
    void SetPlan(const PlanSettings& plan);
    void MarkChanged() { changed_ = true; }
    // The house edited: its groups (at least one) and the one the main
    // window shows (an index into them). Marks the estimate changed when
    // either differs.
    void SetGroups(std::vector<WallGroup> groups, std::size_t shownGroup);

private:
    Estimate contents_;
    std::size_t shownGroup_ = 0;
    std::filesystem::path file_;
    bool changed_ = false;
};

}  // namespace calc
