// A share link made from an estimate file and read back, for the example
// house of three groups and for the largest house a file holds (the most
// groups of the longest names); and the QR code of the longest link one
// holds, with its SVG.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "estimate/EstimateFile.h"
#include "estimate/EstimateLink.h"
#include "estimate/LinkQrCode.h"
#include "estimate/WallGroupsArray.h"

namespace {

using estimate::EstimateLink;

std::string ThreeGroupsFile() {
    std::ifstream file(BLOCKCALC_BENCH_ESTIMATE_DATA "/three-groups.blockcalc", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string LargestHouseFile() {
    calc::Estimate house;
    house.groups.clear();
    for (std::size_t i = 0; i < estimate::MaxWallGroups; ++i) {
        calc::WallGroup group;
        group.name = std::to_string(i);
        for (std::size_t n = group.name.size(); n < estimate::MaxGroupNameCharacters; ++n) group.name += "💡";
        house.groups.push_back(group);
    }
    return estimate::EstimateFile::Write(house);
}

const std::string& FileOf(std::int64_t which) {
    static const std::string threeGroups = ThreeGroupsFile();
    static const std::string largest = LargestHouseFile();
    return which == 0 ? threeGroups : largest;
}

void LinkFragmentBench(benchmark::State& state) {
    const std::string& file = FileOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(EstimateLink::Fragment(file));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(LinkFragmentBench)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LinkFileBench(benchmark::State& state) {
    const std::string& file = FileOf(state.range(0));
    const std::string fragment = EstimateLink::Fragment(file);
    for (auto _ : state) benchmark::DoNotOptimize(EstimateLink::FileText(fragment));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(LinkFileBench)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LinkQrBench(benchmark::State& state) {
    std::string link = "https://example.com/calc/#e1.";
    while (link.size() < 2953) link += "AZaz09-_"[link.size() % 8];
    for (auto _ : state) benchmark::DoNotOptimize(estimate::LinkQrCode::Of(link)->Svg());
}
BENCHMARK(LinkQrBench)->Unit(benchmark::kMillisecond);

}  // namespace
