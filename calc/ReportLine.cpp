#include "ReportLine.h"

#include "NumberText.h"

namespace calc {

std::string RoundedLine(std::string_view label, Extended value, int digit, std::string_view unit) {
    return UnroundedLine(label, RoundToDigits(value, digit), unit);
}

std::string UnroundedLine(std::string_view label, Extended value, std::string_view unit) {
    std::string line(label);
    line += FormatNumber(value);
    line += unit;
    return line;
}

}  // namespace calc
