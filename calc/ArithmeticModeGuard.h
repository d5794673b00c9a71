#pragma once

#include <exception>

#include "ArithmeticMode.h"

namespace calc {

// Held while one of the engine's calculations runs: when a fault (or any
// other exception) ends it, the arithmetic mode is set again on the way
// out, so that the next calculation starts from the mode it assumes
// whoever catches the fault. A calculation that ends normally leaves the
// mode as it found it, and costs nothing more.
class ArithmeticModeGuard {
public:
    ArithmeticModeGuard() = default;
    ArithmeticModeGuard(const ArithmeticModeGuard&) = delete;
    ArithmeticModeGuard& operator=(const ArithmeticModeGuard&) = delete;

    ~ArithmeticModeGuard() {
        if (std::uncaught_exceptions() > exceptionsAtStart_) SetArithmeticMode();
    }

private:
    int exceptionsAtStart_ = std::uncaught_exceptions();
};

}  // namespace calc
