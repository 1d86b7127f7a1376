#pragma once
// Work in a forked child process, for tests whose work must not touch the test's own process (a
// limit on file size, a mount namespace): how the child ended, for the test's checks and failure
// messages, what it said of its work, and the parent's bounded waits for the child's word and its
// end: a child that hangs fails the test with its reason instead of hanging it until ctest's timeout.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "common/testing/patient_wait_bound.h"

namespace tessmoor::testing {

// "exited with status 1", "killed by signal 11", from the status waitpid gave.
inline std::string ChildStatusText(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

// What came of waiting for one byte from a child.
enum class ChildWord { said, closed, silent };

// One byte the child writes on `fd` into `c`: said; closed when the child closed its end (or
// died) without a word; silent when nothing came within `boundMs`.
inline ChildWord ReadChildWord(int fd, char& c, int boundMs = kPatientWaitMs) {
    pollfd ready{fd, POLLIN, 0};
    int polled = 0;
    do {
        polled = ::poll(&ready, 1, boundMs);
    } while (polled < 0 && errno == EINTR);
    if (polled == 0) return ChildWord::silent;
    return ::read(fd, &c, 1) == 1 ? ChildWord::said : ChildWord::closed;
}

// Waits for the child's end and gives its wait status (-1 when it cannot be waited for). A child still running after `boundMs`
// is killed first (its status then says "killed by signal 9", and `hung`, when given, is set).
inline int ReapChild(pid_t child, int boundMs = kPatientWaitMs, bool* hung = nullptr) {
    if (hung) *hung = false;
    int status = 0;
    for (int waited = 0;; waited += 10) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return status;
        if (ended < 0 && errno != EINTR) return -1;
        if (waited >= boundMs) {
            if (hung) *hung = true;
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return status;
        }
        ::usleep(10'000);
    }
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

// `work` in a forked child, which then ends at once (no handlers of the test's process run). A
// child that says nothing more, or does not end, within the bound is killed: its end then tells
// SIGKILL.
inline ChildEnd RunInAChildProcess(const ChildWork& work, int boundMs = kPatientWaitMs) {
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
    for (char c = 0; ReadChildWord(channel[0], c, boundMs) == ChildWord::said;) end.said.push_back(c);
    ::close(channel[0]);
    const int status = ReapChild(child, boundMs);
    if (status == -1) return end;
    end.exited = WIFEXITED(status);
    if (end.exited) end.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace tessmoor::testing
