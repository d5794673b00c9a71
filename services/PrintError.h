#pragma once

#include <stdexcept>
#include <string>

namespace services {

// A printing failure; its message is what the error box shows.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A job the printing system refused or lost, with the system's reason.
inline PrintError PrintingFailed(const std::string& reason)
{
    return PrintError("Printing failed: " + reason);
}

}  // namespace services
