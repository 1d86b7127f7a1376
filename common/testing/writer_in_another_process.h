#pragma once
// Another program of the package writing a data file, for tests: a child process opens the file
// with a header line, writes one row and holds it open until finish() lets it write one row more,
// close it and end.

#include "common/core/trajectory_data_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string_view>

namespace tessmoor::testing {

class WriterInAnotherProcess {
public:
    static constexpr std::array<std::string_view, 2> kHeader{"A", "B"};
    static constexpr std::array<double, 2> kRow{1, 2};

    // Returns once the child holds the file with its header and first row (or has failed: then
    // holding() is false).
    explicit WriterInAnotherProcess(const std::filesystem::path& target) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
        child_ = ::fork();
        if (child_ == 0) runChild(target);
        char c = 0;
        holding_ = child_ > 0 && ::read(ready_[0], &c, 1) == 1 && c == 'h';
    }
    ~WriterInAnotherProcess() { finish(); }
    WriterInAnotherProcess(const WriterInAnotherProcess&) = delete;
    WriterInAnotherProcess& operator=(const WriterInAnotherProcess&) = delete;

    bool holding() const { return holding_; }

    // The child writes its second row, closes the file and ends; true when it ended well.
    bool finish() {
        if (child_ <= 0) return false;
        const char c = 'f';
        bool told = ::write(go_[1], &c, 1) == 1;
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
        for (int fd : {ready_[0], ready_[1], go_[0], go_[1]}) ::close(fd);
        holding_ = false;
        return told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    [[noreturn]] void runChild(const std::filesystem::path& target) {
        TrajectoryDataFile file;
        if (file.open(target, kHeader, false) || file.writeRow(kRow)) {
            const char failed = 'x';
            [[maybe_unused]] const ssize_t said = ::write(ready_[1], &failed, 1);
            ::_exit(1);
        }
        char c = 'h';
        if (::write(ready_[1], &c, 1) != 1 || ::read(go_[0], &c, 1) != 1) ::_exit(1);
        if (file.writeRow(kRow) || file.close()) ::_exit(1);
        ::_exit(0);
    }

    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    pid_t child_ = -1;
    bool holding_ = false;
};

}  // namespace tessmoor::testing
