#include "Calculation.h"
#include "NumberText.h"
#include "ReportLine.h"

namespace calc {

namespace {

const Extended MillimetresToMetres = 0.001;  // the double nearest to 0.001
const Extended LayersPerBlockThickness = 2.0L;
const Extended MortarDensity = 1900.0L;      // kg per m3
const Extended MetresToMillimetres = 1000.0L;
const Extended MillimetreMetresToSquareCentimetres = 10.0L;

// Every quantity of the masonry section, each held as a double.
struct MasonryQuantities {
    Extended wallThickness;     // K, in blocks
    Extended joint;             // L, m
    Extended blockLength;       // Lb, m
    Extended blockWidth;        // Wb, m
    Extended blockHeight;       // Hb, m
    Extended blockWeight;       // Pw, kg
    Extended blockPrice;        // Pr, roubles
    Extended blockFace;         // F, m2
    Extended jointStrip;        // J, m2
    Extended mortarPerBlock;    // Mb, m3
    Extended blockCount;        // R, pieces
    Extended blocksWeight;      // kg
    Extended blocksPrice;       // roubles
    Extended mortarVolume;      // Vm, m3
    Extended mortarWeight;      // kg
    Extended totalWeight;       // Wt, kg
    Extended wallThicknessMm;   // T, mm
    Extended blocksVolume;      // m3
    Extended blocksPerCubicMetre;  // N1, pieces
    Extended cubicMetreWeight;  // kg
    Extended rows;              // n, not rounded
    Extended optimalHeight;     // mm
    Extended meshDivisor;       // d
    Extended foundationLoad;    // kg/cm2
    Extended meshLength;        // m
};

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
    q.meshDivisor = Hold(Extended(static_cast<long double>(input.ComboBox_Masonrymesh)) + 1.0L);

    // A typed wall area has no outline, so no foundation strip and no mesh.
    if (!input.CheckBox_S) {
        q.foundationLoad = Hold(q.totalWeight / ((q.wallThicknessMm * perimeter) * MillimetreMetresToSquareCentimetres));
        q.meshLength = Hold((perimeter * q.rows) / q.meshDivisor);
    }
    return q;
}

std::string BlockSizeLine(const MasonryQuantities& q) {
    return "Размер блока: " + FormatNumber(q.blockLength) + "х" + FormatNumber(q.blockWidth) + "х" +
           FormatNumber(q.blockHeight) + " м";
}

// A rounded line of the section: label, quantity, last printed digit, unit.
// A row without a label is an empty line.
struct RoundedRow {
    const char* label = nullptr;
    Extended MasonryQuantities::*quantity = nullptr;
    int digit = WholeNumber;
    const char* unit = "";
};

// The rounded lines in report order, after the block size and the two
// unrounded lines.
const RoundedRow RoundedRows[] = {
    {"Общее количество блоков: ", &MasonryQuantities::blockCount, WholeNumber, " шт"},
    {"Общий вес блоков: ", &MasonryQuantities::blocksWeight, Thousandths, " кг"},
    {"Общий объем блоков: ", &MasonryQuantities::blocksVolume, Thousandths, " м3"},
    {"Количество блоков в 1 м3: ", &MasonryQuantities::blocksPerCubicMetre, WholeNumber, " шт"},
    {"Вес 1 м3 блоков: ", &MasonryQuantities::cubicMetreWeight, Thousandths, " кг"},
    {"Общая цена блоков: ", &MasonryQuantities::blocksPrice, Hundredths, " р"},
    {},
    {"Общее количество раствора: ", &MasonryQuantities::mortarVolume, Thousandths, " м3"},
    {"Общий вес раствора: ", &MasonryQuantities::mortarWeight, Thousandths, " кг"},
    {},
    {"Общий вес: ", &MasonryQuantities::totalWeight, Thousandths, " кг"},
    {},
    {"Толщина стены: ", &MasonryQuantities::wallThicknessMm, Hundredths, " мм"},
    {"Количество рядов с учетом швов: ", &MasonryQuantities::rows, WholeNumber, " шт"},
    {"Количество кладочной сетки: ", &MasonryQuantities::meshLength, Hundredths, " м"},
    {"Оптимальная высота стен: ", &MasonryQuantities::optimalHeight, WholeNumber, " мм"},
    {"Нагрузка на фундамент от стен: ", &MasonryQuantities::foundationLoad, Thousandths, " кг/см2"},
    {},
};

void AppendMasonrySection(const MasonryQuantities& q, CalcReport& report) {
    report.Append(BlockSizeLine(q));
    report.Append(UnroundedLine("Толщина стен: ", q.wallThickness, " бл."));
    report.Append(UnroundedLine("Толщина раствора в кладке: ", q.joint, " м"));
    report.Append("");
    for (const RoundedRow& row : RoundedRows)
        report.Append(row.label ? RoundedLine(row.label, q.*row.quantity, row.digit, row.unit) : "");
}

}  // namespace

void CalculateMasonry(const CalcInput& input, const AreaSummary& areas, CalcReport& report) {
    AppendMasonrySection(FormQuantities(input, areas), report);
}

void CalculateReport(const CalcInput& input, CalcReport& report) {
    AreaSummary areas = CalculateAreas(input, report);
    CalculateMasonry(input, areas, report);
}

}  // namespace calc
