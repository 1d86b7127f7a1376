#include "common/core/trajectory_data_file.h"

#include "common/core/atomic_save.h"
#include "common/core/numbers.h"
#include "common/core/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tessmoor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Opens `target` for writing, creating it when nothing is there; `created` tells which. A name
// that comes or goes between the two tries is tried again.
int openForRows(const std::filesystem::path& target, bool& created) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            created = descriptor >= 0;
            return descriptor;
        }
        // Opened without emptying it: a file another writer holds stays as it is.
        descriptor = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor >= 0 || errno != ENOENT) {
            created = false;
            return descriptor;
        }
    }
    return -1;
}

}  // namespace

std::optional<FileError> DataFileTargetUnusable(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return std::nullopt;  // open() tells what is missing
    return notARegularFile(status.st_mode);
}

FileError dataFileInUse() {
    return {errors::permissionDenied, "Permission denied: another program is writing this file"};
}

bool DataFileHeldByAnotherWriter(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int descriptor = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return false;
    // A shared lock is refused only while a writer holds its exclusive one; two programs asking
    // at once do not refuse each other.
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

std::string DataHeaderLine(std::span<const std::string_view> names) {
    std::string line;
    for (const std::string_view name : names) appendPrintZoneItem(line, name);
    return line;
}

std::string DataValue(double value, bool decimalComma) {
    return writeGeneral(static_cast<float>(value), 7, decimalComma) + ' ';
}

std::string DataRowLine(std::span<const double> values, bool decimalComma) {
    std::string line;
    for (const double v : values) appendPrintZoneItem(line, DataValue(v, decimalComma));
    return line;
}

TrajectoryDataFile::TrajectoryDataFile(TrajectoryDataFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)), rows_(other.rows_),
      wholeBytes_(other.wholeBytes_), decimalComma_(other.decimalComma_) {}

TrajectoryDataFile& TrajectoryDataFile::operator=(TrajectoryDataFile&& other) noexcept {
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
        rows_ = other.rows_;
        wholeBytes_ = other.wholeBytes_;
        decimalComma_ = other.decimalComma_;
    }
    return *this;
}

TrajectoryDataFile::~TrajectoryDataFile() { close(); }

std::optional<FileError> TrajectoryDataFile::open(const std::filesystem::path& target,
                                                  std::span<const std::string_view> header, bool decimalComma,
                                                  int emptyLines) {
    close();
    if (target.filename().empty()) return classicError(errors::pathFileAccess);
    if (std::optional<FileError> error = DataFileTargetUnusable(target)) return error;
    bool created = false;
    const int descriptor = openForRows(target, created);
    if (descriptor < 0) return fileErrorOf(errno);
    // A file system that keeps no such locks lets the file be written unlocked.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return dataFileInUse();
    }
    descriptor_ = descriptor;
    path_ = target;
    rows_ = 0;
    wholeBytes_ = 0;
    decimalComma_ = decimalComma;
    std::string start = DataHeaderLine(header);
    start += kLineEnd;
    for (int i = 0; i < emptyLines; ++i) start += kLineEnd;
    std::optional<FileError> error;
    if (::ftruncate(descriptor, 0) != 0) {
        error = fileErrorOf(errno);
    } else {
        error = append(start);
    }
    if (!error) return std::nullopt;
    // A file that could not even be begun is not left behind: one made here goes again, one
    // that was there keeps nothing of the failed start.
    if (created) {
        discard();
    } else {
        [[maybe_unused]] const int cut = ::ftruncate(descriptor_, 0);
        close();
    }
    return error;
}

std::optional<FileError> TrajectoryDataFile::writeRow(std::span<const double> values) {
    if (!isOpen()) return std::nullopt;
    std::optional<FileError> error = writeLine(DataRowLine(values, decimalComma_));
    if (!error) ++rows_;
    return error;
}

std::optional<FileError> TrajectoryDataFile::writeLine(std::string_view line) {
    if (!isOpen()) return std::nullopt;
    // One write for the whole line, so that a kill between two rows leaves whole rows.
    std::string bytes(line);
    bytes += kLineEnd;
    if (std::optional<FileError> error = append(bytes)) {
        // A write that failed part-way may have left the beginning of its line: the file ends
        // at its last whole line. Should even that fail, nothing more can be done.
        [[maybe_unused]] const int cut = ::ftruncate(descriptor_, static_cast<off_t>(wholeBytes_));
        close();
        return error;
    }
    return std::nullopt;
}

std::optional<FileError> TrajectoryDataFile::append(std::string_view bytes) {
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return fileErrorOf(errno);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    wholeBytes_ += bytes.size();
    return std::nullopt;
}

std::optional<FileError> TrajectoryDataFile::close() {
    if (!isOpen()) return std::nullopt;
    if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR) return fileErrorOf(errno);
    return std::nullopt;
}

void TrajectoryDataFile::discard() {
    if (!isOpen()) return;
    removeName();
    close();
}

void TrajectoryDataFile::removeName() {
    struct stat held {};
    struct stat named {};
    // The name is deleted only while it still stands for the open file.
    if (::fstat(descriptor_, &held) != 0 || ::stat(path_.c_str(), &named) != 0) return;
    if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) ::unlink(path_.c_str());
}

}  // namespace tessmoor
