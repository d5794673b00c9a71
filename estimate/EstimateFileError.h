#pragma once

#include "InputRefusal.h"

namespace estimate {

// An estimate file that cannot be used: what() says what is wrong with it,
// in one line, without the file's name, which the caller adds.
class EstimateFileError : public InputRefusal {
public:
    using InputRefusal::InputRefusal;
};

}  // namespace estimate
