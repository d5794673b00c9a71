#pragma once

#include <string>
#include <string_view>

#include "AnswerRefusal.h"

namespace calc {

// What an answer formed from a report says when it is refused: the start
// of every refusal, and the reasons for a figure formed on the way that
// leaves the answer's range or ends in an arithmetic fault.
struct AnswerWords {
    std::string_view refusalStart;
    std::string_view tooLarge;   // a figure above the range, or an arithmetic fault
    std::string_view belowZero;  // a figure below zero

    AnswerRefusal Refusal(std::string_view reason) const { return {refusalStart, std::string(reason)}; }
};

// The reason of every answer whose report was ended by a fault.
inline constexpr std::string_view NoCompleteReport = "отчет прерван ошибкой расчета";
// The reason of every answer for a wall group whose report was refused.
inline constexpr std::string_view NoGroupReport = "отчет группы не составлен";

}  // namespace calc
