#pragma once
// How a child process of a fork-based test helper ended, for the test's failure message, and
// the parent's bounded waits for the child's word and its end: a child that hangs fails the test
// with its reason instead of hanging it until ctest's timeout.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace tessmoor::testing
