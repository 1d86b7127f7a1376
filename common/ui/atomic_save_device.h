#pragma once
// An AtomicSave (common/core/atomic_save.h) as a Qt output device, for writers that take a
// QIODevice (the PDF writer): every byte goes through the save's checked writes, in blocks, and
// the first failure is kept, so a file that could not be written whole is never put in place.

#include "common/core/atomic_save.h"

#include <QIODevice>

#include <optional>
#include <string>

namespace tessmoor {

class AtomicSaveDevice final : public QIODevice {
public:
    // Open for writing at once.
    explicit AtomicSaveDevice(AtomicSave save);

    // Writes what is still buffered, flushes the file to the disk and renames it over the target;
    // the first failure of any write or of this commit. Nothing is put in place after a failure.
    std::optional<FileError> commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeBuffered();

    AtomicSave save_;
    std::string buffer_;
    std::optional<FileError> failure_;
};

}  // namespace tessmoor
