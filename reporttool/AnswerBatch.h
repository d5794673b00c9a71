#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace reporttool {

// The answers of batch mode, gathered and written many at a time: one write
// per answer cost more than the calculation itself. The caller delivers them
// before it waits for more input, so a partner program that waits for each
// answer still gets it, and at the end of the input.
class AnswerBatch {
public:
    // Beyond this many bytes the gathered answers are written at once, so
    // memory stays bounded however long the input runs without a pause.
    static constexpr std::size_t MaxPendingBytes = 64 * 1024;

    explicit AnswerBatch(std::ostream& out);

    void Add(std::string_view answer);
    // Writes and flushes what was gathered; throws a StreamError when the
    // output cannot take it.
    void Deliver();

private:
    std::ostream& out_;
    std::string pending_;
};

}  // namespace reporttool
