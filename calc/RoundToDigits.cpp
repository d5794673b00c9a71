#include "NumberText.h"
namespace calc { Extended RoundToDigits(Extended v, int) { return v; } }
