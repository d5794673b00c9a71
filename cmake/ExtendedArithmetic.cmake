# Which representation carries the engine's 80-bit extended numbers: the x87
# hardware type where long double is that format, otherwise (or on request)
# Boost.Multiprecision's software model of it. Both give the same figures.
include(CheckCXXSourceCompiles)

option(BLOCKCALC_SOFTWARE_EXTENDED
    "Compute in the software model of the extended format even where long double is the x87 format" OFF)

check_cxx_source_compiles([[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "not the x87 format");
int main() { return 0; }
]] BLOCKCALC_LONG_DOUBLE_IS_X87)

if(NOT BLOCKCALC_SOFTWARE_EXTENDED AND NOT BLOCKCALC_LONG_DOUBLE_IS_X87)
    message(STATUS "long double is not the 80-bit extended format here: using the software model")
    set(BLOCKCALC_SOFTWARE_EXTENDED ON CACHE BOOL "" FORCE)
endif()

# Boost 1.74's model mis-rounds some sums and differences of operands far
# apart in magnitude; 1.81 agrees with the x87 results. The engine also uses
# Boost's integers on both paths (powers of ten, printing digits).
set(BLOCKCALC_MINIMUM_BOOST 108100)
set(CMAKE_REQUIRED_INCLUDES ${BLOCKCALC_BOOST_INCLUDE_DIR})
check_cxx_source_compiles([[
#include <boost/version.hpp>
static_assert(BOOST_VERSION >= 108100, "Boost too old");
int main() { return 0; }
]] BLOCKCALC_BOOST_RECENT)
unset(CMAKE_REQUIRED_INCLUDES)
if(BLOCKCALC_SOFTWARE_EXTENDED AND NOT BLOCKCALC_BOOST_RECENT)
    message(FATAL_ERROR "The software extended arithmetic needs Boost 1.81 or newer "
        "(Debian 12: libboost1.81-dev); older versions round some results differently from x87")
endif()

if(BLOCKCALC_SOFTWARE_EXTENDED)
    message(STATUS "Extended arithmetic: software model (Boost.Multiprecision)")
else()
    message(STATUS "Extended arithmetic: x87 long double")
endif()
