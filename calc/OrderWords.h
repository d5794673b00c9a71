#pragma once

#include "AnswerWords.h"

namespace calc {

// The order's refusals, for the blocks and the lintels alike.
inline constexpr AnswerWords OrderWords{"Заказ не составлен: ", "числа заказа слишком велики",
                                        "числа заказа не могут быть отрицательными"};

}  // namespace calc
