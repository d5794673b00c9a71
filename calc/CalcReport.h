#pragma once

#include <string>

namespace calc {

// Where the calculation writes its report: lines are appended one at a time,
// in report order, so a window can show each line as soon as it exists.
// An empty string is a blank line. Lines are UTF-8.
class CalcReport {
public:
    virtual ~CalcReport() = default;
    virtual void Append(const std::string& line) = 0;
};

}  // namespace calc
