// Any bytes as a link's fragment: decoded to a file's text or refused with
// an EstimateFileError, nothing else thrown, and never a text over the
// largest file; a text decoded goes into a fragment again that decodes to
// the same bytes, and is read as a file, as the window and the page read
// it: an estimate read writes back, and the link of that file gives the
// same file back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "estimate/EstimateLink.h"

namespace {

using estimate::EstimateFile;
using estimate::EstimateLink;

bool Decodes(std::string_view fragment, std::string& text) {
    try {
        text = EstimateLink::FileText(fragment);
        return true;
    } catch (const estimate::EstimateFileError&) {
        return false;
    }
}

void ReadAsFile(const std::string& text) {
    calc::Estimate estimate;
    try {
        estimate = EstimateFile::Read(text);
    } catch (const estimate::EstimateFileError&) {
        return;
    }
    const std::string written = EstimateFile::Write(estimate);
    Require(EstimateLink::FileText(EstimateLink::Fragment(written)) == written, "a written file's link gives it back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    std::string text;
    if (!Decodes(fragment, text)) return 0;
    Require(text.size() <= EstimateFile::MaxFileBytes, "no text over the largest file");
    std::string again;
    Require(Decodes(EstimateLink::Fragment(text), again) && again == text, "a decoded text's fragment decodes to it");
    ReadAsFile(text);
    return 0;
}
