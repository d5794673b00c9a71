#pragma once

namespace calc {

// The least bond offset any plan takes: vertical joints of two courses
// closer than this do not bind the wall (docs/masonry-plan.md).
constexpr double LeastBondOffset = 0.1;  // m

// What the builder sets for the course-by-course masonry plan, each at the
// value the laying guides for aerated blocks give (docs/masonry-plan.md).
struct PlanSettings {
    double levellingBed = 20.0;         // mm, cement-sand bed under the first course
    double bondOffset = 0.1;            // m, least distance of vertical joints of consecutive courses
    double minPiece = 0.1;              // m, shortest piece laid
    double sillHeight = 0.9;            // m, a window's bottom above the bed's top
    double levellingBagMass = 25.0;     // kg of cement-sand mix per bag
    double levellingMixPerM3 = 1800.0;  // kg of dry mix per m3 of bed
    bool fillHeightLeft = false;        // the height whole courses leave laid as a course cut in height
    bool orderFromPlan = false;         // the order buys the blocks the plan uses, not the count with the reserve

    bool operator==(const PlanSettings&) const = default;
};

}  // namespace calc
