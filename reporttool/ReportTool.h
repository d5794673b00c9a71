#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calc/Estimate.h"
#include "calc/PlanSettings.h"

#include "DrawingFile.h"

#include "OutputFormat.h"

namespace reporttool {

// The command-line front end to the calculation: picks the mode from the
// arguments, runs it on the given streams and returns the exit status
// (ExitStatus).
class ReportTool {
public:
    ReportTool(std::istream& in, std::ostream& out, std::ostream& err);

    // arguments: the command line without the program's name.
    int Run(std::span<const std::string_view> arguments);

private:
    int RunMode(std::span<const std::string_view> arguments);
    int ReportFromArguments(std::span<const std::string_view> arguments);
    int ReportFromFiles(std::span<const std::string_view> arguments);
    int ReportEachJsonLine();
    bool WriteDrawing(std::span<const calc::Estimate> estimates);
    int PrintUsage();
    int RejectInput(std::string_view message);

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    OutputFormat format_ = OutputFormat::Text;
    bool withOrder_ = false;  // --order: the order list after each report
    bool withThermal_ = false;  // --thermal: the wall's heat-protection check after it
    bool withPlan_ = false;  // --plan: the masonry plan after them
    // The plan settings' arguments, given over each estimate's own.
    std::vector<std::string_view> planArguments_;
    std::optional<DrawingFile> drawing_;  // --drawing FILE.svg: the plan's drawing written there
};

}  // namespace reporttool
