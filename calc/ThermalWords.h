#pragma once

#include "AnswerWords.h"

namespace calc {

// The heat-protection check's refusals. Every figure beyond the range reads
// as too large: none of the check's can fall below zero once its settings
// have passed their rules.
inline constexpr AnswerWords ThermalWords{"Теплозащита не рассчитана: ", "числа теплозащиты слишком велики",
                                          "числа теплозащиты слишком велики"};

}  // namespace calc
