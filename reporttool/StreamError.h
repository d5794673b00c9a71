#pragma once

#include <stdexcept>

namespace reporttool {

// Standard input could not be read or standard output could not be written
// (a full disk, a closed or broken pipe, a directory given as input). Unlike
// an InputError it ends the run: answers that cannot be delivered must not
// pass for delivered ones. The message fits on one line.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace reporttool
