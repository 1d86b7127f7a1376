#include "common/core/trajectory_data_file.h"

#include "common/core/numbers.h"
#include "common/core/record_file.h"

namespace tessmoor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kFlushBytes = std::size_t{1} << 16;

}  // namespace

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

TrajectoryDataFile::~TrajectoryDataFile() { abandon(); }

std::optional<FileError> TrajectoryDataFile::open(const std::filesystem::path& target,
                                                  std::span<const std::string_view> header, bool decimalComma) {
    abandon();
    Result<AtomicSave> begun = AtomicSave::begin(target);
    if (!begun) return begun.error();
    file_.emplace(std::move(begun).value());
    failure_.reset();
    rows_ = 0;
    decimalComma_ = decimalComma;
    writeLine(DataHeaderLine(header));
    return std::nullopt;
}

void TrajectoryDataFile::writeRow(std::span<const double> values) {
    if (!file_) return;
    writeLine(DataRowLine(values, decimalComma_));
    ++rows_;
}

void TrajectoryDataFile::writeLine(std::string_view line) {
    if (!file_) return;
    pending_ += line;
    pending_ += kLineEnd;
    if (pending_.size() >= kFlushBytes) flush();
}

void TrajectoryDataFile::flush() {
    if (!failure_ && !pending_.empty()) failure_ = file_->write(pending_);
    pending_.clear();
}

std::optional<FileError> TrajectoryDataFile::close() {
    if (!file_) return std::nullopt;
    flush();
    std::optional<FileError> error = failure_;
    if (!error) error = file_->commit();
    file_.reset();
    failure_.reset();
    return error;
}

void TrajectoryDataFile::abandon() {
    pending_.clear();
    file_.reset();
    failure_.reset();
}

}  // namespace tessmoor
