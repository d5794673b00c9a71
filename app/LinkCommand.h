#pragma once

// `blockcalc --link ESTIMATE`: the share link of an estimate file (or of
// the estimate another link holds) on standard output, for scripts: the
// page's address and the file's own bytes in the fragment, so that the
// link opens that file byte for byte. The file is read as the window reads
// it first: a file the window would refuse gives no link. Ends with the
// report tool's statuses: 0 with the link written, 2 for wrong arguments or
// an estimate that cannot be read, with one line of standard error saying
// which and why.
namespace LinkCommand {

inline constexpr const char* Option = "--link";

bool Requested(int argc, char** argv);
int Run(int argc, char** argv);

} // namespace LinkCommand
