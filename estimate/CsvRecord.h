#pragma once

#include <span>
#include <string>

namespace estimate {

// One CSV record as RFC 4180 writes it: fields separated by commas, a
// field quoted when it holds a comma, a quote, a CR or an LF, quotes inside
// doubled, and the record ended by CRLF. The one form of every CSV the
// window and the report tool write, so that a spreadsheet reads both alike.
std::string CsvRecord(std::span<const std::string> fields);

}  // namespace estimate
