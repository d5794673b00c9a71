#include <cfloat>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "calc/PowerOfTen.h"

namespace {

// Every power of ten the number reader can ask for is the extended number
// nearest to the exact power; the C library's reading of "1eP" into the
// x87 format is correctly rounded in glibc, so it serves as the reference
// where long double is that format.
TEST(PowerOfTen, IsTheNearestExtendedNumberToTheExactPower) {
#if LDBL_MANT_DIG != 64 || defined(_WIN32)
    GTEST_SKIP() << "needs the C library to read the x87 format correctly rounded";
#endif
    for (int exponent = 0; exponent <= 4932; ++exponent) {
        std::string text = "1e" + std::to_string(exponent);
        ASSERT_EQ(calc::PowerOfTen(exponent).Value(), std::strtold(text.c_str(), nullptr)) << text;
    }
}

}  // namespace
