#pragma once
// How a child process of a fork-based test helper ended, for the test's failure message.

#include <sys/wait.h>

#include <string>

namespace tessmoor::testing {

// "exited with status 1", "killed by signal 11", from the status waitpid gave.
inline std::string ChildStatusText(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

}  // namespace tessmoor::testing
