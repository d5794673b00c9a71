#include "ArithmeticMode.h"

#include <cfenv>

namespace calc {

namespace {

// x87 control word: all exceptions masked (faults are detected by checking
// each operation), precision control 64-bit significand, round to nearest.
constexpr unsigned short ExtendedPrecisionControlWord = 0x037F;

}  // namespace

void SetArithmeticMode() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    unsigned short controlWord = ExtendedPrecisionControlWord;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
}

}  // namespace calc
