/*
 * Turns each named estimate file into an answer on the output stream and the whole run into one
 * exit status. Run passes the files one by one to ReportOne, which loads a file, lays the plan
 * arguments over its settings and either calculates the single group itself or hands the estimate
 * to ReportHouse. A load that throws an EstimateFileError goes to Refuse, which sets a flag that
 * Run reads after its loop. A second flag, shared by the CSV paths, tells whether the one-group
 * column header is due before the next row.
 */
#include "FileReports.h"

#include <filesystem>
#include <ostream>

#include "calc/PlanText.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

#include "CheckedWrite.h"
#include "EstimateCsv.h"
#include "EstimateJson.h"
#include "ExitStatus.h"
#include "HouseAnswer.h"
#include "HouseCsv.h"
#include "OneGroupReport.h"
#include "PlanArguments.h"
#include "PlanCsv.h"
#include "ProgramName.h"

namespace reporttool {

namespace {

// Several reports in text format are told apart by a title line naming the
// file, a blank line before every one but the first.
std::string TitleLine(std::string_view file, bool first) {
    return std::string(first ? "" : "\n") + "==> " + std::string(file) + " <==\n";
}

// The order list in text, one blank line after the report (which mostly
// ends in one already): its lines or its refusal.
std::string OrderText(const std::vector<calc::ReportLine>& report, const calc::MaterialOrder& order) {
    // An empty report does not count as ending blank, so an order that follows no lines still
    // starts with a newline.
    const bool endsBlank = !report.empty() && report.back().Text().empty();
    std::string text = endsBlank ? "" : "\n";
    if (order.Refused()) return text + order.refusal + '\n';
    for (const std::string& line : calc::LineTexts(order.lines)) text += line + '\n';
    return text;
}

// The heat-protection answer in text, one blank line after what comes
// before it (the report, which mostly ends in one already, or the order):
// its lines or its refusal.
std::string ThermalText(std::string_view before, const calc::ThermalAnswer& answer) {
    // The finished text is tested here, not the report lines: "abc\n" gets one more newline, while
    // "abc\n\n" and an empty text get none.
    std::string text = before.empty() || before.ends_with("\n\n") ? "" : "\n";
    if (answer.Refused()) return text + answer.refusal + '\n';
    for (const std::string& line : calc::LineTexts(answer.lines)) text += line + '\n';
    return text;
}

}  // namespace

// The streams are held by reference and the plan arguments as a span, so the caller must keep them
// alive as long as this object is used.
FileReports::FileReports(std::ostream& out, std::ostream& err, OutputFormat format, bool withOrder,
                         bool withThermal, bool withPlan, std::span<const std::string_view> planArguments)
    : out_(out),
      err_(err),
      format_(format),
      withOrder_(withOrder),
      withThermal_(withThermal),
      withPlan_(withPlan),
      planArguments_(planArguments) {}

bool FileReports::IsFileArgument(std::string_view argument) {
    // The '=' may stand anywhere: "a=b.json" is not taken as a file, and neither is a lone "-".
    return !argument.starts_with('-') && argument.find('=') == std::string_view::npos;
}

std::string FileReports::Answer(const ReportOutcome& outcome, OutputFormat format) {
    switch (format) {
        case OutputFormat::Json:
            return EstimateJson(outcome, true) + '\n';
        case OutputFormat::Csv:
            return CsvRow(outcome);
        case OutputFormat::Text:
            break;
    }
    // The parts are appended in a fixed order, since the separator before each one depends on how
    // the text so far ends.
    std::string lines;
    for (const std::string& line : calc::LineTexts(outcome.lines)) lines += line + '\n';
    if (outcome.order) lines += OrderText(outcome.lines, *outcome.order);
    if (outcome.thermal) lines += ThermalText(lines, *outcome.thermal);
    if (outcome.plan) lines += std::string(lines.empty() || lines.ends_with("\n\n") ? "" : "\n") + calc::PlanText(*outcome.plan);
    return lines;
}

int FileReports::Run(std::span<const std::string_view> files) {
    bool anyFault = false;
    bool first = true;
    for (std::string_view file : files) {
        if (format_ == OutputFormat::Text && files.size() > 1) WriteAndFlush(out_, TitleLine(file, first));
        // ReportOne stands left of the || so that it runs for each file. With the operands
        // swapped, the first fault would short-circuit the rest and their answers would be
        // missing.
        anyFault = !ReportOne(file) || anyFault;
        first = false;
    }
    // A refusal outranks a fault: one refused file and one faulted file together give InputError.
    if (anyRefused_) return ExitStatus::InputError;
    return anyFault ? ExitStatus::Fault : ExitStatus::Success;
}

bool FileReports::ReportOne(std::string_view file) {
    calc::Estimate estimate;
    try {
        estimate = estimate::EstimateFile::Load(std::filesystem::path(file));
    } catch (const estimate::EstimateFileError& error) {
        Refuse(file, error.what());
        // A refused file returns true because it is counted through anyRefused_, not as a fault.
        return true;
    }
    // The arguments are merged before the choice between one group and a house, so both ways
    // calculate with the same plan settings.
    estimate.plan = PlanSettingsOver(estimate.plan, planArguments_);
    if (WhyNotOneGroupReport(estimate)) return ReportHouse(file, estimate);
    // A null pointer stands for a part that was not asked for, even though the file has settings
    // for it.
    ReportOutcome outcome = CalculateOutcome(estimate.groups.front().input, withOrder_ ? &estimate.order : nullptr,
                                             withThermal_ ? &estimate.thermal : nullptr, estimate.plan);
    if (withPlan_) AddPlan(outcome, estimate.groups.front().input, estimate.plan, estimate.order);
    if (withPlan_ && format_ == OutputFormat::Csv) {
        // The span views the one plan in place, which relies on AddPlan having filled
        // outcome.plan.
        WriteAndFlush(out_, PlanCsv(estimate, std::span(&*outcome.plan, 1), nullptr));
    } else {
        WriteCsvHeader();
        WriteAndFlush(out_, Answer(outcome, format_));
    }
    // The answer is already written at this point, so a fault adds its message on the error stream
    // without holding back the output.
    if (!outcome.fault) return true;
    err_ << file << ": " << *outcome.fault << std::endl;
    return false;
}

// In csv a house is a table of its own, with its own header.
bool FileReports::ReportHouse(std::string_view file, const calc::Estimate& estimate) {
    const HouseAnswer answer(estimate, withOrder_, withThermal_, withPlan_ ? &estimate.plan : nullptr);
    if (withPlan_ && format_ == OutputFormat::Csv) {
        // Plan() has a value here because withPlan_ made the constructor above receive plan
        // settings.
        WriteAndFlush(out_, PlanCsv(estimate, answer.Plan()->groups, &*answer.Plan()));
        return !answer.Fault();
    }
    switch (format_) {
        case OutputFormat::Json:
            WriteAndFlush(out_, answer.Json());
            break;
        case OutputFormat::Csv:
            WriteAndFlush(out_, HouseCsv(answer).Text());
            // Refusals use the one-group columns too, so an error row after a house's table also
            // brings the header back.
            oneGroupHeaderDue_ = true;
            break;
        case OutputFormat::Text:
            WriteAndFlush(out_, answer.Text());
            break;
    }
    const std::optional<std::string> fault = answer.Fault();
    if (!fault) return true;
    err_ << file << ": " << *fault << std::endl;
    return false;
}

void FileReports::Refuse(std::string_view file, const std::string& reason) {
    anyRefused_ = true;
    const std::string message = std::string(file) + ": " + reason;
    // The program's name goes on the error stream only; the JSON or CSV record carries the bare
    // message. In text format the output stream gets nothing from here.
    err_ << ProgramName << ": " << message << std::endl;
    if (format_ == OutputFormat::Json) WriteAndFlush(out_, InputErrorJson(message) + '\n');
    if (format_ == OutputFormat::Csv) {
        WriteCsvHeader();
        WriteAndFlush(out_, CsvErrorRow(message, withOrder_, withThermal_));
    }
}

// Before the first one-group row, and again after a house's table.
void FileReports::WriteCsvHeader() {
    // Without the plan, one-group files A and B, a house H and then a one-group file C give:
    // header, A, B, the table of H, header, C.
    if (format_ != OutputFormat::Csv || !oneGroupHeaderDue_) return;
    WriteAndFlush(out_, CsvHeader(withOrder_, withThermal_));
    oneGroupHeaderDue_ = false;
}

}  // namespace reporttool
