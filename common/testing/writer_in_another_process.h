#pragma once
// Another program of the package writing a data file, for tests: a child process opens the file
// with a header line, writes one row and holds it open until finish() lets it write one row more,
// close it and end. A child that ends before it should (a crash) fails the test with how it ended.

#include "common/core/trajectory_data_file.h"
#include "common/testing/child_status.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

namespace tessmoor::testing {

class WriterInAnotherProcess {
public:
    static constexpr std::array<std::string_view, 2> kHeader{"A", "B"};
    static constexpr std::array<double, 2> kRow{1, 2};

    // Returns once the child holds the file with its header and first row (or has failed: then
    // holding() is false).
    explicit WriterInAnotherProcess(const std::filesystem::path& target) {
        // A socket pair, not pipes: telling a child that has died must not raise SIGPIPE here.
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ends[0]);
            runChild(target, ends[1]);
        }
        ::close(ends[1]);
        if (child_ < 0) {
            ::close(ends[0]);
            return;
        }
        channel_ = ends[0];
        char c = 0;
        const ChildWord word = ReadChildWord(channel_, c);
        holding_ = word == ChildWord::said && c == 'h';
        // Nothing came: the child ended (only it held the other end) without a word, or hung.
        if (word != ChildWord::said) reap("before it held the file");
    }
    ~WriterInAnotherProcess() { finish(); }
    WriterInAnotherProcess(const WriterInAnotherProcess&) = delete;
    WriterInAnotherProcess& operator=(const WriterInAnotherProcess&) = delete;

    bool holding() const { return holding_; }

    // The child writes its second row, closes the file and ends; true when it ended well.
    bool finish() {
        if (child_ <= 0) return false;
        const char c = 'f';
        const bool told = ::send(channel_, &c, 1, MSG_NOSIGNAL) == 1;
        const int status = reap("before it finished the file");
        return told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    [[noreturn]] static void runChild(const std::filesystem::path& target, int channel) {
        TrajectoryDataFile file;
        if (file.open(target, kHeader, false) || file.writeRow(kRow)) {
            const char failed = 'x';
            [[maybe_unused]] const ssize_t said = ::write(channel, &failed, 1);
            ::_exit(1);
        }
        char c = 'h';
        if (::write(channel, &c, 1) != 1 || ::read(channel, &c, 1) != 1) ::_exit(1);
        if (file.writeRow(kRow) || file.close()) ::_exit(1);
        ::_exit(0);
    }

    // Waits for the child's end and closes the channel; a child that did not exit with 0 fails
    // the test, saying how it ended and when (one that hung is killed after the bound).
    int reap(const char* when) {
        bool hung = false;
        const int status = ReapChild(child_, kPatientWaitMs, &hung);
        child_ = -1;
        ::close(channel_);
        channel_ = -1;
        holding_ = false;
        if (hung) {
            ADD_FAILURE() << "The writing child had not ended " << when << " after " << kPatientWaitMs << " ms";
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ADD_FAILURE() << "The writing child " << ChildStatusText(status) << " " << when;
        }
        return status;
    }

    int channel_ = -1;
    pid_t child_ = -1;
    bool holding_ = false;
};

}  // namespace tessmoor::testing
