#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "EstimateFile.h"

namespace estimate {

// An estimate file carried in a link's fragment (the part after '#'), so
// that the page opens it without anything sent to a server: the version
// mark "e1." and the raw deflate stream (zlib, level 9) of the file's bytes
// in base64url without padding. A file turned into a fragment and back is
// the same file, byte for byte.
class EstimateLink {
public:
    static constexpr std::string_view VersionMark = "e1.";
    // The longest fragment a file of MaxFileBytes can need: deflate's worst
    // case (stored blocks, zlib's own bound for raw streams) in base64url.
    static constexpr std::size_t MaxDeflatedBytes = EstimateFile::MaxFileBytes + EstimateFile::MaxFileBytes / 4096 +
                                                    EstimateFile::MaxFileBytes / 16384 +
                                                    EstimateFile::MaxFileBytes / 33554432 + 13;
    static constexpr std::size_t MaxFragmentBytes = VersionMark.size() + (MaxDeflatedBytes * 4 + 2) / 3;

    // The fragment holding the file's text.
    static std::string Fragment(std::string_view fileText);

    // The file's text a fragment holds; throws an EstimateFileError saying
    // what is wrong (a damaged, truncated or oversized fragment, a wrong
    // version mark). The text is then read as any file is.
    static std::string FileText(std::string_view fragment);

    // pageAddress + "#" + Fragment(fileText).
    static std::string Link(std::string_view pageAddress, std::string_view fileText);

    // Whether a text (a pasted or dropped one, a command-line argument) is
    // a link holding an estimate, of this version or another: an address
    // whose fragment starts with a version mark "e<digits>.".
    static bool HoldsEstimate(std::string_view text);

    // The fragment of a link (what follows its '#'), blanks around the link
    // left out; a text without '#' is taken as a fragment itself.
    static std::string_view FragmentOf(std::string_view link);
};

}  // namespace estimate
