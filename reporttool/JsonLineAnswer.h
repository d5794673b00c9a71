#pragma once

#include <cstddef>
#include <string>

#include "LineReader.h"
#include "OutputFormat.h"

namespace reporttool {

// The answer of batch mode to one input line, line end included, formed in
// reply, which the caller may reuse from line to line so that its room is
// allocated once: the estimate's record, or the input error record naming
// the line by its number. True when the line was refused. The report tool
// and the browser's module both answer through it, so their answers cannot
// drift apart. The order and the heat-protection check are added as asked.
struct AnswerParts {
    bool order = false;
    bool thermal = false;
};

bool ReplyToJsonLine(const InputLine& line, std::size_t lineNumber, OutputFormat format, AnswerParts parts,
                     std::string& reply);

}  // namespace reporttool
