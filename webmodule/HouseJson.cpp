#include "HouseJson.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "calc/Estimate.h"
#include "calc/HouseDrawing.h"
#include "estimate/EstimateFile.h"
#include "estimate/PlanObject.h"
#include "estimate/ThermalObject.h"
#include "estimate/WallGroupsArray.h"
#include "reporttool/HouseAnswer.h"

namespace webmodule {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A refusal's text may hold bytes of the file that are not UTF-8.
std::string ErrorJson(const std::exception& error) {
    return json{{"error", error.what()}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The house as version 2 keeps it, whatever version the file was: the
// groups from the file's own writer of them, the order settings as the
// written file holds them, every heat-protection and plan setting.
ordered_json HouseObject(const calc::Estimate& estimate) {
    const ordered_json written = ordered_json::parse(estimate::EstimateFile::Write(estimate));
    return {{"format", estimate::EstimateFile::FormatMarker},
            {"version", estimate::EstimateFile::Version},
            {estimate::GroupsKey, estimate::WallGroupsArray(estimate.groups)},
            {"order", written.at("order")},
            {estimate::ThermalKey, estimate::ThermalObject(estimate.thermal)},
            {estimate::PlanKey, estimate::PlanObject(estimate.plan)}};
}

}  // namespace

std::string HouseAnswerJson(std::string_view fileText) {
    try {
        const calc::Estimate estimate = estimate::EstimateFile::Read(fileText);
        return reporttool::HouseAnswer(estimate, true, true).Json();
    } catch (const std::runtime_error& error) {
        return ErrorJson(error);
    }
}

std::string HouseDocumentJson(std::string_view fileText) {
    try {
        ordered_json answer = {{"house", HouseObject(estimate::EstimateFile::Read(fileText))}};
        return answer.dump();
    } catch (const std::runtime_error& error) {
        return ErrorJson(error);
    }
}

std::string HouseFileJson(std::string_view houseText) {
    try {
        return json{{"file", estimate::EstimateFile::Write(estimate::EstimateFile::Read(houseText))}}.dump();
    } catch (const std::runtime_error& error) {
        return ErrorJson(error);
    }
}

std::string HouseDrawingJson(std::string_view fileText, int group) {
    try {
        calc::Estimate estimate = estimate::EstimateFile::Read(fileText);
        if (group >= static_cast<int>(estimate.groups.size()))
            return json{{"error", "no group " + std::to_string(group)}}.dump();
        // A group's plan and drawing are its own: the others are left out.
        if (group >= 0) estimate.groups = {estimate.groups[static_cast<std::size_t>(group)]};
        std::string refusal;
        const std::optional<calc::Drawing> drawing = calc::DrawEstimatePlan(estimate, estimate.plan, &refusal);
        if (!drawing) return json{{"refusal", refusal}}.dump();
        return json{{"svg", calc::DrawingSvg(*drawing)}}.dump();
    } catch (const std::runtime_error& error) {
        return ErrorJson(error);
    }
}

}  // namespace webmodule
