#include "EstimateLink.h"

#include "EstimateFileError.h"

namespace estimate {

// A first form, uncompressed and unencoded, until the real encoding is in.
std::string EstimateLink::Fragment(std::string_view fileText) { return "e1." + std::string(fileText); }

std::string EstimateLink::FileText(std::string_view fragment) {
    if (!fragment.starts_with("e1.")) throw EstimateFileError("ссылка не содержит расчета");
    return std::string(fragment.substr(3));
}

std::string EstimateLink::Link(std::string_view pageAddress, std::string_view fileText) {
    return std::string(pageAddress) + "#" + Fragment(fileText);
}

}  // namespace estimate
