#include "common/ui/atomic_save_device.h"

#include <string_view>
#include <utility>

namespace tessmoor {

namespace {

// The PDF writer hands over many short pieces; they reach the file a block at a time.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

AtomicSaveDevice::AtomicSaveDevice(AtomicSave save) : save_(std::move(save)) { open(QIODevice::WriteOnly); }

qint64 AtomicSaveDevice::readData(char*, qint64) { return -1; }

qint64 AtomicSaveDevice::writeData(const char* data, qint64 size) {
    if (failure_) return -1;
    buffer_.append(data, static_cast<std::size_t>(size));
    if (buffer_.size() >= kBlockBytes && !writeBuffered()) return -1;
    return size;
}

bool AtomicSaveDevice::writeBuffered() {
    if (!failure_) failure_ = save_.write(std::string_view(buffer_));
    buffer_.clear();
    return !failure_;
}

std::optional<FileError> AtomicSaveDevice::commit() {
    if (writeBuffered()) failure_ = save_.commit();
    return failure_;
}

}  // namespace tessmoor
