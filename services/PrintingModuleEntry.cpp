// The printing module's only export (PrintingModuleEntry.h).

#include <QtGlobal>

#include "PrintingModuleEntry.h"
#include "SystemPrinting.h"

extern "C" Q_DECL_EXPORT services::ReportPrinting* blockcalc_printing()
{
    static services::SystemPrinting printing;
    return &printing;
}
