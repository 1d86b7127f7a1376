#pragma once
// A disk that fills at a given size, for tests: while a FileSizeLimit stands, no file of the
// process may grow beyond `bytes`; the signal the system sends then is ignored, so the write
// fails with EFBIG as it would on a full disk. Both are restored when it ends.
//
// A program under a login's limit on file size (`ulimit -f`) is another matter: the test's own
// ignoring of the signal would hide whether the program ignores it. RunAsAProgramUnderAFileSizeLimit
// runs work in a child process that begins as every program's process begins, with the signal at
// the system's default and then the program start's own setting.

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>
#include <functional>
#include <string>

#include "common/core/program_process.h"
#include "common/testing/child_status.h"

namespace tessmoor::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

// `work` in a child process whose files may not grow past `bytes` and which begins as a
// program's process does: SIGXFSZ at the system's default, then prepareProgramProcess(). The
// child ends with status 0 when `work` returns true and 1 when it returns false; what the work
// writes into `said` comes back in the ChildEnd.
inline ChildEnd RunAsAProgramUnderAFileSizeLimit(std::size_t bytes, const std::function<bool(std::string& said)>& work) {
    return RunInAChildProcess([&](std::string& said) {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        prepareProgramProcess();
        return work(said) ? 0 : 1;
    });
}

inline ChildEnd RunAsAProgramUnderAFileSizeLimit(std::size_t bytes, const std::function<bool()>& work) {
    return RunAsAProgramUnderAFileSizeLimit(bytes, [&](std::string&) { return work(); });
}

}  // namespace tessmoor::testing
