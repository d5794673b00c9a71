#pragma once

#include <cfloat>

#include "BasicExtended.h"

// The build picks the representation of the extended format (CMake option
// BLOCKCALC_SOFTWARE_EXTENDED, switched on by itself where long double is not
// the 80-bit format): the x87 hardware type, or Boost.Multiprecision's
// software model of it, whose every operation gives the x87 result.
#if BLOCKCALC_SOFTWARE_EXTENDED
#include <boost/multiprecision/cpp_bin_float.hpp>
#elif LDBL_MANT_DIG != 64 || LDBL_MAX_EXP != 16384
#error "long double is not the 80-bit extended format here: configure with BLOCKCALC_SOFTWARE_EXTENDED=ON"
#endif

namespace calc {

#if BLOCKCALC_SOFTWARE_EXTENDED
using ExtendedReal = boost::multiprecision::cpp_bin_float_double_extended;
#else
using ExtendedReal = long double;
#endif

using Extended = BasicExtended<ExtendedReal>;
extern template class BasicExtended<ExtendedReal>;

}  // namespace calc
