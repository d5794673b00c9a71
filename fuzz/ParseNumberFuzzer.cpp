// Any bytes as the text of a number field: ParseNumber never crashes, raises
// at most the overflow fault, gives no negative zero, and what it reads
// prints and reads back consistently.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/ArithmeticMode.h"
#include "FuzzCheck.h"
#include "calc/MathErrors.h"
#include "calc/NumberText.h"
#include "PrintedValueCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    calc::SetArithmeticMode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    try {
        value = calc::ParseNumber(text);
    } catch (const calc::EOverflow&) {
        return 0;
    }
    Require(!(value == 0 && std::signbit(value)), "no negative zero");
    CheckPrintedValue(value);
    return 0;
}
