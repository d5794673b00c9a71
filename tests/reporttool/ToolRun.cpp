#include "ToolRun.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "SpawnReportTool.h"

namespace {

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// An unnamed temporary file holding text, open for reading from its start:
// the tool reads a real file, as when its input is redirected from one.
int TemporaryFileWith(const std::string& text) {
    std::string path = (std::filesystem::temp_directory_path() / "report-tool-input-XXXXXX").string();
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) ThrowSystemError("mkostemp");
    unlink(path.c_str());
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0) ThrowSystemError("write");
        written += static_cast<std::size_t>(count);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// {read end, write end}, both closed in the tool except where it is given one.
std::array<int, 2> NewPipe() {
    std::array<int, 2> fds{};
    if (pipe2(fds.data(), O_CLOEXEC) != 0) ThrowSystemError("pipe2");
    return fds;
}

// Reads both pipes to their ends together, so that neither can fill up and
// stall the tool while the other is being read.
void ReadBoth(int outFd, int errFd, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    const std::array<std::string*, 2> sinks{&out, &err};
    for (int open = 2; open > 0;) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) ThrowSystemError("poll");
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

std::vector<std::string> ToolRun::OutLines() const {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < out.size();) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

ToolRun RunReportTool(const std::vector<std::string>& arguments, const std::string& input) {
    const int inFd = TemporaryFileWith(input);
    const auto out = NewPipe();
    const auto err = NewPipe();
    const pid_t pid = SpawnReportTool(arguments, inFd, out[1], err[1]);
    close(inFd);
    close(out[1]);
    close(err[1]);
    ToolRun run;
    ReadBoth(out[0], err[0], run.out, run.err);
    run.status = WaitForExitStatus(pid);
    return run;
}
