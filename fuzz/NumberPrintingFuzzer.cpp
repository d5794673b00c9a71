// Any extended value and any rounding digit: RoundToDigits either rounds to
// the nearest multiple of the power of ten or raises the invalid-operation
// fault for a value it cannot scale (the overflow fault when the scaled value
// leaves the extended range), and FormatNumber prints both the value
// and the rounded value in the report's number form.
//
// Input: one byte for the digit (-4 to 4), then ten bytes of the value in
// the 80-bit format, little-endian. The explicit integer bit is derived from
// the exponent, as arithmetic produces it: unnormal encodings never arise.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/ArithmeticMode.h"
#include "FuzzCheck.h"
#include "calc/MathErrors.h"
#include "calc/NumberText.h"
#include "PrintedValueCheck.h"

namespace {

constexpr std::size_t ValueBytes = 10;
constexpr long double LargestScaled = 9223372036854775807.0L;  // 2^63 - 1

long double ValueFrom(const std::uint8_t* bytes) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    const bool normal = (signAndExponent & 0x7FFF) != 0;
    significand = normal ? significand | IntegerBit : significand & ~IntegerBit;
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

void CheckRounding(long double value, int digit) {
    const long double step = std::pow(10.0L, digit);
    calc::Extended rounded;
    try {
        rounded = calc::RoundToDigits(value, digit);
    } catch (const calc::EInvalidOp&) {
        Require(!std::isfinite(value) || std::fabs(value / step) + 0.5L > LargestScaled * (1 - 1e-15L),
                "only a value that cannot be scaled to int64 is invalid");
        return;
    } catch (const calc::EOverflow&) {
        // Scaling by 10^-digit leaves the extended range, far beyond any double.
        Require(std::isfinite(value) && std::fabs(value) > LDBL_MAX * step, "only a quotient beyond range overflows");
        return;
    }
    const long double r = rounded.Value();
    Require(std::isfinite(value), "a NaN or infinity is not rounded");
    Require(!(r == 0 && std::signbit(r)), "rounding gives no negative zero");
    Require(std::fabs(r - value) <= step * (0.5L + 1e-15L) + std::fabs(value) * 1e-18L,
            "rounded to within half a step");
    CheckPrintedValue(rounded);
    // A value rounded to hundredths prints with at most two decimals while
    // the 15 printed digits reach that far.
    const std::string text = calc::FormatNumber(rounded);
    const auto point = text.find('.');
    if (digit < 0 && std::fabs(r) < std::pow(10.0L, 15 + digit) && std::fabs(r) >= 1e-3L && point != std::string::npos)
        Require(text.size() - point - 1 <= static_cast<std::size_t>(-digit), "no decimals beyond the rounding: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    calc::SetArithmeticMode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + ValueBytes) return 0;
    const int digit = static_cast<int>(data[0] % 9) - 4;
    const long double value = ValueFrom(data + 1);
    CheckPrintedValue(value);
    CheckRounding(value, digit);
    return 0;
}
