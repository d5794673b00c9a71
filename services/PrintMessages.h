#pragma once

namespace services {

// The messages of printing that name no reason of the system's.
inline constexpr const char* NoDefaultPrinterMessage = "There is no default printer currently selected";
inline constexpr const char* InvalidPrinterMessage = "Printer selected is not valid";
inline constexpr const char* PrintingInProgressMessage = "Printing in progress";

}  // namespace services
