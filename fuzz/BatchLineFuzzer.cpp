// Any bytes as the report tool's batch input, run in-process through the
// whole calculation: exactly one answer line per input line, in order, each
// a JSON object of one of the three answer forms, the whole output valid
// UTF-8, and an exit status that says whether any line was an input error.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/ArithmeticMode.h"
#include "FuzzCheck.h"
#include "reporttool/ExitStatus.h"
#include "reporttool/ReportTool.h"

namespace {

using nlohmann::json;
using reporttool::ExitStatus;
using reporttool::ReportTool;

std::size_t LineCount(std::string_view input) {
    std::size_t count = 0;
    for (char c : input) count += c == '\n';
    return count + (!input.empty() && input.back() != '\n');
}

bool IsReport(const json& answer) {
    if (!answer.contains("report") || !answer["report"].is_array()) return false;
    if (answer.size() == 1) return true;
    return answer.size() == 2 && answer.contains("error") && answer["error"].is_string();
}

// Returns whether the answer is an input error; aborts on a malformed one.
bool CheckAnswer(const std::string& line, std::size_t lineNumber) {
    json answer;
    try {
        answer = json::parse(line);  // rejects text that is not valid UTF-8
    } catch (const json::exception&) {
        Require(false, "answer is valid JSON in UTF-8: " + line);
    }
    Require(answer.is_object(), "answer is an object");
    if (answer.contains("input_error")) {
        Require(answer.size() == 1 && answer["input_error"].is_string(), "input error stands alone");
        const std::string prefix = "line " + std::to_string(lineNumber) + ": ";
        Require(answer["input_error"].get<std::string>().starts_with(prefix), "input error names its line");
        return true;
    }
    Require(IsReport(answer), "answer is a report, with or without a fault");
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    calc::SetArithmeticMode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out, err;
    ReportTool tool(in, out, err);
    const std::vector<std::string_view> arguments{"--jsonl"};
    const int status = tool.Run(arguments);

    std::istringstream answers(out.str());
    std::size_t lineNumber = 0;
    bool anyInputError = false;
    for (std::string line; std::getline(answers, line);) anyInputError |= CheckAnswer(line, ++lineNumber);
    Require(lineNumber == LineCount(input), "one answer per input line");
    Require(out.str().empty() || out.str().back() == '\n', "every answer ends with a line feed");
    Require(status == (anyInputError ? ExitStatus::InputError : ExitStatus::Success),
            "status 2 exactly when a line had an input error");
    Require(err.str().empty(), "nothing on standard error");
    return 0;
}
