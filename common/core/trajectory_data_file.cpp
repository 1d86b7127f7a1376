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

// What stands at `target` when it is not a file the rows may go into.
std::optional<FileError> unusableTarget(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return std::nullopt;  // open() tells what is missing
    return notARegularFile(status.st_mode);
}

}  // namespace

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
    : descriptor_(std::exchange(other.descriptor_, -1)), rows_(other.rows_), wholeBytes_(other.wholeBytes_),
      decimalComma_(other.decimalComma_) {}

TrajectoryDataFile& TrajectoryDataFile::operator=(TrajectoryDataFile&& other) noexcept {
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        rows_ = other.rows_;
        wholeBytes_ = other.wholeBytes_;
        decimalComma_ = other.decimalComma_;
    }
    return *this;
}

TrajectoryDataFile::~TrajectoryDataFile() { close(); }

std::optional<FileError> TrajectoryDataFile::open(const std::filesystem::path& target,
                                                  std::span<const std::string_view> header, bool decimalComma) {
    close();
    if (target.filename().empty()) return classicError(errors::pathFileAccess);
    if (std::optional<FileError> error = unusableTarget(target)) return error;
    // Opened without emptying it: a file another writer holds stays as it is.
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return fileErrorOf(errno);
    // A file system that keeps no such locks lets the file be written unlocked.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return dataFileInUse();
    }
    if (::ftruncate(descriptor, 0) != 0) {
        const int error = errno;
        ::close(descriptor);
        return fileErrorOf(error);
    }
    descriptor_ = descriptor;
    rows_ = 0;
    wholeBytes_ = 0;
    decimalComma_ = decimalComma;
    return writeLine(DataHeaderLine(header));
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
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            const FileError error = fileErrorOf(errno);
            // A write that failed part-way may have left the beginning of its line: the file
            // ends at its last whole line. Should even that fail, nothing more can be done.
            [[maybe_unused]] const int cut = ::ftruncate(descriptor_, static_cast<off_t>(wholeBytes_));
            close();
            return error;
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

}  // namespace tessmoor
