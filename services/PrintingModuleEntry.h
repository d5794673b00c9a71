#pragma once

namespace services {

class ReportPrinting;

// The one function the printing module exports, by this name, unmangled: the
// module's printing, which lives as long as the module is loaded.
using PrintingModuleEntry = ReportPrinting* (*)();
inline constexpr const char* PrintingModuleEntryName = "blockcalc_printing";

}  // namespace services
