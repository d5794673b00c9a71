/*
 * Plans the whole house anew on each call, draws the groups whose plans are complete and stacks
 * the drawings when there are several.
 */
#include "HouseDrawing.h"

#include <vector>

#include "CalculateHouse.h"
#include "CalculateHousePlan.h"

namespace calc {

// refusal must come in empty, since text already in it is kept. It may be filled even when a
// drawing is returned, if another group was refused.
std::optional<Drawing> DrawEstimatePlan(const Estimate& estimate, const PlanSettings& settings,
                                        std::string* refusal) {
    const HousePlan plan = CalculateHousePlan(estimate, CalculateHouse(estimate), settings);
    std::vector<Drawing> drawings;
    for (std::size_t i = 0; i < plan.groups.size(); ++i) {
        const MasonryPlan& group = plan.groups[i];
        if (group.Complete())
            drawings.push_back(DrawMasonryPlan(estimate.groups[i], group));
        else if (refusal && refusal->empty())
            *refusal = *group.refusal;
    }
    if (drawings.empty()) return std::nullopt;
    if (drawings.size() == 1) return drawings.front();
    return StackedDrawing(std::string(HouseDrawingTitle), drawings);
}

}  // namespace calc
