#include "ArithmeticMode.h"

#include "Extended.h"

#if !BLOCKCALC_SOFTWARE_EXTENDED
#include <cfenv>
#endif

namespace calc {

namespace {

// x87 control word: all exceptions masked (faults are detected by checking
// each operation), precision control 64-bit significand, round to nearest.
[[maybe_unused]] constexpr unsigned short ExtendedPrecisionControlWord = 0x037F;

}  // namespace

// The software model rounds by itself and touches no hardware state, so
// there is nothing to set on that path.
void SetArithmeticMode() {
#if !BLOCKCALC_SOFTWARE_EXTENDED
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    unsigned short controlWord = ExtendedPrecisionControlWord;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
#endif
}

}  // namespace calc
