#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property ends the fuzz target like a crash, so libFuzzer keeps
// the input that broke it.
inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}
