#pragma once

#include <stdexcept>

namespace estimate {

// An input that cannot be used: an unknown name, a value of the wrong kind
// or out of range, a text that is not one JSON object. what() names the
// culprit and says why, on one line; the caller adds where it came from (the
// file, the line).
class InputRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace estimate
