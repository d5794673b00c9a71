#include "ReportTool.h"

#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "ArgumentInput.h"
#include "InputError.h"
#include "JsonLineInput.h"
#include "ReportOutcome.h"
#include "UsageText.h"

namespace reporttool {

namespace {

constexpr std::string_view ProgramName = "blockcalc-report";

// Keys in the order they are written: "report" before "error".
using OrderedJson = nlohmann::ordered_json;

// UTF-8 as it is, not \u escapes. Input texts never reach the report, but an
// error message may quote a byte the parser rejected, so such bytes are
// replaced rather than left to fail the output.
std::string ToJsonText(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

struct JsonLineReply {
    std::string text;
    bool inputError = false;
};

JsonLineReply ReplyToJsonLine(std::string_view line, std::size_t lineNumber) {
    OrderedJson reply;
    try {
        const ReportOutcome outcome = CalculateOutcome(ReadJsonLineInput(line));
        reply["report"] = outcome.lines;
        if (outcome.fault) reply["error"] = *outcome.fault;
        return {ToJsonText(reply), false};
    } catch (const InputError& error) {
        reply["input_error"] = "line " + std::to_string(lineNumber) + ": " + error.what();
        return {ToJsonText(reply), true};
    }
}

}  // namespace

ReportTool::ReportTool(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

int ReportTool::Run(std::span<const std::string_view> arguments) {
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h"))
        return arguments.size() == 1 ? PrintUsage() : RejectInput("--help takes no other arguments");
    if (!arguments.empty() && arguments.front() == "--jsonl")
        return arguments.size() == 1 ? ReportEachJsonLine()
                                     : RejectInput("--jsonl takes no other arguments");
    return ReportFromArguments(arguments);
}

int ReportTool::ReportFromArguments(std::span<const std::string_view> arguments) {
    ReportOutcome outcome;
    try {
        outcome = CalculateOutcome(ReadArgumentInput(arguments));
    } catch (const InputError& error) {
        return RejectInput(error.what());
    }
    for (const std::string& line : outcome.lines) out_ << line << '\n';
    out_.flush();
    if (!outcome.fault) return ExitSuccess;
    err_ << *outcome.fault << std::endl;
    return ExitFault;
}

// One answer per input line, flushed at once, so a program feeding the tool
// through a pipe can wait for each answer before sending the next line.
int ReportTool::ReportEachJsonLine() {
    bool anyInputError = false;
    std::string line;
    for (std::size_t lineNumber = 1; std::getline(in_, line); ++lineNumber) {
        const JsonLineReply reply = ReplyToJsonLine(line, lineNumber);
        anyInputError = anyInputError || reply.inputError;
        out_ << reply.text << '\n' << std::flush;
    }
    return anyInputError ? ExitInputError : ExitSuccess;
}

int ReportTool::PrintUsage() {
    out_ << UsageText << std::flush;
    return ExitSuccess;
}

int ReportTool::RejectInput(std::string_view message) {
    err_ << ProgramName << ": " << message << std::endl;
    return ExitInputError;
}

}  // namespace reporttool
