#include "common/core/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>

namespace tessmoor {

FileError fileErrorOf(int errnoValue) {
    switch (errnoValue) {
    case EACCES:
    case EPERM:
    case EROFS: return classicError(errors::permissionDenied);
    case ENOENT:
    case ENOTDIR: return classicError(errors::pathNotFound);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return classicError(errors::diskFull);
    default: return classicError(errors::pathFileAccess);
    }
}

std::optional<FileError> notARegularFile(unsigned mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return notAFile("a folder");
    if (S_ISFIFO(mode)) return notAFile("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return notAFile("a device");
    return classicError(errors::pathFileAccess);
}

namespace {

// The file a save replaces: `target` itself, or the file its chain of symbolic links ends at
// (which need not exist yet). Replacing the link itself would leave the file it points to with
// the old content while the save reports success.
Result<std::filesystem::path> followLinks(std::filesystem::path target) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) return fileErrorOf(error.value());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return classicError(errors::pathFileAccess);  // the links go round in a loop
}

// A name in the target's folder that no other save of this or another process uses; the
// leading dot keeps it out of the file dialogs while it exists. It does not hold the target's
// name: a target whose name is near the file system's limit of 255 bytes must still be savable,
// so the temporary name stays a few dozen bytes whatever the target is called.
std::filesystem::path temporaryName(const std::filesystem::path& folder) {
    static std::atomic<unsigned> counter{0};
    return folder / (".saving-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Makes the rename that put the file in place last through a power cut: a rename lives in the
// folder, so the folder is flushed to the disk too. A folder that may be written but not read
// cannot be opened to flush it, and a file system that cannot flush a folder (EINVAL) has nothing
// more to flush: the save stands then, as it did before. A failed flush itself is told, as the
// new name may be lost.
std::optional<FileError> syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == EROFS;
    const int syncError = errno;
    ::close(descriptor);
    if (!synced) return fileErrorOf(syncError);
    return std::nullopt;
}

}  // namespace

AtomicSave::AtomicSave(std::filesystem::path target, std::filesystem::path temporary, int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

AtomicSave::AtomicSave(AtomicSave&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      descriptor_(std::exchange(other.descriptor_, -1)),
      written_(other.written_),
      failure_(std::move(other.failure_)) {}

AtomicSave& AtomicSave::operator=(AtomicSave&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
        descriptor_ = std::exchange(other.descriptor_, -1);
        written_ = other.written_;
        failure_ = std::move(other.failure_);
    }
    return *this;
}

AtomicSave::~AtomicSave() { discard(); }

Result<AtomicSave> AtomicSave::begin(const std::filesystem::path& named) {
    if (named.filename().empty()) return classicError(errors::pathFileAccess);
    Result<std::filesystem::path> followed = followLinks(named);
    if (!followed) return followed.error();
    const std::filesystem::path target = std::move(followed).value();
    if (target.filename().empty()) return classicError(errors::pathFileAccess);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0) {
        return errno == EACCES ? folderNotSearchable() : classicError(errors::pathNotFound);
    }
    if (!S_ISDIR(folderStatus.st_mode)) return classicError(errors::pathNotFound);

    struct stat targetStatus {};
    const bool targetExists = ::stat(target.c_str(), &targetStatus) == 0;
    if (!targetExists && errno == EACCES) return folderNotSearchable();
    if (targetExists) {
        if (auto error = notARegularFile(targetStatus.st_mode)) return *error;
        if (::access(target.c_str(), W_OK) != 0) return fileErrorOf(errno);
    }

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temporary = temporaryName(folder);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return fileErrorOf(errno);
        }
        AtomicSave save(target, std::move(temporary), descriptor);
        if (targetExists && ::fchmod(descriptor, targetStatus.st_mode & 07777) != 0) return fileErrorOf(errno);
        return save;
    }
    return classicError(errors::pathFileAccess);
}

std::optional<FileError> AtomicSave::write(std::string_view bytes) {
    if (failure_) return failure_;
    if (descriptor_ < 0) return fail(classicError(errors::pathFileAccess));
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(fileErrorOf(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        written_ += static_cast<std::uintmax_t>(written);
    }
    return std::nullopt;
}

std::optional<FileError> AtomicSave::commit() {
    if (failure_) return failure_;
    if (descriptor_ < 0) return fail(classicError(errors::pathFileAccess));
    if (::fsync(descriptor_) != 0) return fail(fileErrorOf(errno));
    // A file shorter than what was written (cut by someone else meanwhile) is not put in place.
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) return fail(fileErrorOf(errno));
    if (static_cast<std::uintmax_t>(status.st_size) != written_) return fail(classicError(errors::pathFileAccess));
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0) return fail(fileErrorOf(errno));
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(fileErrorOf(errno));
    temporary_.clear();
    return syncFolder(target_.has_parent_path() ? target_.parent_path() : std::filesystem::path("."));
}

std::optional<FileError> AtomicSave::fail(FileError error) {
    discard();
    failure_ = std::move(error);
    return failure_;
}

void AtomicSave::discard() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (!temporary_.empty()) ::unlink(std::exchange(temporary_, {}).c_str());
}

std::optional<FileError> saveAtomically(const std::filesystem::path& target, std::string_view bytes) {
    auto save = AtomicSave::begin(target);
    if (!save) return save.error();
    if (auto error = save.value().write(bytes)) return error;
    return save.value().commit();
}

}  // namespace tessmoor
