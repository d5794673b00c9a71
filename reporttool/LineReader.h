#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <utility>

namespace reporttool {

// One line of input without its line feed. A line longer than the reader's
// limit keeps only its first bytes and is marked tooLong.
struct InputLine {
    std::string text;
    bool tooLong = false;
};

// Reads a stream line by line in bounded memory: however long a line is, at
// most maxLineBytes of it are kept and the rest is skipped up to its line
// feed. A UTF-8 byte-order mark is dropped at the start of the input only.
class LineReader {
public:
    static constexpr std::size_t MaxLineBytes = 1024 * 1024;

    explicit LineReader(std::istream& in, std::size_t maxLineBytes = MaxLineBytes);

    // The next line; nothing at the end of the input. A last line without a
    // line feed is a line too. Throws a StreamError when reading fails, so a
    // read error is never taken for the end of the input.
    std::optional<InputLine> Next();

    // Runs action whenever the reader is about to wait for input: when no
    // byte is buffered and the stream cannot tell that more is ready.
    void BeforeWaiting(std::function<void()> action) { beforeWaiting_ = std::move(action); }

private:
    int NextByte();
    void Append(InputLine& line, char byte);

    std::istream& in_;
    std::size_t maxLineBytes_;
    bool atInputStart_ = true;
    std::function<void()> beforeWaiting_;
};

}  // namespace reporttool
