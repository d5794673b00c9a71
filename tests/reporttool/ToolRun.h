#pragma once

#include <string>
#include <vector>

// One finished run of the built report tool.
struct ToolRun {
    int status = -1;  // exit status; -1 when the tool did not exit normally
    std::string out;
    std::string err;

    // Standard output split at line feeds; a final line feed ends the last line.
    std::vector<std::string> OutLines() const;
};

// Runs the report tool with arguments, standard input read from a temporary
// file holding input, standard output and standard error through pipes.
ToolRun RunReportTool(const std::vector<std::string>& arguments, const std::string& input = "");
