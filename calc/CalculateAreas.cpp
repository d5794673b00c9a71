#include "Calculation.h"
namespace calc { AreaSummary CalculateAreas(const CalcInput&, CalcReport& r) { r.Append("stub"); return {}; } }
