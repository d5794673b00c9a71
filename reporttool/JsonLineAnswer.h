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
// drift apart.
bool ReplyToJsonLine(const InputLine& line, std::size_t lineNumber, OutputFormat format, bool withOrder,
                     std::string& reply);

}  // namespace reporttool
