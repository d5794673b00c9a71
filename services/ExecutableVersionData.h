#pragma once

#include "VersionData.h"

namespace services {

// The version data this executable carries. Generated at build time from the
// project's version (ExecutableVersionData.cpp.in).
const VersionData& ExecutableVersionData();

}  // namespace services
