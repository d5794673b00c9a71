/*
 * Runs the report tool as a child process and holds a conversation with it over two pipes, while
 * its standard error goes to the test's own. Lines are written whole, and output is gathered in a
 * buffer from which one line at a time is handed out. Finish ends the conversation and collects
 * the exit status; a session dropped before that is killed.
 */
#include "ToolSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "SpawnReportTool.h"

namespace {

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

ToolSession::ToolSession(const std::vector<std::string>& arguments) {
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) ThrowSystemError("pipe2");
    pid_ = SpawnReportTool(arguments, input[0], output[1], STDERR_FILENO);
    // The tool's ends are closed here so that its exit shows as end of file on fromTool_.
    close(input[0]);
    close(output[1]);
    toTool_ = input[1];
    fromTool_ = output[0];
}

ToolSession::~ToolSession() {
    if (pid_ < 0) return;
    // Killed first, so that the wait in Finish can't hang on a tool that is still busy.
    kill(pid_, SIGKILL);
    Finish();
}

void ToolSession::SendLine(const std::string& line) {
    const std::string text = line + "\n";
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(toTool_, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR) ThrowSystemError("write");
        if (count > 0) written += static_cast<std::size_t>(count);
    }
}

// One read may bring several lines or part of one; what follows the first line feed stays in
// received_ for the next call.
std::string ToolSession::ReceiveLine(int waitSeconds) {
    while (received_.find('\n') == std::string::npos) {
        pollfd fd{fromTool_, POLLIN, 0};
        const int ready = poll(&fd, 1, waitSeconds * 1000);
        if (ready < 0 && errno != EINTR) ThrowSystemError("poll");
        if (ready == 0) throw std::runtime_error("the tool sent no line: " + received_);
        char buffer[4096];
        const ssize_t count = read(fromTool_, buffer, sizeof buffer);
        if (count == 0) throw std::runtime_error("the tool closed its output: " + received_);
        if (count > 0) received_.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t end = received_.find('\n');
    std::string line = received_.substr(0, end);
    received_.erase(0, end + 1);
    return line;
}

int ToolSession::Finish() {
    // Closing the input comes before the wait: a tool reading to the end of its input would
    // otherwise never exit.
    if (toTool_ >= 0) close(toTool_);
    toTool_ = -1;
    const int status = WaitForExitStatus(pid_);
    close(fromTool_);
    pid_ = -1;
    return status;
}
