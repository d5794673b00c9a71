#include "LineReader.h"

#include <exception>
#include <string_view>

#include "StreamError.h"

namespace reporttool {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int EndOfInput = std::char_traits<char>::eof();

// A file buffer reports a failed read(2) by throwing ios_base::failure with
// the system's error code ("Is a directory", "Bad file descriptor").
std::string ReasonOf(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const std::ios_base::failure*>(&error))
        return failure->code().message();
    return error.what();
}

}  // namespace

LineReader::LineReader(std::istream& in, std::size_t maxLineBytes) : in_(in), maxLineBytes_(maxLineBytes) {}

std::optional<InputLine> LineReader::Next() {
    int byte = NextByte();
    if (byte == EndOfInput) return std::nullopt;
    InputLine line;
    for (; byte != EndOfInput && byte != '\n'; byte = NextByte()) Append(line, static_cast<char>(byte));
    atInputStart_ = false;
    return line;
}

// The stream buffer is read directly: the stream's own functions would
// swallow the buffer's read error into a state bit without its reason.
int LineReader::NextByte() {
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr) throw StreamError("cannot read standard input: no input stream");
    if (beforeWaiting_ && buffer->in_avail() <= 0) beforeWaiting_();
    try {
        return buffer->sbumpc();
    } catch (const std::exception& error) {
        throw StreamError("cannot read standard input: " + ReasonOf(error));
    }
}

void LineReader::Append(InputLine& line, char byte) {
    if (line.text.size() >= maxLineBytes_) {
        line.tooLong = true;
        return;
    }
    line.text.push_back(byte);
    if (atInputStart_ && line.text.size() == ByteOrderMark.size()) {
        if (line.text == ByteOrderMark) line.text.clear();
        atInputStart_ = false;
    }
}

}  // namespace reporttool
