#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

// A table case's name as GoogleTest takes it: letters, digits and '_'.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}
