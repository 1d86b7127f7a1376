#pragma once
// A full disk, for tests: a child process mounts a small tmpfs over a folder in a mount namespace
// of its own (the test's process and every other process go on seeing the folder as it was), lets
// the test put there what the disk held before it filled, fills it to the last byte with one
// file, kFillerName, and runs the work. Mounting needs the right to (root, or CAP_SYS_ADMIN);
// where it is missing the child ends with kNoFullFileSystem and says why, for the test to report.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/testing/child_status.h"

namespace tessmoor::testing {

inline constexpr int kNoFullFileSystem = 77;
inline constexpr char kFillerName[] = ".filler";

// What the full file system's work is told: the filler's path, to make room by removing it.
using FullDiskWork = std::function<bool(const std::filesystem::path& filler, std::string& said)>;

// `before` puts the files in the empty file system; `work` runs once it is full. The child ends
// with 0 when both return true, 1 when one returns false, kNoFullFileSystem when the file system
// could not be made.
inline ChildEnd RunOnAFullFileSystem(const std::filesystem::path& folder, const std::function<bool()>& before,
                                     const FullDiskWork& work) {
    return RunInAChildProcess([&](std::string& said) {
        const auto cannot = [&](const char* step) {
            said = std::string(step) + ": " + std::strerror(errno);
            return kNoFullFileSystem;
        };
        if (::unshare(CLONE_NEWNS) != 0) return cannot("unshare(CLONE_NEWNS)");
        // The new namespace's mounts must not reach the parent's through shared propagation.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return cannot("making / private");
        if (::mount("tessmoor-full", folder.c_str(), "tmpfs", 0, "size=1m") != 0) return cannot("mounting a tmpfs");
        if (!before()) {
            said = "the files before the disk filled could not be written";
            return 1;
        }
        const std::filesystem::path filler = folder / kFillerName;
        {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
        }
        return work(filler, said) ? 0 : 1;
    });
}

}  // namespace tessmoor::testing
