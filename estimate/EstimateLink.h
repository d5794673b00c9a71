#pragma once

#include <string>
#include <string_view>

namespace estimate {

// An estimate file carried in a link's fragment (the part after '#'), so
// that the page opens it without anything sent to a server: the file's
// bytes compressed and encoded for a URL behind a version mark. A file
// turned into a fragment and back is the same file, byte for byte.
class EstimateLink {
public:
    // The fragment holding the file's text.
    static std::string Fragment(std::string_view fileText);

    // The file's text a fragment holds; throws an EstimateFileError saying
    // what is wrong (a damaged, truncated or oversized fragment, a wrong
    // version mark). The text is then read as any file is.
    static std::string FileText(std::string_view fragment);

    // pageAddress + "#" + Fragment(fileText).
    static std::string Link(std::string_view pageAddress, std::string_view fileText);
};

}  // namespace estimate
