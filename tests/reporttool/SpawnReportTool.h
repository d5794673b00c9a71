#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starts the built report tool with arguments, its standard input, output and
// error being the given descriptors of the test (which keeps its own copies);
// for a descriptor of -1 that stream starts closed.
pid_t SpawnReportTool(const std::vector<std::string>& arguments, int inFd, int outFd, int errFd);

// Waits for the tool to end: its exit status, or -1 when it did not exit
// normally (a crash, for instance).
int WaitForExitStatus(pid_t pid);
