/*
 * Starts the program at BLOCKCALC_REPORT_PATH as a child process and later collects its exit
 * status. Each pid returned should be waited for once, since that also frees the ended child's
 * process entry.
 */
#include "SpawnReportTool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

pid_t SpawnReportTool(const std::vector<std::string>& arguments, int inFd, int outFd, int errFd) {
    std::string program = BLOCKCALC_REPORT_PATH;
    // argv needs writable strings, and its pointers stay valid because texts is not resized
    // afterwards.
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int fds[] = {inFd, outFd, errFd};
    const int standardFds[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    for (int i = 0; i < 3; ++i) {
        if (fds[i] < 0)
            posix_spawn_file_actions_addclose(&actions, standardFds[i]);
        else
            posix_spawn_file_actions_adddup2(&actions, fds[i], standardFds[i]);
    }
    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of setting errno.
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::system_error(failed, std::generic_category(), "posix_spawn");
    return pid;
}

int WaitForExitStatus(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
