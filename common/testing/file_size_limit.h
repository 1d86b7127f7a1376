#pragma once
// A disk that fills at a given size, for tests: while a FileSizeLimit stands, no file of the
// process may grow beyond `bytes`; the signal the system sends then is ignored, so the write
// fails with EFBIG as it would on a full disk. Both are restored when it ends.

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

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

}  // namespace tessmoor::testing
