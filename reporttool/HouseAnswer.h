#pragma once

#include <optional>
#include <string>

#include "calc/Estimate.h"
#include "calc/HouseReport.h"

#include "OutputFormat.h"

namespace reporttool {

// Whether the estimate is what the window alone shows: one outline group
// with triangle gables. Its answer is then the window's report, as for every
// estimate before houses of several groups; any other estimate is answered
// as a house.
bool IsWindowEstimate(const calc::Estimate& estimate);

// A house's answer: in text each group's report under a line naming the
// group and its floor, then the house's totals; in json one object:
//   {"groups": [{"name", "kind", "floor", "report", "figures"} ...],
//    "house": {"report", "figures", "block_types": [{figures} ...]}}
// with "refusal" or "error" in a part that has one. With the order or the
// heat-protection check asked for, their refusal follows: a house of
// several groups has neither yet.
class HouseAnswer {
public:
    HouseAnswer(const calc::Estimate& estimate, bool withOrder, bool withThermal);

    std::string Text() const;
    std::string Json() const;
    // The first fault of a group or of the totals, naming the group.
    std::optional<std::string> Fault() const;

private:
    const calc::Estimate& estimate_;
    calc::HouseReport report_;
    bool withOrder_;
    bool withThermal_;
};

}  // namespace reporttool
