#include "ArithmeticMode.h"

#include <cfenv>

#include "Extended.h"

namespace calc {

namespace {

// x87 control word: all exceptions masked (faults are detected by checking
// each operation), precision control 64-bit significand, round to nearest.
[[maybe_unused]] constexpr unsigned short ExtendedPrecisionControlWord = 0x037F;

}  // namespace

// Rounding to nearest is set on every path, for the double arithmetic around
// the calculation. The x87 control word only matters where the x87 unit
// computes; the software model rounds by itself.
void SetArithmeticMode() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if !BLOCKCALC_SOFTWARE_EXTENDED && (defined(__x86_64__) || defined(__i386__))
    unsigned short controlWord = ExtendedPrecisionControlWord;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
}

}  // namespace calc
