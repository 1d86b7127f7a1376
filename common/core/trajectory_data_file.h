#pragma once
// The ASCII data file of the live-printing programs (TrajectoryDataFile): one header line of
// column names, then one row of values for each step the host writes, for use in other software.
//
// Frame: lines end with CR LF; the items of a line stand in print zones 14 characters wide
// (columns 1, 15, 29, 43, ...). A value is taken in single precision and written in list form: a
// blank before a value that is not negative (a minus sign otherwise), seven significant digits
// with trailing zeros dropped, no zero before the separator below 1 in magnitude (" .5"), the
// exponent form for very small and very large magnitudes, the locale's decimal separator, and one
// blank after the number.
//
// The file is written under its own name as the run goes: each line reaches the file (the
// system's buffers) as soon as it is made, so whatever ends the program (its own exit, a kill, a
// crash) leaves the header and every row written so far. An earlier file of that name is
// emptied when the new one opens: the caller asks the user before that. A file that cannot even
// take its header (a disk already full) is not left behind empty: one the writer created is
// deleted again. A write that fails (a full disk) ends the file at the last whole line: what the
// failed write left of its line is cut away, and the failure is reported once.
//
// While a file is open its writer holds an exclusive advisory lock on it (flock), so that a
// second writer, in this program or in another program of the package started from the same
// folder, is refused the file instead of emptying it under the first. The lock goes with the
// descriptor: closing the file, the end of the program, a kill or a crash all release it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/core/result.h"

namespace tessmoor {

// The header line of the given column names, without its line end.
std::string DataHeaderLine(std::span<const std::string_view> names);

// One value in list form (see above), with its trailing blank.
std::string DataValue(double value, bool decimalComma);

// The row of the given values, without its line end.
std::string DataRowLine(std::span<const double> values, bool decimalComma);

// The error of a file that another writer holds open.
FileError dataFileInUse();

// Why the rows cannot go into what stands at `target` (a folder, a pipe, a device); nothing when
// nothing is there or it is a file.
std::optional<FileError> DataFileTargetUnusable(const std::filesystem::path& target);

// Whether another writer holds the file at `target` open now. Nothing there, or a file that
// cannot be looked at, is not held.
bool DataFileHeldByAnotherWriter(const std::filesystem::path& target);

class TrajectoryDataFile {
public:
    TrajectoryDataFile() = default;
    TrajectoryDataFile(TrajectoryDataFile&& other) noexcept;
    TrajectoryDataFile& operator=(TrajectoryDataFile&& other) noexcept;
    TrajectoryDataFile(const TrajectoryDataFile&) = delete;
    TrajectoryDataFile& operator=(const TrajectoryDataFile&) = delete;
    // Closes an open file: the rows written stay.
    ~TrajectoryDataFile();

    // Creates `target` (or empties the file there) and writes the header line, followed by
    // `emptyLines` empty lines. A file already open is closed first. On failure nothing is open;
    // a file another writer holds is refused with dataFileInUse() and stays untouched, and a file
    // this call created is deleted again.
    std::optional<FileError> open(const std::filesystem::path& target, std::span<const std::string_view> header,
                                  bool decimalComma, int emptyLines = 0);

    // The rows go only into an open file: a host that asks for a row while none is open writes
    // nothing. A failed write closes the file and returns the error; later calls write nothing
    // and return nothing, so the failure is told once.
    bool isOpen() const { return descriptor_ >= 0; }
    std::optional<FileError> writeRow(std::span<const double> values);
    // A line of its own (a text, or an empty line between blocks of rows).
    std::optional<FileError> writeLine(std::string_view line);
    std::size_t rowsWritten() const { return rows_; }

    // Ends the file; the rows written stay. Nothing happens when none is open.
    std::optional<FileError> close();

    // Deletes the open file and then ends it: the lock, held until the name is gone, keeps
    // another writer from opening the name in between. Nothing happens when none is open.
    void discard();

private:
    // Writes `bytes` whole, or returns the error without closing.
    std::optional<FileError> append(std::string_view bytes);
    // Deletes the name when it is still the open file's.
    void removeName();

    int descriptor_ = -1;
    std::filesystem::path path_;
    std::size_t rows_ = 0;
    std::size_t wholeBytes_ = 0;  // the length of the file up to the end of its last whole line
    bool decimalComma_ = false;
};

}  // namespace tessmoor
