#include "Calculation.h"
namespace calc {
void CalculateMasonry(const CalcInput&, const AreaSummary&, CalcReport&) {}
void CalculateReport(const CalcInput& i, CalcReport& r) { CalculateMasonry(i, CalculateAreas(i, r), r); }
}
