#include "NumberText.h"
#include <cstdlib>
namespace calc { double ParseNumber(std::string_view t) { return std::strtod(std::string(t).c_str(), nullptr); } }
