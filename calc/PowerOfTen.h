#pragma once

#include "Extended.h"

namespace calc {

// 10^exponent for 0 <= exponent <= 4932: exact up to 10^27, above that the
// extended number nearest to the exact power (ties to even). Formed from the
// exact integer, so every platform gets the same value. Negative exponents
// are not handled here: callers divide by the positive power so that 10^-2
// is rounded only once.
Extended PowerOfTen(int exponent);

}  // namespace calc
