// The engine for the browser: the report tool's batch mode, one input line a
// call, behind three C functions that the page calls through the module's
// memory. An answer is byte for byte the line that
// `blockcalc-report --jsonl --format json` writes for the same input line,
// input errors and arithmetic faults included, with the order when asked for.

#include <algorithm>
#include <cstddef>
#include <string>

#include <emscripten/emscripten.h>

#include "InputChoicesJson.h"
#include "calc/ArithmeticMode.h"
#include "reporttool/JsonLineAnswer.h"
#include "reporttool/LineReader.h"

namespace {

// The last answer, which stays readable until the next call.
std::string answer;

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

// Answers one input line (UTF-8, without its line feed): the JSON line and
// its line feed, at the returned address, blockcalc_answer_length() bytes
// long. lineNumber is the number an input error names; withOrder non-zero
// adds the order, as --order does.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_answer(const char* line, std::size_t length, std::size_t lineNumber,
                                                  int withOrder) {
    reporttool::ReplyToJsonLine(LineOf(line, length), lineNumber, reporttool::OutputFormat::Json, withOrder != 0,
                                answer);
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t blockcalc_answer_length() { return answer.size(); }

// The window's lists and start values as a JSON object, NUL-terminated.
EMSCRIPTEN_KEEPALIVE const char* blockcalc_choices() {
    static const std::string choices = webmodule::InputChoicesJson();
    return choices.c_str();
}

}  // extern "C"
