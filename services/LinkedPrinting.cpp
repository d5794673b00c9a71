// Where Qt is linked statically (Windows), printing is linked into the
// program rather than loaded from a module.

#include "SystemPrinting.h"

namespace services {

ReportPrinting& Printing()
{
    static SystemPrinting printing;
    return printing;
}

}  // namespace services
