// The fork-based helpers of the tests: a child that dies before it has said its word fails the
// test at once with how it ended, and one that hangs fails it after the bound, where the parent
// would otherwise wait on the pipe for ever.

#include "common/testing/killed_after.h"
#include "common/testing/writer_in_another_process.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ForkHelpers, AChildThatCrashesInItsWorkFailsWithItsSignal) {
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(tessmoor::testing::KilledAfter([] {
                                // The system's own ending, not a sanitizer's handler that
                                // would turn the crash into an abort.
                                ::signal(SIGSEGV, SIG_DFL);
                                ::raise(SIGSEGV);
                                return true;
                            })),
                            "killed by signal 11");
}

TEST(ForkHelpers, AChildThatExitsInItsWorkFailsWithItsStatus) {
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(tessmoor::testing::KilledAfter([]() -> bool { ::_exit(3); })),
                            "exited with status 3");
}

TEST(ForkHelpers, AChildWhoseWorkHangsFailsOnceTheBoundHasPassed) {
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(tessmoor::testing::KilledAfter(
                                [] {
                                    for (;;) ::pause();
                                    return true;
                                },
                                200)),
                            "had not ended after 200 ms");
}

// The writer killed by the system at its first byte (a file size limit of nothing, its signal
// left to kill): the failure says so.
void WriterKilledAtItsFirstByte() {
    const auto target = std::filesystem::temp_directory_path() / "tessmoor-fork-helpers-writer.dat";
    std::filesystem::remove(target);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    none.rlim_cur = 0;
    const sighandler_t previous = ::signal(SIGXFSZ, SIG_DFL);
    ::setrlimit(RLIMIT_FSIZE, &none);
    {
        tessmoor::testing::WriterInAnotherProcess writer(target);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previous);
        EXPECT_FALSE(writer.holding());
    }
    std::filesystem::remove(target);
}

TEST(ForkHelpers, AWriterThatCrashesBeforeHoldingTheFileFailsWithItsSignal) {
    EXPECT_NONFATAL_FAILURE(WriterKilledAtItsFirstByte(), "killed by signal 25");
}

}  // namespace
