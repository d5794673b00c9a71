#include "LintelOrder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "NumberText.h"
#include "OrderArithmetic.h"
#include "OrderWords.h"
#include "ReportLine.h"
#include "SettingRule.h"
#include "UnitScales.h"

namespace calc {

namespace {

constexpr std::string_view NegativeOpeningSize = "размеры проемов не могут быть отрицательными";
constexpr std::string_view OpeningsWiderThanWalls = "проемы шире стен";
constexpr std::string_view UBlockLengthOutOfRange = "длина U-блока должна быть больше нуля и не больше {} м";

// Lines for the parts not counted; they print as they are, with no figure.
const LineForm WindowsByArea{
    "Перемычки над окнами не посчитаны: окна заданы общей площадью, их ширина неизвестна", {}, ""};
const LineForm DoorsByArea{
    "Перемычки над дверями не посчитаны: двери заданы общей площадью, их ширина неизвестна", {}, ""};
const LineForm OpeningsByArea{
    "Перемычки над окнами и дверями не посчитаны: они заданы общей площадью, их ширина неизвестна", {}, ""};
const LineForm WallsByArea{
    "Армопояс не посчитан: стены заданы общей площадью, их периметр неизвестен", {}, ""};
const LineForm NarrowChannel{
    "Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м", {}, ""};
const LineForm ShallowChannel{
    "Перемычки и армопояс не посчитаны: блок слишком низкий, канал U-блока мельче 0.05 м", {}, ""};

bool IsWholeBarCount(double value) { return value >= 0.0 && value <= MostBars && std::trunc(value) == value; }

const SettingRule<OrderSettings> SettingRules[] = {
    {[](const OrderSettings& s) { return !(s.lintelBearing >= 0.0 && s.lintelBearing <= LongestLintelBearing); },
     "опирание перемычки должно быть от {} до {} м", {0.0, LongestLintelBearing}},
    {[](const OrderSettings& s) {
         return s.uBlockLength && !(*s.uBlockLength > 0.0 && *s.uBlockLength <= LongestUBlock);
     },
     UBlockLengthOutOfRange, {LongestUBlock}},
    {[](const OrderSettings& s) { return !(s.uBlockShell > 0.0 && s.uBlockShell <= ThickestUBlockShell); },
     "стенка U-блока должна быть больше нуля и не больше {} м", {ThickestUBlockShell}},
    {[](const OrderSettings& s) { return !IsWholeBarCount(s.lintelBars) || !IsWholeBarCount(s.ringBeamBars); },
     "число стержней арматуры должно быть целым, от {} до {}", {0.0, MostBars}},
    {[](const OrderSettings& s) { return !(s.rebarStock >= ShortestRebarStock && s.rebarStock <= LongestRebarStock); },
     "длина прутка арматуры должна быть от {} до {} м", {ShortestRebarStock, LongestRebarStock}},
    {[](const OrderSettings& s) { return !(s.rebarDiameter >= ThinnestRebar && s.rebarDiameter <= ThickestRebar); },
     "диаметр арматуры должен быть от {} до {} мм", {ThinnestRebar, ThickestRebar}},
    {[](const OrderSettings& s) { return !(s.uBlockPrice >= 0.0 && s.concretePrice >= 0.0 && s.rebarPrice >= 0.0); },
     "цены не могут быть отрицательными"},
};

[[noreturn]] void Refuse(std::string_view reason) { throw OrderWords.Refusal(reason); }

// Windows and doors: a count and the sizes of one, or a typed total area.
struct OpeningSection {
    std::int32_t CalcInput::*count;
    std::string CalcInput::*width;
    std::string CalcInput::*height;
    bool CalcInput::*byArea;
};

const OpeningSection Windows{&CalcInput::CSpinEdit_WindowCount, &CalcInput::Edit_WindowWidth,
                             &CalcInput::Edit_WindowHeight, &CalcInput::CheckBox_WindowS};
const OpeningSection Doors{&CalcInput::CSpinEdit_DoorCount, &CalcInput::Edit_DoorWidth, &CalcInput::Edit_DoorHeight,
                           &CalcInput::CheckBox_DoorS};

// Openings of one width, each taking a lintel.
struct Openings {
    Extended count;
    Extended width;  // m
};

struct OpeningsRead {
    std::vector<Openings> withLintels;
    bool windowsByArea = false;
    bool doorsByArea = false;
};

// A section's openings, when it has any with a width. An opening of zero
// width or height is none and takes no lintel.
std::optional<Openings> SectionOpenings(const CalcInput& input, const OpeningSection& section) {
    const Extended width = ParseNumber(input.*section.width);
    const Extended height = ParseNumber(input.*section.height);
    if (width.IsBelowZero() || height.IsBelowZero()) Refuse(NegativeOpeningSize);
    if (!(width > Extended(0.0)) || !(height > Extended(0.0))) return std::nullopt;
    return Openings{Extended::FromInteger(input.*section.count), width};
}

// The report lists a section only for a count above 0.
bool IsListed(const CalcInput& input, const OpeningSection& section) { return input.*section.count > 0; }

OpeningsRead ReadOpenings(const CalcInput& input) {
    OpeningsRead read;
    read.windowsByArea = IsListed(input, Windows) && input.*Windows.byArea;
    read.doorsByArea = IsListed(input, Doors) && input.*Doors.byArea;
    for (const OpeningSection* section : {&Windows, &Doors})
        if (IsListed(input, *section) && !(input.*section->byArea))
            if (const auto openings = SectionOpenings(input, *section)) read.withLintels.push_back(*openings);
    return read;
}

const LineForm* OpeningsByAreaNote(const OpeningsRead& read) {
    if (read.windowsByArea && read.doorsByArea) return &OpeningsByArea;
    if (read.windowsByArea) return &WindowsByArea;
    if (read.doorsByArea) return &DoorsByArea;
    return nullptr;
}

// With the walls' outline: no opening may be wider than the longest wall,
// nor all of them together wider than the perimeter.
void CheckOpeningsFitWalls(const std::vector<Openings>& openings, const WallFigures& walls, const CalcInput& input) {
    const Extended length = ParseNumber(input.Edit_b);
    const Extended width = ParseNumber(input.Edit_a);
    const Extended longestWall = length > width ? length : width;
    Extended allWidths = 0.0;
    for (const Openings& each : openings) {
        if (each.width > longestWall) Refuse(OpeningsWiderThanWalls);
        allWidths = allWidths + each.count * each.width;
    }
    if (allWidths > walls.perimeter) Refuse(OpeningsWiderThanWalls);
}

Extended UBlockLength(const WallFigures& walls, const OrderSettings& settings) {
    const Extended length = settings.uBlockLength ? Extended(*settings.uBlockLength) : walls.blockLength;
    if (!(length > Extended(0.0)) || length > Extended(LongestUBlock))
        Refuse(WithLimits(UBlockLengthOutOfRange, std::array{LongestUBlock}));
    return length;
}

// The concrete of a U-block's channel fills the wall's thickness and the
// block's height less the U-block's shell: two sides, one bottom.
struct Channel {
    Extended width;  // m, t - 2s
    Extended depth;  // m, h - s
};

Channel ChannelOf(const WallFigures& walls, const OrderSettings& settings) {
    const Extended shell = settings.uBlockShell;
    return {walls.wallThickness - Extended(2.0) * shell, walls.blockHeight - shell};
}

// Less than 0.05 m of concrete, compared in millionths so that a channel
// of exactly 0.05 m is not lost to binary fractions.
constexpr std::int64_t NarrowestChannelMillionths = 50000;

bool IsTooSmall(Extended size) { return size.IsBelowZero() || InMillionths(size) < NarrowestChannelMillionths; }

const LineForm* ChannelFault(const Channel& channel) {
    if (IsTooSmall(channel.width)) return &NarrowChannel;
    if (IsTooSmall(channel.depth)) return &ShallowChannel;
    return nullptr;
}

// U-blocks, concrete and rebar of one part (lintels or ring beam), before
// rounding.
struct PartNeeds {
    Extended uBlocks;
    Extended concrete;  // m3
    Extended rebar;     // m
};

// Each opening of width w: a lintel of L = w + 2a on n = up(L / u) U-blocks,
// concrete along the n U-blocks, and the bars along L.
PartNeeds LintelNeeds(const std::vector<Openings>& openings, Extended uBlock, Extended channelArea,
                      const OrderSettings& settings) {
    const Extended bearing = settings.lintelBearing;
    PartNeeds needs;
    for (const Openings& each : openings) {
        const Extended lintel = each.width + Extended(2.0) * bearing;
        const Extended uBlocks = WholeUp(lintel / uBlock);
        needs.uBlocks = needs.uBlocks + each.count * uBlocks;
        needs.concrete = needs.concrete + each.count * ((uBlocks * uBlock) * channelArea);
        needs.rebar = needs.rebar + each.count * (Extended(settings.lintelBars) * lintel);
    }
    return needs;
}

// Bars are lapped 40 diameters at every joint of stock bars.
const Extended LapDiameters = 40.0;

// One course of U-blocks along the perimeter P; the bars run all around it,
// joined from stock bars at up(P / stock) joints.
PartNeeds RingBeamNeeds(Extended perimeter, Extended uBlock, Extended channelArea, const OrderSettings& settings) {
    const Extended joints = WholeUp(perimeter / Extended(settings.rebarStock));
    const Extended lap = LapDiameters * Extended(settings.rebarDiameter) / Extended(MillimetresPerMetre);
    PartNeeds needs;
    needs.uBlocks = WholeUp(perimeter / uBlock);
    needs.concrete = perimeter * channelArea;
    needs.rebar = Extended(settings.ringBeamBars) * (perimeter + joints * lap);
    return needs;
}

// Steel of 7850 kg/m3: kg per metre of a bar d mm across is 0.00617 d^2.
const Extended KilogramsPerMetrePerSquareMillimetre = 0.00617;

void AddNeeds(LintelOrder& order, const PartNeeds& lintels, const PartNeeds& ringBeam,
              const OrderSettings& settings) {
    order.lintelUBlocks = lintels.uBlocks;
    order.ringBeamUBlocks = ringBeam.uBlocks;
    order.concrete = UpToDigit(lintels.concrete + ringBeam.concrete, Thousandths);
    order.rebarLength = UpToDigit(lintels.rebar + ringBeam.rebar, Hundredths);
    const Extended diameter = settings.rebarDiameter;
    order.rebarMass =
        UpToDigit(((order.rebarLength * KilogramsPerMetrePerSquareMillimetre) * diameter) * diameter, Thousandths);
}

}  // namespace

std::optional<std::string> LintelSettingsFault(const OrderSettings& settings) {
    return BrokenRuleReason(SettingRules, settings);
}

LintelOrder FormLintelOrder(const WallFigures& walls, const CalcInput& input, const OrderSettings& settings) {
    LintelOrder order;
    const OpeningsRead openings = ReadOpenings(input);
    if (const LineForm* note = OpeningsByAreaNote(openings)) order.notes.push_back(note);
    const bool wallsByArea = input.CheckBox_S;
    if (settings.ringBeam && wallsByArea) order.notes.push_back(&WallsByArea);
    const bool withRingBeam = settings.ringBeam && !wallsByArea;
    if (openings.withLintels.empty() && !withRingBeam) return order;

    if (!wallsByArea) CheckOpeningsFitWalls(openings.withLintels, walls, input);
    const Extended uBlock = UBlockLength(walls, settings);
    const Channel channel = ChannelOf(walls, settings);
    if (const LineForm* fault = ChannelFault(channel)) {
        order.notes.push_back(fault);
        return order;
    }
    const Extended channelArea = channel.width * channel.depth;
    const PartNeeds lintels = LintelNeeds(openings.withLintels, uBlock, channelArea, settings);
    const PartNeeds ringBeam = withRingBeam ? RingBeamNeeds(walls.perimeter, uBlock, channelArea, settings) : PartNeeds{};
    AddNeeds(order, lintels, ringBeam, settings);
    return order;
}

}  // namespace calc
