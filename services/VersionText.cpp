/*
 * Feeds the executable's version data to the rule in VersionTextOf.
 */
#include "VersionText.h"

#include "ExecutableVersionData.h"
#include "VersionTextRule.h"

namespace services {

std::string ReadVersionText()
{
    return VersionTextOf(ExecutableVersionData());
}

}  // namespace services
