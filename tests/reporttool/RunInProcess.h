#pragma once

#include <string>
#include <vector>

#include "ToolRun.h"

// Runs the report tool's logic in this process, on string streams: the same
// outcome as the built tool's for the same arguments and input.
ToolRun RunInProcess(const std::vector<std::string>& arguments, const std::string& input = "");
