#pragma once

#include <optional>
#include <string>

#include "calc/Estimate.h"
#include "calc/HouseReport.h"

#include "OutputFormat.h"

namespace reporttool {

// The answer for an estimate that is not one group's report
// (WhyNotOneGroupReport): in text each group's report under a line naming the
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
