#include "ArithmeticMode.h"
namespace calc { void SetArithmeticMode() {} }
