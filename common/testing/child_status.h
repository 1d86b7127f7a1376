#pragma once
// Work in a forked child process, for tests whose work must not touch the test's own process (a
// limit on file size, a mount namespace): how the child ended, for the test's checks and failure
// messages, and what it said of its work.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace tessmoor::testing {

// "exited with status 1", "killed by signal 11", from the status waitpid gave.
inline std::string ChildStatusText(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

// How a child process ended: its exit status, or the signal that ended it, and what its work
// said (why it failed, for the test's message).
struct ChildEnd {
    bool exited = false;
    int status = -1;
    int signal = 0;
    std::string said;
};

// The child's work: its exit status, with what it has to say written into `said`.
using ChildWork = std::function<int(std::string& said)>;

// `work` in a forked child, which then ends at once (no handlers of the test's process run).
inline ChildEnd RunInAChildProcess(const ChildWork& work) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {};
    }
    if (child == 0) {
        ::close(channel[0]);
        std::string said;
        const int status = work(said);
        for (std::size_t sent = 0; sent < said.size();) {
            const ssize_t n = ::write(channel[1], said.data() + sent, said.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    ChildEnd end;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) end.said.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return end;
    end.exited = WIFEXITED(status);
    if (end.exited) end.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace tessmoor::testing
