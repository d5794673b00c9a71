#pragma once

#include <stdexcept>

namespace calc {

// An estimate file that cannot be used: what() says what is wrong with it,
// in one line, without the file's name, which the caller adds.
class EstimateFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace calc
