#pragma once

namespace calc {

// 10^exponent in extended precision: exact up to 10^27, the nearest the
// library's powl gives beyond. Negative exponents are not handled here:
// callers divide by the positive power so that 10^-2 is rounded only once.
long double PowerOfTen(int exponent);

}  // namespace calc
