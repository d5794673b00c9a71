#pragma once

#include "calc/Estimate.h"

#include <string>

// What the window program's commands without a window (`--pdf`, `--link`)
// share: the estimate named on the command line, the console they write to
// and how they fail, with the report tool's statuses.
namespace WindowlessCommand {

inline constexpr const char* ProgramName = "blockcalc";

// Whether the argument is a share link rather than a file's path: a link
// holding an estimate, of a name no file has (a file of that name wins, as
// in the window).
bool NamesLink(const std::string& fileOrLink);

// The estimate file's text that the argument names: the file a share link
// holds, or the file at that path. Throws an
// EstimateFileError saying what is wrong; the caller adds the argument.
std::string EstimateText(const std::string& fileOrLink);

// The argument's estimate, read from EstimateText(fileOrLink).
calc::Estimate ReadEstimate(const std::string& fileOrLink);

// A program of the Windows desktop has no standard streams of its own: run
// from a console it writes to that console's, unless the caller gave it
// streams (redirected to a file or a pipe). Nothing elsewhere.
void UseTheCallersConsole();

// Writes "blockcalc: message" on a line of standard error; returns status.
int Fail(const std::string& message, int status);

} // namespace WindowlessCommand
