#pragma once

#include <stdexcept>

namespace services {

// A printing failure; its message is what the error box shows.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace services
