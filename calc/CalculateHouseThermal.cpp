#include "CalculateHouseThermal.h"

#include "ThermalWords.h"

namespace calc {

HouseThermalAnswer CalculateHouseThermal(const Estimate&, const HouseReport&) {
    HouseThermalAnswer answer;
    answer.refusal = ThermalWords.Refusal("проверка дома из нескольких групп стен пока не выполняется").Text();
    return answer;
}

}  // namespace calc
