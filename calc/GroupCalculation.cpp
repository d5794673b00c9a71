#include "GroupCalculation.h"

#include "ArithmeticModeGuard.h"
#include "Calculation.h"
#include "GableSizes.h"
#include "MathErrors.h"

namespace calc {

namespace {

bool GablesCountedBySize(const CalcInput& input) {
    return input.CSpinEdit_FrontCount > 0 && !input.CheckBox_FrontS;
}

// The refusal of the group's gables, checked before anything is formed. A
// size the reading cannot hold (beyond the extended range) is no refusal:
// the report raises its fault where it reads it.
std::optional<std::string> GableRefusal(const WallGroup& group) {
    if (group.gableShape == GableShape::Triangle || !GablesCountedBySize(group.input)) return std::nullopt;
    std::string_view reason;
    try {
        reason = GableSizes::Read(group.input, group.gableShape, group.gableTopWidth, group.gableBreakHeight)
                     .Contradiction();
    } catch (const EMathError&) {
        return std::nullopt;
    }
    if (reason.empty()) return std::nullopt;
    return std::string(GableRefusalStart) + std::string(reason);
}

}  // namespace

GroupCalculation CalculateGroupReport(const WallGroup& group, CalcReport& report) {
    const ArithmeticModeGuard guard;
    GroupCalculation calculation;
    calculation.refusal = GableRefusal(group);
    if (calculation.refusal) return calculation;

    calculation.areas = CalculateGroupAreas(group, report);
    calculation.masonry = CalculateMasonry(group.input, calculation.areas, report);
    return calculation;
}

}  // namespace calc
