#pragma once
// A program killed in the middle of its work, for tests: `work` runs in a child process, which
// then tells the parent and waits; the parent kills it with SIGKILL, as a user's kill or a lost
// machine would end it, with no chance to tidy up. A child that ends before it tells (a crash in
// `work`) fails the test with how it ended.

#include "common/testing/child_status.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

namespace tessmoor::testing {

// True when `work` succeeded in the child and the child then died of the kill. Work that has not
// ended after `boundMs` fails the test, its child killed.
inline bool KilledAfter(const std::function<bool()>& work, int boundMs = kPatientWaitMs) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return false;
    }
    if (child == 0) {
        ::close(ready[0]);
        const char done = work() ? 'r' : 'x';
        if (::write(ready[1], &done, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    // Only the child holds the write end: its end, however it comes, ends the read.
    ::close(ready[1]);
    char done = 0;
    const ChildWord word = ReadChildWord(ready[0], done, boundMs);
    ::close(ready[0]);
    if (word != ChildWord::closed) ::kill(child, SIGKILL);
    const int status = ReapChild(child, boundMs);
    if (word == ChildWord::silent) {
        ADD_FAILURE() << "The child's work had not ended after " << boundMs << " ms";
        return false;
    }
    if (word == ChildWord::closed) {
        ADD_FAILURE() << "The child " << ChildStatusText(status) << " before its work was done";
        return false;
    }
    return done == 'r' && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace tessmoor::testing
