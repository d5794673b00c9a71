#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The report tool running with pipes on both standard input and standard
// output, so a test can talk to it line by line as a partner program would.
class ToolSession {
public:
    explicit ToolSession(const std::vector<std::string>& arguments);
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    void SendLine(const std::string& line);

    // The next line of output without its line feed. Fails (throws) when the
    // tool has sent none after waitSeconds: a guard against a test that would
    // otherwise hang, not a measure of speed.
    std::string ReceiveLine(int waitSeconds = 60);

    // Closes the tool's input and returns its exit status.
    int Finish();

private:
    pid_t pid_ = -1;
    int toTool_ = -1;
    int fromTool_ = -1;
    std::string received_;
};
