#pragma once

namespace calc {

// Puts the calling thread's floating-point unit into the mode the calculation
// assumes: 64-bit significand, rounding to nearest. Called once at start;
// the engine's calculations set it again after a fault (ArithmeticModeGuard).
void SetArithmeticMode();

}  // namespace calc
