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
// The file is written through an atomic save: it appears under its name only when it is closed
// whole, replacing an earlier file of that name in one step, so a file that is abandoned or fails
// leaves neither a half-written file nor a hole where an earlier file was.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/core/atomic_save.h"
#include "common/core/result.h"

namespace tessmoor {

// The header line of the given column names, without its line end.
std::string DataHeaderLine(std::span<const std::string_view> names);

// One value in list form (see above), with its trailing blank.
std::string DataValue(double value, bool decimalComma);

// The row of the given values, without its line end.
std::string DataRowLine(std::span<const double> values, bool decimalComma);

class TrajectoryDataFile {
public:
    TrajectoryDataFile() = default;
    TrajectoryDataFile(TrajectoryDataFile&&) noexcept = default;
    TrajectoryDataFile& operator=(TrajectoryDataFile&&) noexcept = default;
    TrajectoryDataFile(const TrajectoryDataFile&) = delete;
    TrajectoryDataFile& operator=(const TrajectoryDataFile&) = delete;
    ~TrajectoryDataFile();

    // Begins the file (a temporary file beside `target`) with its header line. A file already
    // open is abandoned first. On failure nothing is open.
    std::optional<FileError> open(const std::filesystem::path& target, std::span<const std::string_view> header,
                                  bool decimalComma);

    // The rows go only into an open file: a host that asks for a row while none is open writes
    // nothing.
    bool isOpen() const { return file_.has_value(); }
    void writeRow(std::span<const double> values);
    // A line of its own (a text, or an empty line between blocks of rows).
    void writeLine(std::string_view line);
    std::size_t rowsWritten() const { return rows_; }

    // Puts the file in place under its name. On failure (a write or the rename failed) the
    // target is as it was before the file was opened. Nothing happens when none is open.
    std::optional<FileError> close();
    // Drops the file: nothing appears under the target's name, and an earlier file stays.
    void abandon();

private:
    void flush();

    std::optional<AtomicSave> file_;
    std::optional<FileError> failure_;
    std::string pending_;  // written to the file in large pieces
    std::size_t rows_ = 0;
    bool decimalComma_ = false;
};

}  // namespace tessmoor
