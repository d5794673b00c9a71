#include "ReportTool.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "AnswerBatch.h"
#include "ArgumentInput.h"
#include "calc/HouseDrawing.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

#include "CheckedWrite.h"
#include "DrawingFile.h"
#include "EstimateCsv.h"
#include "ExitStatus.h"
#include "FileReports.h"
#include "InputError.h"
#include "JsonLineAnswer.h"
#include "LineReader.h"
#include "PlanArguments.h"
#include "PlanCsv.h"
#include "ProgramName.h"
#include "ReportOutcome.h"
#include "StreamError.h"
#include "UsageText.h"

namespace reporttool {

namespace {

constexpr std::string_view OrderOption = "--order";
constexpr std::string_view ThermalOption = "--thermal";
constexpr std::string_view PlanOption = "--plan";
constexpr std::string_view OrderFromPlanOption = "--order-from-plan";

// The answer of argument mode: the report lines, a JSON line or a CSV table.
std::string ArgumentModeAnswer(const ReportOutcome& outcome, OutputFormat format) {
    const std::string header =
        format == OutputFormat::Csv ? CsvHeader(outcome.order.has_value(), outcome.thermal.has_value()) : "";
    return header + FileReports::Answer(outcome, format);
}

std::optional<InputLine> NextLine(LineReader& reader, AnswerBatch& answers) {
    try {
        return reader.Next();
    } catch (const StreamError&) {
        answers.Deliver();
        throw;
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
        return ExitStatus::StreamError;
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
    const bool orderFromPlan = std::erase(choice.otherArguments, OrderFromPlanOption) > 0;
    withOrder_ = std::erase(choice.otherArguments, OrderOption) > 0 || orderFromPlan;
    withThermal_ = std::erase(choice.otherArguments, ThermalOption) > 0;
    withPlan_ = std::erase(choice.otherArguments, PlanOption) > 0;
    try {
        drawing_ = DrawingFile::Take(choice.otherArguments);
        if (withPlan_ || drawing_ || withOrder_) planArguments_ = TakePlanArguments(choice.otherArguments);
        // The option is the setting given last, over a file's own.
        if (orderFromPlan) planArguments_.push_back(OrderFromPlanArgument);
    } catch (const InputError& error) {
        return RejectInput(error.what());
    }
    if (withPlan_ && format_ == OutputFormat::Csv && (withOrder_ || withThermal_))
        return RejectInput("--plan with --format csv takes no --order or --thermal");
    const std::span<const std::string_view> arguments = choice.otherArguments;
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h"))
        return arguments.size() == 1 ? PrintUsage() : RejectInput("--help takes no other arguments");
    if (!arguments.empty() && arguments.front() == "--jsonl") {
        if (withPlan_) return RejectInput("--plan takes no --jsonl");
        if (drawing_) return RejectInput("--drawing takes no --jsonl");
        return arguments.size() == 1 ? ReportEachJsonLine()
                                     : RejectInput("--jsonl takes no other arguments");
    }
    if (std::ranges::any_of(arguments, FileReports::IsFileArgument)) return ReportFromFiles(arguments);
    return ReportFromArguments(arguments);
}

int ReportTool::ReportFromArguments(std::span<const std::string_view> arguments) {
    ReportOutcome outcome;
    calc::Estimate estimate;
    try {
        calc::OrderSettings order;
        calc::ThermalSettings thermal;
        calc::ThermalSettings* thermalSettings = withThermal_ ? &thermal : nullptr;
        // The plan reads the order's lintels and ring beam, asked for or not.
        const calc::CalcInput input =
            ReadArgumentInput(arguments, withOrder_ || withPlan_ || drawing_ ? &order : nullptr, thermalSettings);
        const calc::PlanSettings plan = PlanSettingsOver({}, planArguments_);
        outcome = CalculateOutcome(input, withOrder_ ? &order : nullptr, thermalSettings, plan);
        if (withPlan_) AddPlan(outcome, input, plan, order);
        estimate = calc::EstimateOf(input, order);
        estimate.plan = plan;
    } catch (const InputError& error) {
        return RejectInput(error.what());
    }
    if (drawing_ && !WriteDrawing(std::span(&estimate, 1))) return ExitStatus::InputError;
    if (withPlan_ && format_ == OutputFormat::Csv)
        WriteAndFlush(out_, PlanCsv(calc::Estimate{}, std::span(&*outcome.plan, 1), nullptr));
    else
        WriteAndFlush(out_, ArgumentModeAnswer(outcome, format_));
    // The fault goes to standard error in every format, so that the exit
    // status and standard error mean the same whatever the format.
    if (!outcome.fault) return ExitStatus::Success;
    err_ << *outcome.fault << std::endl;
    return ExitStatus::Fault;
}

int ReportTool::ReportFromFiles(std::span<const std::string_view> arguments) {
    if (!std::ranges::all_of(arguments, FileReports::IsFileArgument))
        return RejectInput("estimate files cannot be mixed with FIELD=VALUE arguments or other options");
    const int status =
        FileReports(out_, err_, format_, withOrder_, withThermal_, withPlan_, planArguments_).Run(arguments);
    if (!drawing_) return status;
    // The files refused were reported above; the drawing holds the others'.
    std::vector<calc::Estimate> estimates;
    for (std::string_view file : arguments) {
        try {
            estimates.push_back(estimate::EstimateFile::Load(std::filesystem::path(file)));
            estimates.back().plan = PlanSettingsOver(estimates.back().plan, planArguments_);
        } catch (const estimate::EstimateFileError&) {
        }
    }
    return WriteDrawing(estimates) ? status : ExitStatus::InputError;
}

// Writes the drawing of the estimates' plans, or says why there is none.
bool ReportTool::WriteDrawing(std::span<const calc::Estimate> estimates) {
    std::vector<calc::Drawing> drawings;
    std::string refusal;
    for (const calc::Estimate& estimate : estimates)
        if (std::optional<calc::Drawing> drawing = calc::DrawEstimatePlan(estimate, estimate.plan, &refusal))
            drawings.push_back(std::move(*drawing));
    if (drawings.empty()) {
        RejectInput("--drawing: nothing to draw" + (refusal.empty() ? std::string() : ": " + refusal));
        return false;
    }
    drawing_->Write(drawings);
    return true;
}

// One answer per input line. Answers are written in batches, but always
// before the tool waits for more input, so a program feeding the tool through
// a pipe can wait for each answer before sending the next line. A read error
// still delivers the answers to the lines read before it.
int ReportTool::ReportEachJsonLine() {
    bool anyInputError = false;
    AnswerBatch answers(out_);
    if (format_ == OutputFormat::Csv) answers.Add(CsvHeader(withOrder_, withThermal_));
    LineReader reader(in_);
    reader.BeforeWaiting([&answers] { answers.Deliver(); });
    std::size_t lineNumber = 0;
    std::string reply;
    while (const std::optional<InputLine> line = NextLine(reader, answers)) {
        const bool refused =
            ReplyToJsonLine(*line, ++lineNumber, format_, {.order = withOrder_, .thermal = withThermal_}, reply);
        anyInputError = anyInputError || refused;
        answers.Add(reply);
    }
    answers.Deliver();
    return anyInputError ? ExitStatus::InputError : ExitStatus::Success;
}

int ReportTool::PrintUsage() {
    WriteAndFlush(out_, UsageText());
    return ExitStatus::Success;
}

int ReportTool::RejectInput(std::string_view message) {
    err_ << ProgramName << ": " << message << std::endl;
    return ExitStatus::InputError;
}

}  // namespace reporttool
