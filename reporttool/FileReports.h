#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "calc/Estimate.h"

#include "calc/PlanSettings.h"

#include "OutputFormat.h"
#include "ReportOutcome.h"

namespace reporttool {

// The answers for estimate files named on the command line, one per file in
// the order given. A file that cannot be read or is refused gets its
// message on standard error, "FILE: reason", and in json and csv format
// the input-error record in its place; the run goes on with the next file.
// In csv a house's answer is a table of its own (HouseCsv), its header
// first; the one-group rows after it get their header again.
// With the order, each answer has the order of the file's own settings; with
// the heat-protection check, the check of the file's own settings.
class FileReports {
public:
    // With the plan, each answer has the masonry plan of the file's groups
    // too (in csv the plan's table, PlanCsv, in place of the report's). The
    // plan and the order take the file's plan settings with the plan
    // arguments (TakePlanArguments) over them.
    FileReports(std::ostream& out, std::ostream& err, OutputFormat format, bool withOrder = false,
                bool withThermal = false, bool withPlan = false, std::span<const std::string_view> planArguments = {});

    // An argument that is neither an option ("-...") nor FIELD=VALUE.
    static bool IsFileArgument(std::string_view argument);

    // One estimate's answer: its report lines (and its order, when it has
    // one), its JSON line with figures, or its CSV row (without the header).
    static std::string Answer(const ReportOutcome& outcome, OutputFormat format);

    // The exit status: 2 when a file was refused, otherwise 1 when an
    // arithmetic fault ended a calculation, otherwise 0.
    int Run(std::span<const std::string_view> files);

private:
    // Whether the file's calculation ran to its end.
    bool ReportOne(std::string_view file);
    bool ReportHouse(std::string_view file, const calc::Estimate& estimate);
    void Refuse(std::string_view file, const std::string& reason);
    void WriteCsvHeader();

    std::ostream& out_;
    std::ostream& err_;
    OutputFormat format_;
    bool withOrder_;
    bool withThermal_;
    bool withPlan_;
    std::span<const std::string_view> planArguments_;
    bool anyRefused_ = false;
    // In csv, the rows of one-group estimates stand under the header of
    // their columns; a house's table, with its own, comes between them.
    bool oneGroupHeaderDue_ = true;
};

}  // namespace reporttool
