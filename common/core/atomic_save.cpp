#include "common/core/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>

namespace tessmoor {

namespace {

FileError errorOf(int errnoValue) {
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

// A name in the target's folder that no other save of this or another process uses; the
// leading dot keeps it out of the file dialogs while it exists.
std::filesystem::path temporaryName(const std::filesystem::path& folder, const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return folder / ("." + target.filename().string() + ".saving-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++));
}

}  // namespace

AtomicSave::AtomicSave(std::filesystem::path target, std::filesystem::path temporary, int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

AtomicSave::AtomicSave(AtomicSave&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      descriptor_(std::exchange(other.descriptor_, -1)),
      failure_(std::move(other.failure_)) {}

AtomicSave& AtomicSave::operator=(AtomicSave&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
        descriptor_ = std::exchange(other.descriptor_, -1);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

AtomicSave::~AtomicSave() { discard(); }

Result<AtomicSave> AtomicSave::begin(const std::filesystem::path& target) {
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
        if (S_ISDIR(targetStatus.st_mode)) return notAFile("a folder");
        if (S_ISFIFO(targetStatus.st_mode)) return notAFile("a pipe");
        if (S_ISCHR(targetStatus.st_mode) || S_ISBLK(targetStatus.st_mode)) return notAFile("a device");
        if (!S_ISREG(targetStatus.st_mode)) return classicError(errors::pathFileAccess);
        if (::access(target.c_str(), W_OK) != 0) return errorOf(errno);
    }

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temporary = temporaryName(folder, target);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return errorOf(errno);
        }
        AtomicSave save(target, std::move(temporary), descriptor);
        if (targetExists && ::fchmod(descriptor, targetStatus.st_mode & 07777) != 0) return errorOf(errno);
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
            return fail(errorOf(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FileError> AtomicSave::commit() {
    if (failure_) return failure_;
    if (descriptor_ < 0) return fail(classicError(errors::pathFileAccess));
    if (::fsync(descriptor_) != 0) return fail(errorOf(errno));
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0) return fail(errorOf(errno));
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(errorOf(errno));
    temporary_.clear();
    return std::nullopt;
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
