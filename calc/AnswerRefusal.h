#pragma once

#include <string>
#include <string_view>

namespace calc {

// Why an answer formed from a report (the order, the heat-protection check)
// was not formed: the answer's refusal start, "Заказ не составлен: ", and
// the reason after it. The step that finds the reason throws it, and the
// answer is refused with its text.
struct AnswerRefusal {
    std::string_view start;
    std::string reason;

    std::string Text() const { return std::string(start) + reason; }
};

}  // namespace calc
