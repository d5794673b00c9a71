#include <vector>

#include "ArithmeticModeGuard.h"
#include "Calculation.h"
#include "MasonryQuantities.h"
#include "MeshIntervals.h"
#include "NumberText.h"
#include "ReportLine.h"
#include "UnitScales.h"

namespace calc {

namespace {

const Extended MillimetresToMetres = MetresPerMillimetre;
const Extended LayersPerBlockThickness = 2.0L;
const Extended MortarDensity = 1900.0L;      // kg per m3
const Extended MetresToMillimetres = MillimetresPerMetre;
const Extended MillimetreMetresToSquareCentimetres = 10.0L;

Extended Read(const std::string& text) { return ParseNumber(text); }

Extended Millimetres(const std::string& text) { return Hold(Read(text) * MillimetresToMetres); }

// The wall is 2K blocks deep. Each block takes its face plus a joint along
// its length and one along its height in every layer; the 2K layers are
// separated by 2K - 1 joints running along the wall.
// The first fault in the written order must be the one raised, and C++ does
// not order the operands of one expression, so operands that could both
// fault are formed in statements of their own, left before right.
MasonryQuantities FormQuantities(const CalcInput& input, const AreaSummary& areas) {
    const Extended perimeter = areas.Perimeter;
    const Extended height = areas.Height;
    const Extended netWallArea = areas.NetWallArea;
    MasonryQuantities q;

    q.wallThickness = Read(input.ComboBox_WallThickness);
    q.joint = Millimetres(input.ComboBox_SolutionThickness);
    q.blockLength = Millimetres(input.Edit_BrickLong);
    q.blockWidth = Millimetres(input.Edit_BrickWidth);
    q.blockHeight = Millimetres(input.Edit_BrickHeight);
    q.blockWeight = Read(input.Edit_BrickWeight);
    q.blockPrice = Read(input.Edit_BrickPrice);
    const Extended layers = q.wallThickness * LayersPerBlockThickness;

    q.blockFace = Hold(q.blockLength * q.blockHeight);
    Extended lengthJoint = q.blockLength * q.joint;
    Extended heightJoint = q.blockHeight * q.joint;
    q.jointStrip = Hold(lengthJoint + heightJoint);

    Extended lengthJointVolume = lengthJoint * q.blockWidth;
    Extended heightJointVolume = heightJoint * q.blockWidth;
    Extended layerJoints = lengthJointVolume + heightJointVolume;
    Extended crossJointShare = (layers - 1.0L) / layers;
    Extended crossJoint = lengthJoint * q.blockHeight;
    q.mortarPerBlock = Hold(layerJoints + crossJointShare * crossJoint);

    Extended blocksPerLayer = netWallArea / (q.blockFace + q.jointStrip);
    q.blockCount = Hold(RoundToDigits(blocksPerLayer * layers, WholeNumber));
    q.blocksWeight = Hold(q.blockWeight * q.blockCount);
    q.blocksPrice = Hold(q.blockPrice * q.blockCount);
    q.mortarVolume = Hold(q.mortarPerBlock * q.blockCount);
    q.mortarWeight = Hold(MortarDensity * q.mortarVolume);
    q.totalWeight = Hold(q.blocksWeight + q.mortarWeight);

    Extended jointsAcross = ((layers - 1.0L) * q.joint) * MetresToMillimetres;
    Extended blocksAcross = ((q.wallThickness * q.blockWidth) * LayersPerBlockThickness) * MetresToMillimetres;
    q.wallThicknessMm = Hold(jointsAcross + blocksAcross);

    Extended blockVolume = (q.blockLength * q.blockWidth) * q.blockHeight;
    q.blocksVolume = Hold(blockVolume * q.blockCount);
    q.blocksPerCubicMetre = Hold(RoundToDigits(Extended(1.0L) / blockVolume, WholeNumber));
    q.cubicMetreWeight = Hold(q.blocksPerCubicMetre * q.blockWeight);

    q.rows = Hold(height / (q.blockHeight + q.joint));
    Extended courseHeight = q.blockHeight * MetresToMillimetres;
    Extended jointHeight = q.joint * MetresToMillimetres;
    q.optimalHeight = Hold((courseHeight + jointHeight) * q.rows);
    q.meshDivisor = Extended(static_cast<long double>(RowSpacingAt(input.ComboBox_Masonrymesh)));

    // A typed wall area has no outline, so no foundation strip and no mesh.
    if (!areas.TypedWallArea) {
        q.foundationLoad = Hold(q.totalWeight / FoundationStripArea(q.wallThicknessMm, perimeter));
        q.meshLength = Hold((perimeter * q.rows) / q.meshDivisor);
    }
    return q;
}

// The unrounded lines that open the section; the block size prints three
// numbers.
const LineForm BlockSizeLine{"Размер блока: ", {"block_length_m", "block_width_m", "block_height_m"}, " м"};
const LineForm WallThicknessLine{"Толщина стен: ", {"wall_thickness_blocks"}, " бл."};
const LineForm JointLine{"Толщина раствора в кладке: ", {"mortar_joint_m"}, " м"};

// A rounded line of the section: its form, quantity and last printed digit.
// A row without a form is an empty line.
struct RoundedRow {
    LineForm form;
    Extended MasonryQuantities::*quantity = nullptr;
    int digit = WholeNumber;

    bool IsBlank() const { return quantity == nullptr; }
};

// The rounded lines in report order, after the block size and the two
// unrounded lines.
const RoundedRow RoundedRows[] = {
    {{"Общее количество блоков: ", {"block_count"}, " шт"}, &MasonryQuantities::blockCount, WholeNumber},
    {{"Общий вес блоков: ", {"blocks_weight_kg"}, " кг"}, &MasonryQuantities::blocksWeight, Thousandths},
    {{"Общий объем блоков: ", {"blocks_volume_m3"}, " м3"}, &MasonryQuantities::blocksVolume, Thousandths},
    {{"Количество блоков в 1 м3: ", {"blocks_per_m3"}, " шт"}, &MasonryQuantities::blocksPerCubicMetre,
     WholeNumber},
    {{"Вес 1 м3 блоков: ", {"blocks_weight_per_m3_kg"}, " кг"}, &MasonryQuantities::cubicMetreWeight,
     Thousandths},
    {{"Общая цена блоков: ", {"blocks_price_rub"}, " р"}, &MasonryQuantities::blocksPrice, Hundredths},
    {},
    {{"Общее количество раствора: ", {"mortar_volume_m3"}, " м3"}, &MasonryQuantities::mortarVolume,
     Thousandths},
    {{"Общий вес раствора: ", {"mortar_weight_kg"}, " кг"}, &MasonryQuantities::mortarWeight, Thousandths},
    {},
    {{"Общий вес: ", {"total_weight_kg"}, " кг"}, &MasonryQuantities::totalWeight, Thousandths},
    {},
    {{"Толщина стены: ", {"wall_thickness_mm"}, " мм"}, &MasonryQuantities::wallThicknessMm, Hundredths},
    {{"Количество рядов с учетом швов: ", {"row_count"}, " шт"}, &MasonryQuantities::rows, WholeNumber},
    {{"Количество кладочной сетки: ", {"mesh_length_m"}, " м"}, &MasonryQuantities::meshLength, Hundredths},
    {{"Оптимальная высота стен: ", {"optimal_wall_height_mm"}, " мм"}, &MasonryQuantities::optimalHeight,
     WholeNumber},
    {{"Нагрузка на фундамент от стен: ", {"foundation_load_kg_cm2"}, " кг/см2"},
     &MasonryQuantities::foundationLoad, Thousandths},
    {},
};

void AppendMasonrySection(const MasonryQuantities& q, CalcReport& report) {
    const Extended blockSize[] = {q.blockLength, q.blockWidth, q.blockHeight};
    report.Append(UnroundedLine(BlockSizeLine, blockSize));
    report.Append(UnroundedLine(WallThicknessLine, q.wallThickness));
    report.Append(UnroundedLine(JointLine, q.joint));
    report.Append(BlankLine);
    for (const RoundedRow& row : RoundedRows)
        report.Append(row.IsBlank() ? BlankLine : RoundedLine(row.form, q.*row.quantity, row.digit));
}

}  // namespace

std::span<const LineForm* const> MasonryLineForms() {
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all = {&BlockSizeLine, &WallThicknessLine, &JointLine};
        for (const RoundedRow& row : RoundedRows)
            if (!row.IsBlank()) all.push_back(&row.form);
        return all;
    }();
    return forms;
}

Extended FoundationStripArea(Extended wallThicknessMm, Extended length) {
    return (wallThicknessMm * length) * MillimetreMetresToSquareCentimetres;
}

MasonryQuantities CalculateMasonry(const CalcInput& input, const AreaSummary& areas, CalcReport& report) {
    const MasonryQuantities quantities = FormQuantities(input, areas);
    AppendMasonrySection(quantities, report);
    return quantities;
}

void CalculateReport(const CalcInput& input, CalcReport& report) {
    const ArithmeticModeGuard guard;
    AreaSummary areas = CalculateAreas(input, report);
    CalculateMasonry(input, areas, report);
}

}  // namespace calc
