#pragma once
// Sequential text files of the programs (example sets, data files), written item by item:
// - a text item stands in double quotes alone on its line; it never holds a double quote;
// - an integer item is a sign position (blank or "-"), the digits and one blank; several
//   integers share a line in print zones of 14 columns (columns 1, 15, 29, 43, ...);
// - a real stands alone on its line in the locale-free general form (" .5", "-.25", " 90");
// - lines end with CR LF; texts are stored in Windows-1251.
// The reader takes the values one after another whatever their grouping into lines, and
// reports a malformed file as an error value.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/result.h"

namespace tessmoor {

inline constexpr std::size_t printZoneWidth = 14;

// Adds `item` to a line laid out in print zones: the first item starts in column 1, each
// further one at the first zone boundary that leaves at least one blank after the line so far,
// the gap filled with blanks. A number item carries its own trailing blank, so one that fills
// its zone ("-7.619675E-05 ") leaves the next item in its own column; an item without a
// trailing blank that ends exactly at a boundary moves the next one a whole zone on.
void appendPrintZoneItem(std::string& line, std::string_view item);

// Replaces every double quote by an apostrophe, in place; the length stays the same.
// Every text the user types for a file passes through it before it is stored.
void replaceDoubleQuotes(std::string& text);

// Lays out the bytes of a record file. An item that cannot be written (a text holding a
// double quote or a character that Windows-1251 lacks, an integer beyond its width, a NaN
// or infinite real) is refused: the writer keeps the first such fault, ignores every later
// item, and finish() reports it, so a faulty set is never saved.
class RecordWriter {
public:
    // A text item: the text in double quotes on its own line; line breaks inside it are
    // written as they stand.
    void text(std::string_view utf8);
    // A 16-bit integer alone on its line (" 5 ", "-1 ").
    void integer(std::int64_t value);
    // 16-bit integers on one line in print zones (" 0            -1            -1 ").
    void integers(std::initializer_list<std::int64_t> values);
    // A 32-bit integer alone on its line.
    void longInteger(std::int64_t value);
    // A double-precision real alone on its line, 15 significant digits.
    void real(double value);
    // A single-precision real alone on its line, 7 significant digits, or 8 or 9 where 7 would
    // read back as another single.
    void single(float value);
    // A line laid out by the caller (a data-file row, a message line), ended with CR LF.
    void line(std::string_view utf8);

    const std::optional<FileError>& error() const { return error_; }
    // The file's bytes, or the first fault met.
    Result<std::string> finish() const;

private:
    void appendLine(std::string_view utf8);
    void refuse(FileError error);

    std::string bytes_;
    std::optional<FileError> error_;
};

// The whole content of a file. Missing: "File not found" (53); a folder, pipe, device or
// socket at the name: "Path/File access error" (75) saying which (notAFile), never opened, so
// a pipe cannot hold the program up; a folder on the way that may not be searched: "Permission
// denied" (70, folderNotSearchable); a file that cannot be opened or read: 75 or 70; larger
// than `maxBytes`: "Out of memory" (7).
Result<std::string> readWholeFile(const std::filesystem::path& path,
                                  std::size_t maxBytes = 64u << 20);

// Reads the values of a record file one after another:
// - blanks, tabs and line ends before a value are skipped;
// - a value that begins with a double quote runs to the next double quote, line breaks
//   included, and the quotes are not part of it;
// - any other value ends at a comma or a line end (CR LF, LF or CR), a number also at a
//   blank; blanks after a value and one comma or line end after it are passed over;
// - numbers are read with a point whatever the locale; an integer written as a real is
//   rounded to the nearest, halves to even.
// Failures are error values and leave the reader where it was: no value left or a quote
// left open, "Input past end of file" (62); text where a number is due, "Type mismatch"
// (13); a number beyond the field's range, "Overflow" (6).
// The file may be Windows-1251 or UTF-8 (see decodeTextFile); texts come back as UTF-8.
class RecordReader {
public:
    explicit RecordReader(std::string_view fileBytes);
    static Result<RecordReader> open(const std::filesystem::path& path);

    Result<std::string> readText();
    Result<std::int16_t> readInt16();
    Result<std::int32_t> readInt32();
    Result<double> readReal();
    Result<float> readSingle();

    // True when nothing but blanks and line ends is left.
    bool atEnd() const;

    // Where the reader stands, to come back to with seek(): the start of a record that may
    // turn out not to be whole.
    std::size_t position() const { return pos_; }
    void seek(std::size_t position) { pos_ = std::min(position, text_.size()); }
    // The line, counted from 1, on which the next value begins, while one is left (not atEnd()).
    // A line ends with CR LF, LF or CR.
    int lineOfNextValue() const;

private:
    enum class ValueKind { text, number };
    struct RawValue {
        std::string text;
        std::size_t next = 0;
    };

    Result<RawValue> peekValue(ValueKind kind) const;
    Result<double> readNumber();
    Result<std::int64_t> readInteger(std::int64_t lowest, std::int64_t highest);

    std::string text_;
    std::size_t pos_ = 0;
};

}  // namespace tessmoor
