/*
 * Joins texts into one CSV line, quoting a field only where its content would otherwise split the
 * line wrongly.
 */
#include "CsvRecord.h"

#include <string_view>

namespace estimate {

namespace {

constexpr std::string_view RecordEnd = "\r\n";
constexpr std::string_view NeedsQuotes = ",\"\r\n";

std::string Field(std::string_view text) {
    if (text.find_first_of(NeedsQuotes) == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // The quote is added once here and once below, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string CsvRecord(std::span<const std::string> fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        record += Field(fields[i]);
    }
    // Without fields the record is just this line end.
    record += RecordEnd;
    return record;
}

}  // namespace estimate
