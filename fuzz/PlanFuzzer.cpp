// Any bytes as an estimate file's text: when read, the house's masonry plan
// is formed with the file's own plan settings (a plan of too many pieces is
// refused before anything is laid, so that no input takes long) and drawn,
// without a fault escaping. Each group's plan is refused or holds its
// counts' sums: its blocks used are its whole blocks and the blocks cut,
// the pieces of its courses are its whole blocks and cut pieces, layer by
// layer, and the house's totals are formed exactly when every group has a
// plan. The order from the plan, when the file asks for it, ends with its
// total or is refused.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHousePlan.h"
#include "calc/HouseDrawing.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

namespace {

// The pieces laid in block courses, whole and cut, and in courses cut in
// height (every piece cut), one layer's.
struct LaidPieces {
    std::int64_t whole = 0;
    std::int64_t cut = 0;
};

LaidPieces Laid(const calc::MasonryPlan& plan) {
    LaidPieces laid;
    for (const calc::PlanWall& wall : plan.walls)
        for (const calc::PlanCourse& course : wall.courses) {
            if (course.kind == calc::CourseKind::RingBeam) continue;
            for (const calc::PlanPiece& piece : course.pieces) (piece.cut ? laid.cut : laid.whole) += 1;
        }
    return laid;
}

void CheckGroupPlan(const calc::MasonryPlan& plan) {
    Require(plan.Complete() != plan.lines.empty(), "a plan has its figures exactly when it is complete");
    if (!plan.Complete()) return;
    const calc::PlanCounts& counts = plan.counts;
    Require(counts.wholeBlocks + counts.blocksCut == counts.blocksUsed, "whole blocks and blocks cut are those used");
    Require(counts.blocksCut <= counts.cutPieces, "every block cut gives a piece at least");
    const LaidPieces laid = Laid(plan);
    Require(laid.whole * plan.layers == counts.wholeBlocks, "the courses' whole pieces are the whole blocks");
    Require(laid.cut * plan.layers == counts.cutPieces, "the courses' cut pieces are the cut pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    calc::Estimate estimate;
    try {
        estimate = estimate::EstimateFile::Read(text);
    } catch (const estimate::EstimateFileError&) {
        return 0;
    }
    const calc::HouseReport report = calc::CalculateHouse(estimate);
    const calc::HousePlan plan = calc::CalculateHousePlan(estimate, report, estimate.plan);
    Require(plan.groups.size() == estimate.groups.size(), "a plan for every group, or its refusal");
    bool allComplete = true;
    for (const calc::MasonryPlan& group : plan.groups) {
        CheckGroupPlan(group);
        allComplete = allComplete && group.Complete();
    }
    Require(allComplete == !plan.refusal && allComplete == !plan.totals.empty(),
            "the house's figures formed exactly when every group has a plan");
    std::string refusal;
    const bool drawn = calc::DrawEstimatePlan(estimate, estimate.plan, &refusal).has_value();
    Require(drawn || !refusal.empty(), "no drawing says why");
    if (estimate.plan.orderFromPlan) {
        const calc::MaterialOrder order = calc::CalculateHouseOrder(estimate, report);
        Require(order.Refused() || order.lines.back().Text().starts_with("Итого по заказу: "),
                "an order from the plan formed ends with its total");
    }
    return 0;
}
