#pragma once

namespace reporttool {

// What the report tool's run ends with: the worst that happened to any of
// its estimates, an unwritable output above all.
struct ExitStatus {
    static constexpr int Success = 0;
    static constexpr int Fault = 1;       // an arithmetic fault ended a calculation
    static constexpr int InputError = 2;  // an input, a line or a file was refused
    static constexpr int StreamError = 3;  // input could not be read or output written
};

}  // namespace reporttool
