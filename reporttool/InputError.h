#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace reporttool {

// Input the tool cannot use: an unknown field name, a value of the wrong kind
// or a line that is not a JSON object. The message names the culprit and fits
// on one line.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A name or text as an input error quotes it.
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    return quoted.append(1, '"').append(text).append(1, '"');
}

}  // namespace reporttool
