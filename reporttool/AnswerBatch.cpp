#include "AnswerBatch.h"

#include <string>

#include "CheckedWrite.h"

namespace reporttool {

AnswerBatch::AnswerBatch(std::ostream& out) : out_(out) { pending_.reserve(MaxPendingBytes); }

void AnswerBatch::Add(std::string_view answer) {
    pending_ += answer;
    if (pending_.size() >= MaxPendingBytes) Deliver();
}

// The answers leave the batch before the write: when it fails, the run ends
// and no later delivery may try them again and report a second failure.
void AnswerBatch::Deliver() {
    if (pending_.empty()) return;
    std::string answers;
    answers.swap(pending_);
    WriteAndFlush(out_, answers);
    answers.clear();
    pending_.swap(answers);  // keeps the allocated room
}

}  // namespace reporttool
