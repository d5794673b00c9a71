#include "PrintedValueCheck.h"

#include <cfloat>
#include <cmath>
#include <regex>
#include <string>

#include "FuzzCheck.h"
#include "calc/MathErrors.h"
#include "calc/NumberText.h"

namespace {

// Plain "123.45", "0.0012", or scientific "1.2345E-5", "1E15".
const std::regex PrintedForm(R"(-?(INF|(0|[1-9][0-9]*)(\.[0-9]*[1-9])?|[1-9](\.[0-9]*[1-9])?E-?[1-9][0-9]*)|NAN|0)");

int SignificantDigits(const std::string& text) {
    int count = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (c != '0') leading = false;
        if (!leading) ++count;
    }
    return count;
}

// 15 significant digits: within half a unit of the 15th digit, at most
// 5e-15 of the value, plus the rounding of the text to a double.
constexpr long double PrintedRelativeError = 5.2e-15L;
// Halfway between 1.79769313486231E308 and 1.79769313486232E308.
constexpr long double LargestReadablePrintedValue = 1.797693134862315e308L;

}  // namespace

void CheckPrintedValue(calc::Extended value) {
    const long double v = value.Value();
    const std::string text = calc::FormatNumber(value);
    Require(std::regex_match(text, PrintedForm), "printed text has the number form: " + text);
    Require(SignificantDigits(text) <= 15, "at most 15 significant digits: " + text);

    // Subnormal doubles keep fewer than 15 digits, and beyond DBL_MAX the
    // text reads as DBL_MAX or an infinity.
    const long double magnitude = std::fabs(v);
    if (!std::isfinite(v) || magnitude < DBL_MIN || magnitude > DBL_MAX) return;
    double readBack = 0;
    try {
        readBack = calc::ParseNumber(text);
    } catch (const calc::EMathError&) {
        Require(false, "printed text reads without a fault: " + text);
    }
    // Near the largest double, 15 digits round up to 1.79769313486232E308,
    // above 2^1024, which reads as an infinity.
    if (std::isinf(readBack)) {
        Require(magnitude >= LargestReadablePrintedValue, "only a text beyond the double range reads as infinity");
        return;
    }
    Require(calc::FormatNumber(readBack) == text, "printed text read back prints the same: " + text);
    Require(std::fabs(readBack - v) <= PrintedRelativeError * magnitude, "printed text is near the value: " + text);
}
