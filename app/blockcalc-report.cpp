// blockcalc-report: the wall report of the blockcalc window, for scripts and
// batch estimates. See reporttool/usage.txt or run it with --help.

#include <iostream>
#include <string_view>
#include <vector>

#include "calc/ArithmeticMode.h"
#include "reporttool/ReportTool.h"

int main(int argc, char* argv[]) {
    calc::SetArithmeticMode();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    reporttool::ReportTool tool(std::cin, std::cout, std::cerr);
    return tool.Run(arguments);
}
