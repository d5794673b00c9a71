#include "DensityGrade.h"

#include <charconv>
#include <string_view>

#include "BlockCatalogue.h"
#include "NumberText.h"
#include "OrderArithmetic.h"

namespace calc {

namespace {

bool IsCatalogueBlock(const CalcInput& input, const BlockCatalogueEntry& entry) {
    return input.Edit_BrickLong == entry.length && input.Edit_BrickWidth == entry.width &&
           input.Edit_BrickHeight == entry.height && input.Edit_BrickWeight == entry.weight;
}

// "D500" is 500.
int GradeNumber(std::string_view grade) {
    int number = 0;
    std::from_chars(grade.data() + 1, grade.data() + grade.size(), number);
    return number;
}

std::optional<int> CatalogueGrade(const CalcInput& input) {
    for (const BlockCatalogueEntry& entry : BlockCatalogue)
        if (IsCatalogueBlock(input, entry)) return GradeNumber(entry.density);
    return std::nullopt;
}

// Far above every grade: a density beyond it needs no rounding to be none.
const Extended FarAboveGrades = 1e6;

// The nearest grade at or above the density; the density in grade steps is
// rounded to millionths first, so that 500 or 700 kg/m3 formed from binary
// fractions stays D500 or D700.
std::optional<int> GradeOfDensity(Extended density) {
    if (!(density > Extended(0.0)) || density > FarAboveGrades) return std::nullopt;
    const Extended steps = WholeUp(density / Extended(double(GradeStep)));
    const int grade = static_cast<int>(steps.TruncateToInt64()) * GradeStep;
    if (grade > HeaviestGrade) return std::nullopt;
    return grade < LightestGrade ? LightestGrade : grade;
}

}  // namespace

std::optional<int> DensityGrade(const CalcInput& input, Extended blockVolume) {
    if (const auto grade = CatalogueGrade(input)) return grade;
    if (!(blockVolume > Extended(0.0))) return std::nullopt;
    return GradeOfDensity(Extended(ParseNumber(input.Edit_BrickWeight)) / blockVolume);
}

}  // namespace calc
