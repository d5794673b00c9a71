// A failed read or write ends the report tool's run with status 3 and a
// one-line message; it never passes for success.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <functional>
#include <sstream>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calc/ArithmeticMode.h"
#include "reporttool/ExitStatus.h"
#include "reporttool/ReportTool.h"
#include "SpawnReportTool.h"

namespace {

constexpr int ExitStreamError = reporttool::ExitStatus::StreamError;

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// A descriptor owned by the test, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        Reset();
        std::swap(fd_, other.fd_);
        return *this;
    }
    int Get() const { return fd_; }
    void Reset() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

struct Pipe {
    Fd read, write;
};

Pipe NewPipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) ThrowSystemError("pipe2");
    return {Fd(fds[0]), Fd(fds[1])};
}

Fd OpenPath(const char* path, int flags) {
    const int fd = open(path, flags | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(path);
    return Fd(fd);
}

// The input of the tool: a pipe already holding text and closed behind it.
Fd InputHolding(const std::string& text) {
    Pipe pipe = NewPipe();
    if (write(pipe.write.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ThrowSystemError("write");
    return std::move(pipe.read);
}

// The tool's descriptors for one case; the test keeps what must stay open
// (or closed) until the tool has ended.
struct Streams {
    Fd in, out;
    std::vector<Fd> kept;
};

struct Ended {
    int status = -1;
    std::string err;
};

Ended RunTool(const std::vector<std::string>& arguments, Streams streams) {
    Pipe err = NewPipe();
    const pid_t pid = SpawnReportTool(arguments, streams.in.Get(), streams.out.Get(), err.write.Get());
    err.write.Reset();
    Ended ended;
    ended.status = WaitForExitStatus(pid);
    char buffer[4096];
    for (ssize_t count; (count = read(err.read.Get(), buffer, sizeof buffer)) > 0;) ended.err.append(buffer, count);
    return ended;
}

const std::string Lines = "{}\n{\"Edit_b\":\"1\"}\n{\"Edit_b\":\n";

Streams ToFullDisk(const std::string& input) { return {InputHolding(input), OpenPath("/dev/full", O_WRONLY), {}}; }

// The reading end is gone before the tool writes: every write fails with
// EPIPE, or kills the tool by SIGPIPE unless that is ignored.
Streams ToBrokenPipe(const std::string& input) {
    Pipe out = NewPipe();
    out.read.Reset();
    return {InputHolding(input), std::move(out.write), {}};
}

Streams ToDevNull(Fd in) { return {std::move(in), OpenPath("/dev/null", O_WRONLY), {}}; }

struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<Streams()> streams;
    const char* reason;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase FailureCases[] = {
    {"ReportToFullDisk", {}, [] { return ToFullDisk(""); }, "cannot write standard output: No space left on device"},
    {"BatchToFullDisk", {"--jsonl"}, [] { return ToFullDisk(Lines); },
     "cannot write standard output: No space left on device"},
    {"HelpToFullDisk", {"--help"}, [] { return ToFullDisk(""); },
     "cannot write standard output: No space left on device"},
    {"ReportToClosedOutput", {}, [] { return Streams{InputHolding(""), Fd(-1), {}}; },
     "cannot write standard output: Bad file descriptor"},
    {"BatchToClosedOutput", {"--jsonl"}, [] { return Streams{InputHolding(Lines), Fd(-1), {}}; },
     "cannot write standard output: Bad file descriptor"},
    {"BatchToBrokenPipe", {"--jsonl"}, [] { return ToBrokenPipe(Lines); }, "cannot write standard output: Broken pipe"},
    {"ReportToBrokenPipe", {"Edit_b=3"}, [] { return ToBrokenPipe(""); }, "cannot write standard output: Broken pipe"},
    {"DirectoryAsInput", {"--jsonl"}, [] { return ToDevNull(OpenPath(".", O_RDONLY | O_DIRECTORY)); },
     "cannot read standard input: Is a directory"},
    {"ClosedInput", {"--jsonl"}, [] { return ToDevNull(Fd(-1)); }, "cannot read standard input: Bad file descriptor"},
};

class StreamFailure : public testing::TestWithParam<FailureCase> {
protected:
    // The child inherits an ignored SIGPIPE, as from a shell that ignores it.
    void SetUp() override { previous_ = signal(SIGPIPE, SIG_IGN); }
    void TearDown() override { signal(SIGPIPE, previous_); }

private:
    sighandler_t previous_ = SIG_DFL;
};

TEST_P(StreamFailure, EndsWithStatusThreeAndOneLineMessage) {
    const FailureCase& c = GetParam();
    const Ended ended = RunTool(c.arguments, c.streams());
    EXPECT_EQ(ended.status, ExitStreamError);
    EXPECT_EQ(ended.err, std::string("blockcalc-report: ") + c.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamFailure, testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails every write after the first limit bytes, as a disk that fills up.
class FillingBuffer : public std::streambuf {
public:
    explicit FillingBuffer(std::size_t limit) : limit_(limit) {}
    std::string text;

protected:
    int_type overflow(int_type byte) override {
        if (text.size() >= limit_ || byte == traits_type::eof()) return traits_type::eof();
        text.push_back(static_cast<char>(byte));
        return byte;
    }

private:
    std::size_t limit_;
};

// The run ends at the first failed write instead of reading on: it reads at
// most one batch of answers beyond the failed one, not the whole input.
TEST(StreamFailureInProcess, StopsReadingAtTheFirstFailedWrite) {
    calc::SetArithmeticMode();
    std::string input;
    for (int i = 0; i < 2000; ++i) input += "{}\n";
    std::istringstream in(input);
    FillingBuffer filling(1500);
    std::ostream out(&filling);
    std::ostringstream err;
    reporttool::ReportTool tool(in, out, err);
    const std::vector<std::string_view> arguments{"--jsonl"};
    EXPECT_EQ(tool.Run(arguments), ExitStreamError);
    EXPECT_EQ(err.str(), "blockcalc-report: cannot write standard output\n");
    std::string unread;
    std::getline(in, unread, '\0');
    EXPECT_GT(unread.size(), input.size() / 2) << "read on after the failed write";
}

// Claims more input is ready, as a regular file does, then fails the read.
class FailingFile : public std::stringbuf {
public:
    explicit FailingFile(const std::string& text) : std::stringbuf(text) {}

protected:
    std::streamsize showmanyc() override { return 1; }
    int_type underflow() override {
        const int_type next = std::stringbuf::underflow();
        if (next != traits_type::eof()) return next;
        throw std::ios_base::failure("read failed", std::make_error_code(std::errc::io_error));
    }
};

// The answers to the lines read before a read error are not lost with it.
TEST(StreamFailureInProcess, ReadErrorKeepsEarlierAnswers) {
    calc::SetArithmeticMode();
    FailingFile file("{}\n{\"Edit_x\":1}\n{\"Edit_b\":");
    std::istream in(&file);
    std::ostringstream out;
    std::ostringstream err;
    reporttool::ReportTool tool(in, out, err);
    const std::vector<std::string_view> arguments{"--jsonl"};
    EXPECT_EQ(tool.Run(arguments), ExitStreamError);
    EXPECT_EQ(err.str(), "blockcalc-report: cannot read standard input: Input/output error\n");
    const std::string answers = out.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 2) << answers;
    EXPECT_NE(answers.find("\"input_error\":\"line 2: "), std::string::npos) << answers;
}

}  // namespace
