#pragma once

#include <string>

namespace calc {

// An error message as the user reads it: with a full stop appended, unless
// it is empty or already ends in a character at or below the full stop in
// code order (".", "!", ")", a space). Bytes of UTF-8 sequences are all
// above it, as are letters and digits.
inline std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace calc
