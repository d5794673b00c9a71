#include "NumberText.h"
namespace calc { std::string FormatNumber(Extended v) { return std::to_string((double)v.Value()); } }
