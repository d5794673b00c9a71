#include "ReportTool.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "ArgumentInput.h"
#include "CheckedWrite.h"
#include "InputError.h"
#include "JsonLineInput.h"
#include "LineReader.h"
#include "ReportOutcome.h"
#include "StreamError.h"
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

JsonLineReply ReplyToJsonLine(const InputLine& line, std::size_t lineNumber) {
    OrderedJson reply;
    try {
        if (line.tooLong) throw InputError("longer than " + std::to_string(LineReader::MaxLineBytes) + " bytes");
        const ReportOutcome outcome = CalculateOutcome(ReadJsonLineInput(line.text));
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

// A failed read or write ends the run whatever the mode: the caller must not
// take a partial output for a complete one.
int ReportTool::Run(std::span<const std::string_view> arguments) {
    try {
        return RunMode(arguments);
    } catch (const StreamError& error) {
        err_ << ProgramName << ": " << error.what() << std::endl;
        return ExitStreamError;
    }
}

int ReportTool::RunMode(std::span<const std::string_view> arguments) {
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
    std::string text;
    for (const std::string& line : outcome.lines) text += line + '\n';
    WriteAndFlush(out_, text);
    if (!outcome.fault) return ExitSuccess;
    err_ << *outcome.fault << std::endl;
    return ExitFault;
}

// One answer per input line, flushed at once, so a program feeding the tool
// through a pipe can wait for each answer before sending the next line.
int ReportTool::ReportEachJsonLine() {
    bool anyInputError = false;
    LineReader reader(in_);
    std::size_t lineNumber = 0;
    while (const std::optional<InputLine> line = reader.Next()) {
        const JsonLineReply reply = ReplyToJsonLine(*line, ++lineNumber);
        anyInputError = anyInputError || reply.inputError;
        WriteAndFlush(out_, reply.text + '\n');
    }
    return anyInputError ? ExitInputError : ExitSuccess;
}

int ReportTool::PrintUsage() {
    WriteAndFlush(out_, UsageText);
    return ExitSuccess;
}

int ReportTool::RejectInput(std::string_view message) {
    err_ << ProgramName << ": " << message << std::endl;
    return ExitInputError;
}

}  // namespace reporttool
