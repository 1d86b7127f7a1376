#pragma once
// Saving a file so that a failure never destroys the file it replaces: the bytes go to a
// temporary file in the target's folder, which is renamed over the target only when all of
// them are written and flushed to the disk. A rename within one folder replaces the target
// in one step, so the folder holds either the old file or the new one, never a half. A target
// that is a symbolic link is saved through: the file the link points to is replaced, in its own
// folder, and the link stays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/core/result.h"

namespace tessmoor {

// A file being saved. Nothing is visible under the target's name until commit() succeeds;
// an AtomicSave dropped without a successful commit removes its temporary file.
class AtomicSave {
public:
    // Creates the temporary file. Fails when the folder does not exist ("Path not found",
    // 76), may not be searched (70, folderNotSearchable), cannot be written ("Permission
    // denied", 70, or "Path/File access error", 75), or when the target exists and is not a
    // writable regular file (70, or 75 saying what stands there instead: notAFile).
    static Result<AtomicSave> begin(const std::filesystem::path& target);

    AtomicSave(AtomicSave&& other) noexcept;
    AtomicSave& operator=(AtomicSave&& other) noexcept;
    AtomicSave(const AtomicSave&) = delete;
    AtomicSave& operator=(const AtomicSave&) = delete;
    ~AtomicSave();

    // Adds bytes to the temporary file. After a failure ("Disk full", 61, or 75) the save
    // can only be dropped.
    std::optional<FileError> write(std::string_view bytes);

    // Flushes the temporary file to the disk, sees that it holds every byte written, and renames
    // it over the target, keeping the permissions of the file it replaces (a new file has those
    // the umask leaves of 0666). On failure the target is as it was and the temporary file is
    // gone.
    std::optional<FileError> commit();

private:
    AtomicSave(std::filesystem::path target, std::filesystem::path temporary, int descriptor);
    void discard();
    std::optional<FileError> fail(FileError error);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    std::uintmax_t written_ = 0;  // bytes the writes handed to the system
    std::optional<FileError> failure_;
};

// The error that a failed system call's errno stands for ("Permission denied", "Path not found",
// "Disk full", else "Path/File access error").
FileError fileErrorOf(int errnoValue);
// Nothing for a regular file; otherwise what stands there instead (a folder, a pipe, a device).
std::optional<FileError> notARegularFile(unsigned mode);

// Writes `bytes` as the whole new content of `target` through an AtomicSave.
std::optional<FileError> saveAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tessmoor
