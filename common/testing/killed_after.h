#pragma once
// A program killed in the middle of its work, for tests: `work` runs in a child process, which
// then tells the parent and waits; the parent kills it with SIGKILL, as a user's kill or a lost
// machine would end it, with no chance to tidy up.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tessmoor::testing {

// True when `work` succeeded in the child and the child then died of the kill.
inline bool KilledAfter(const std::function<bool()>& work) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const char done = work() ? 'r' : 'x';
        if (::write(ready[1], &done, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char done = 0;
    const bool worked = ::read(ready[0], &done, 1) == 1 && done == 'r';
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    return worked && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace tessmoor::testing
