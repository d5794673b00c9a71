#include "ReportTool.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "ArgumentInput.h"
#include "CheckedWrite.h"
#include "EstimateCsv.h"
#include "EstimateJson.h"
#include "FileReports.h"
#include "InputError.h"
#include "JsonLineInput.h"
#include "LineReader.h"
#include "ReportOutcome.h"
#include "StreamError.h"
#include "UsageText.h"

namespace reporttool {

namespace {

// The answer of argument mode: the report lines, a JSON line or a CSV table.
std::string ArgumentModeAnswer(const ReportOutcome& outcome, OutputFormat format) {
    return (format == OutputFormat::Csv ? CsvHeader() : "") + FileReports::Answer(outcome, format);
}

// One answer of batch mode, line end included. In text format it is the
// JSON line of the report alone; json adds the figures.
std::string EstimateRecord(const ReportOutcome& outcome, OutputFormat format) {
    if (format == OutputFormat::Csv) return CsvRow(outcome);
    return EstimateJson(outcome, format == OutputFormat::Json) + '\n';
}

std::string InputErrorRecord(const std::string& message, OutputFormat format) {
    return format == OutputFormat::Csv ? CsvErrorRow(message) : InputErrorJson(message) + '\n';
}

struct JsonLineReply {
    std::string text;
    bool inputError = false;
};

JsonLineReply ReplyToJsonLine(const InputLine& line, std::size_t lineNumber, OutputFormat format) {
    try {
        if (line.tooLong) throw InputError("longer than " + std::to_string(LineReader::MaxLineBytes) + " bytes");
        const ReportOutcome outcome = CalculateOutcome(ReadJsonLineInput(line.text));
        return {EstimateRecord(outcome, format), false};
    } catch (const InputError& error) {
        const std::string message = "line " + std::to_string(lineNumber) + ": " + error.what();
        return {InputErrorRecord(message, format), true};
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

int ReportTool::RunMode(std::span<const std::string_view> allArguments) {
    FormatChoice choice;
    try {
        choice = TakeFormatOption(allArguments);
    } catch (const InputError& error) {
        return RejectInput(error.what());
    }
    format_ = choice.format;
    const std::span<const std::string_view> arguments = choice.otherArguments;
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h"))
        return arguments.size() == 1 ? PrintUsage() : RejectInput("--help takes no other arguments");
    if (!arguments.empty() && arguments.front() == "--jsonl")
        return arguments.size() == 1 ? ReportEachJsonLine()
                                     : RejectInput("--jsonl takes no other arguments");
    if (std::ranges::any_of(arguments, FileReports::IsFileArgument)) return ReportFromFiles(arguments);
    return ReportFromArguments(arguments);
}

int ReportTool::ReportFromArguments(std::span<const std::string_view> arguments) {
    ReportOutcome outcome;
    try {
        outcome = CalculateOutcome(ReadArgumentInput(arguments));
    } catch (const InputError& error) {
        return RejectInput(error.what());
    }
    WriteAndFlush(out_, ArgumentModeAnswer(outcome, format_));
    // The fault goes to standard error in every format, so that the exit
    // status and standard error mean the same whatever the format.
    if (!outcome.fault) return ExitSuccess;
    err_ << *outcome.fault << std::endl;
    return ExitFault;
}

int ReportTool::ReportFromFiles(std::span<const std::string_view> arguments) {
    if (!std::ranges::all_of(arguments, FileReports::IsFileArgument))
        return RejectInput("estimate files cannot be mixed with FIELD=VALUE arguments or other options");
    return FileReports(out_, err_, format_).Run(arguments);
}

// One answer per input line, flushed at once, so a program feeding the tool
// through a pipe can wait for each answer before sending the next line.
int ReportTool::ReportEachJsonLine() {
    bool anyInputError = false;
    if (format_ == OutputFormat::Csv) WriteAndFlush(out_, CsvHeader());
    LineReader reader(in_);
    std::size_t lineNumber = 0;
    while (const std::optional<InputLine> line = reader.Next()) {
        const JsonLineReply reply = ReplyToJsonLine(*line, ++lineNumber, format_);
        anyInputError = anyInputError || reply.inputError;
        WriteAndFlush(out_, reply.text);
    }
    return anyInputError ? ExitInputError : ExitSuccess;
}

int ReportTool::PrintUsage() {
    WriteAndFlush(out_, UsageText + InputsUsageText() + FiguresUsageText());
    return ExitSuccess;
}

int ReportTool::RejectInput(std::string_view message) {
    err_ << ProgramName << ": " << message << std::endl;
    return ExitInputError;
}

}  // namespace reporttool
