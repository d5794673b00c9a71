/*
 * Passes the arguments and input to ReportTool over string streams and collects its status and
 * both outputs in a ToolRun.
 */
#include "RunInProcess.h"

#include <sstream>
#include <string_view>

#include "calc/ArithmeticMode.h"
#include "reporttool/ReportTool.h"

ToolRun RunInProcess(const std::vector<std::string>& arguments, const std::string& input) {
    // The executable sets the arithmetic mode once at start.
    calc::SetArithmeticMode();
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // The views point into arguments, which outlives the call to Run.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    ToolRun run;
    run.status = reporttool::ReportTool(in, out, err).Run(views);
    run.out = out.str();
    run.err = err.str();
    return run;
}
