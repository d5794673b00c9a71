// The engine for the browser: the report tool's batch mode, one input line a
// call, behind a few C functions that the page calls through the module's
// memory. An answer is byte for byte what
// `blockcalc-report --jsonl --format FORMAT` writes for the same input line,
// input errors and arithmetic faults included, with the order when asked for.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "HandoverJson.h"
#include "HouseJson.h"
#include "InputChoicesJson.h"
#include "OrderListJson.h"
#include "reporttool/EstimateCsv.h"
#include "calc/ArithmeticMode.h"
#include "calc/CountText.h"
#include "reporttool/JsonLineAnswer.h"
#include "reporttool/LineReader.h"

namespace {

// The last answer, which stays readable until the next call.
std::string answer;

// The formats by the numbers the page passes.
constexpr reporttool::OutputFormat Formats[] = {reporttool::OutputFormat::Text, reporttool::OutputFormat::Json,
                                                reporttool::OutputFormat::Csv};

reporttool::OutputFormat FormatNumbered(int format) {
    return format >= 0 && format < static_cast<int>(std::size(Formats)) ? Formats[format]
                                                                      : reporttool::OutputFormat::Json;
}

// The module's start: the arithmetic mode the report tool sets in main().
[[maybe_unused]] const bool arithmeticModeSet = [] {
    calc::SetArithmeticMode();
    return true;
}();

// As the tool's reader keeps a line: its first MaxLineBytes bytes, and the
// mark that more followed.
reporttool::InputLine LineOf(const char* bytes, std::size_t length) {
    const std::size_t kept = std::min(length, reporttool::LineReader::MaxLineBytes);
    return {.text = std::string(bytes, kept), .tooLong = length > kept};
}

}  // namespace

extern "C" {

// Answers one input line (UTF-8, without its line feed): the answer and its
// line end, at the returned address, blockcalc_answer_length() bytes long.
// lineNumber is the number an input error names; withOrder non-zero adds the
// order, as --order does; format is 0 for text, 1 for json (any other
// number too), 2 for csv (the row alone: blockcalc_csv_header() heads it).
EMSCRIPTEN_KEEPALIVE const char* blockcalc_answer(const char* line, std::size_t length, std::size_t lineNumber,
                                                  int withOrder, int format) {
    reporttool::ReplyToJsonLine(LineOf(line, length), lineNumber, FormatNumbered(format), {.order = withOrder != 0},
                                answer);
    return answer.data();
}

// The header line of the csv format, as the answer above.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_csv_header(int withOrder) {
    answer = reporttool::CsvHeader(withOrder != 0);
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t blockcalc_answer_length() { return answer.size(); }

// The page's house (see HouseJson.h), the answers
// blockcalc_answer_length() bytes long: the house's reports, order and
// heat-protection check of an estimate file's text; a file of either
// version as the house's object; the file written for the house's object.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_house(const char* text, std::size_t length) {
    answer = webmodule::HouseAnswerJson(std::string_view(text, length));
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE const char* blockcalc_read_house(const char* text, std::size_t length) {
    answer = webmodule::HouseDocumentJson(std::string_view(text, length));
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE const char* blockcalc_write_house(const char* text, std::size_t length) {
    answer = webmodule::HouseFileJson(std::string_view(text, length));
    return answer.data();
}

// The drawing of the house's plan for an estimate file's text (see
// HouseJson.h), of the group numbered group or of all for -1,
// blockcalc_answer_length() bytes long; formed only when the page asks
// for it.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_drawing(const char* text, std::size_t length, int group) {
    answer = webmodule::HouseDrawingJson(std::string_view(text, length), group);
    return answer.data();
}

// The order list of an input line with its order settings (see
// OrderListJson.h), blockcalc_answer_length() bytes long.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_order(const char* line, std::size_t length) {
    answer = webmodule::OrderListJson(std::string_view(line, length));
    return answer.data();
}

// A count field's text (UTF-8) read as the window reads it: the count in
// decimal, or "" for a text that holds none, blockcalc_answer_length() bytes
// long.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_read_count(const char* text, std::size_t length) {
    const std::optional<std::int32_t> count = calc::ReadCountText(std::string_view(text, length));
    answer = count ? std::to_string(*count) : std::string();
    return answer.data();
}

// The estimate's link and its QR code, and its document (see HandoverJson.h).
EMSCRIPTEN_KEEPALIVE const char* blockcalc_link_fragment(const char* text, std::size_t length) {
    answer = webmodule::LinkFragmentJson(std::string_view(text, length));
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE const char* blockcalc_link_file(const char* text, std::size_t length) {
    answer = webmodule::LinkFileJson(std::string_view(text, length));
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE const char* blockcalc_link_qr(const char* text, std::size_t length) {
    answer = webmodule::LinkQrJson(std::string_view(text, length));
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE const char* blockcalc_sheet(const char* text, std::size_t length) {
    answer = webmodule::EstimateSheetJson(std::string_view(text, length));
    return answer.data();
}

}  // extern "C"
