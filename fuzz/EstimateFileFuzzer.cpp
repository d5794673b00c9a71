// Any bytes as an estimate file's text, of either version: read whole or
// refused with an EstimateFileError, nothing else thrown; an estimate read
// writes back (the writer refuses nothing the reader took), and the written
// file reads again to an estimate that writes the same text, in the version
// its groups call for. The house it holds is answered, its order and its
// heat-protection check too, without a fault escaping: an order formed
// ends with its total.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "calc/CalculateHouse.h"
#include "calc/CalculateHouseOrder.h"
#include "calc/CalculateHouseThermal.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

namespace {

using estimate::EstimateFile;

std::string WriteBack(const calc::Estimate& estimate) {
    try {
        return EstimateFile::Write(estimate);
    } catch (const estimate::EstimateFileError& error) {
        Require(false, std::string("what was read writes back: ") + error.what());
    }
    return {};
}

void AnswerHouse(const calc::Estimate& estimate) {
    const calc::HouseReport report = calc::CalculateHouse(estimate);
    const calc::MaterialOrder order = calc::CalculateHouseOrder(estimate, report);
    Require(order.Refused() || (!order.lines.empty() && order.lines.back().Text().starts_with("Итого по заказу: ")),
            "a house's order formed ends with its total");
    const calc::HouseThermalAnswer thermal = calc::CalculateHouseThermal(estimate, report);
    Require(thermal.Refused() != !thermal.groups.empty(), "a house's check has an answer per outer wall group or none");
}

bool IsFirstVersion(std::string_view text) { return text.find("\n  \"version\": 1,\n") != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    calc::Estimate estimate;
    try {
        estimate = EstimateFile::Read(text);
    } catch (const estimate::EstimateFileError&) {
        return 0;
    }
    Require(!estimate.groups.empty(), "an estimate read has a group");
    const std::string written = WriteBack(estimate);
    Require(IsFirstVersion(written) == EstimateFile::FirstVersionHolds(estimate),
            "version 1 written exactly for the one group it holds");
    const calc::Estimate again = EstimateFile::Read(written);
    Require(again.groups.size() == estimate.groups.size(), "every group written back");
    Require(WriteBack(again) == written, "the written file reads back to the same estimate");
    AnswerHouse(estimate);
    return 0;
}
