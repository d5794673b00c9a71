#include "JsonLineInput.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "InputError.h"
#include "OneGroupReport.h"
#include "estimate/EstimateFile.h"
#include "estimate/InputValueReader.h"
#include "estimate/JsonObjectReader.h"

namespace reporttool {

namespace {

using nlohmann::json;

// The keys that make a JSON line an estimate file's object.
constexpr std::string_view EstimateFileKeys[] = {"format", "version"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

bool IsEstimateFileObject(const json& object) {
    return std::any_of(std::begin(EstimateFileKeys), std::end(EstimateFileKeys), [&object](std::string_view key) { return object.contains(key); });
}

// An estimate file's object: its inputs, and its order and heat-protection
// settings when those are asked for.
calc::CalcInput EstimateOf(const json& object, calc::OrderSettings* order, calc::ThermalSettings* thermal,
                           calc::PlanSettings* plan) {
    calc::Estimate estimate = estimate::EstimateFile::FromObject(object);
    // Until the tool answers for houses, the first group's report is no answer for one.
    if (const auto why = WhyNotOneGroupReport(estimate)) throw InputError(*why);
    if (order) *order = estimate.order;
    if (thermal) *thermal = estimate.thermal;
    if (plan) *plan = estimate.plan;
    return std::move(estimate.groups.front().input);
}

}  // namespace

// Keys are taken in byte order, each checked as it comes, so that of several
// faults in a line the same one is always named.
calc::CalcInput ReadJsonLineInput(std::string_view line, calc::OrderSettings* order,
                                  calc::ThermalSettings* thermal, calc::PlanSettings* plan) {
    if (IsBlank(line)) throw InputError("empty line");
    // The parser would skip one at the start of every line, not just of the input.
    if (line.starts_with(ByteOrderMark)) throw InputError("byte-order mark not at the start of the input");
    const json object = estimate::ReadJsonObject(line);
    if (IsEstimateFileObject(object)) return EstimateOf(object, order, thermal, plan);
    calc::CalcInput input;
    estimate::InputValueReader reader(estimate::JsonLineRules);
    for (const auto& [key, value] : object.items()) reader.SetInputOrSetting(input, order, key, value, thermal);
    return input;
}

}  // namespace reporttool
