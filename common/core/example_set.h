#pragma once
// The example-set file of the programs that keep prepared examples:
//   "<magic>"            the program's own magic line
//   "<set name>"
//    <last index>        number of examples minus one; -1 for a set without examples
//   then one record per example: an optional count item, the name, the comment and the
//   program's values.
// The frame is common; each program supplies the codec of its values. Reading parses into a
// new set, so a refused or broken file changes nothing; writing goes through an atomic save,
// so a failed write leaves the old file whole. Whatever set a load gives, a save of it writes
// a file that reads back to the same set.

#include <any>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/core/record_file.h"
#include "common/core/result.h"

namespace tessmoor {

// One example: the name shown in the list (names stored by the manager begin with one
// blank), its comment (line breaks kept as "\n") and the program's own values.
struct Example {
    std::string name;
    std::string comment;
    std::any values;
};

// A set held in memory. The last index is always the number of examples minus one.
struct ExampleSet {
    // Where the set was read from and will be written to: a bare file name for the
    // program's own three sets, a full path for a file chosen in a file dialog.
    std::string SetFileName;
    std::string SetName;
    std::vector<Example> examples;
    // The set differs from its file: set by every edit, cleared by a load and a save.
    bool SetModified = false;
    // Examples the file held after the last one its index line counts, read all the same; set
    // by a load, for the caller to tell the user.
    int UnindexedOnLoad = 0;
    // The line, counted from 1, from which a load left the file unread (no whole example stands
    // there, or the set already holds maxExamples); 0 when the whole file was read. Set by a
    // load, for the caller to tell the user: a save over the file drops what was not read.
    int UnreadFromLine = 0;

    int LastIndex() const { return static_cast<int>(examples.size()) - 1; }
};

// The program's part of a record, around the name and comment that the frame reads and
// writes itself.
class ExampleRecordCodec {
public:
    virtual ~ExampleRecordCodec() = default;

    // True when each record opens with a count item ahead of its name (the number of
    // planets, maneuvers or launches the record holds).
    virtual bool recordsBeginWithCount() const { return false; }
    // The count item written ahead of the name, for codecs whose records begin with one.
    virtual std::int64_t countOf(const std::any& values) const = 0;

    // Reads the values that follow the comment; `countItem` is the record's count item, 0
    // when the records have none. A value that does not fit the record is an error.
    virtual Result<std::any> readValues(RecordReader& reader, std::int16_t countItem) const = 0;
    // Writes the values that follow the comment; an error when `values` are not this
    // program's record.
    virtual std::optional<FileError> writeValues(RecordWriter& writer, const std::any& values) const = 0;
};

// A codec over the program's own record type, so that the program reads and writes typed
// values and never handles std::any.
template <class Values>
class TypedExampleCodec : public ExampleRecordCodec {
public:
    std::int64_t countOf(const std::any& values) const final {
        const Values* typed = std::any_cast<Values>(&values);
        return typed ? count(*typed) : 0;
    }

    Result<std::any> readValues(RecordReader& reader, std::int16_t countItem) const final {
        auto typed = read(reader, countItem);
        if (!typed) return typed.error();
        return std::any(std::move(typed).value());
    }

    std::optional<FileError> writeValues(RecordWriter& writer, const std::any& values) const final {
        const Values* typed = std::any_cast<Values>(&values);
        if (!typed) return classicError(errors::typeMismatch);
        write(writer, *typed);
        return std::nullopt;
    }

protected:
    virtual std::int64_t count(const Values&) const { return 0; }
    virtual Result<Values> read(RecordReader& reader, std::int16_t countItem) const = 0;
    virtual void write(RecordWriter& writer, const Values& values) const = 0;
};

// The values of `example` as the program's record type; null when they are something else.
template <class Values>
const Values* exampleValues(const Example& example) {
    return std::any_cast<Values>(&example.values);
}

// What distinguishes one program's sets: the magic of the first line and the codec of its
// records.
struct ExampleSetFormat {
    std::string magic;
    const ExampleRecordCodec* codec = nullptr;
};

// Why a set was not read. `error` holds the read fault for `unreadable` and the system's
// word for `fileMissing`.
struct ExampleSetLoadError {
    enum class Kind { fileMissing, wrongMagic, unreadable };
    Kind kind;
    FileError error;
};

using ExampleSetLoad = std::variant<ExampleSet, ExampleSetLoadError>;

// The longest name, comment or set name a set may hold, in characters, a line break counting
// as one (in a Windows-1251 file, one byte a letter). The reader refuses a longer text in a
// file and the writer one in memory, both as "Out of string space", so that a set is never
// saved that cannot be read again, and a damaged file cannot fill the list with megabytes of
// text; the manager's comment editor takes no more.
inline constexpr std::size_t maxExampleTextLength = 65535;

// The most examples a set can hold: its last index is a 16-bit integer.
inline constexpr std::size_t maxExamples = 32768;

// Reads a set from the bytes of a file. The set's SetFileName is left empty and SetModified
// clear. The magic is compared exactly, letter case included; any later fault (text where a
// number is due, a number out of range, the end of the file before the last record, a last
// index below -1, a text longer than maxExampleTextLength) refuses the whole file. Whole
// records after the last indexed one are read as well and counted in UnindexedOnLoad, up to
// maxExamples in all; where what follows is no whole record, or is more than that, the file is
// left unread from there on and UnreadFromLine says from which line. A double quote in a text
// becomes an apostrophe.
ExampleSetLoad parseExampleSet(std::string_view fileBytes, const ExampleSetFormat& format);

// Reads the set file at `path`; SetFileName becomes `path`. A file that is not there is
// `fileMissing`; one that cannot be read is `unreadable`.
ExampleSetLoad loadExampleSet(const std::filesystem::path& path, const ExampleSetFormat& format);

// The bytes of the file for `set`: the last index written is the number of examples minus
// one, comments' line breaks become CR LF. An item that cannot be written is an error, a text
// longer than maxExampleTextLength "Out of string space" (14). The
// file is Windows-1251, except for a set whose Windows-1251 bytes would read back as other
// letters (see decodeTextFile): that one is written as UTF-8 with a byte-order mark.
Result<std::string> encodeExampleSet(const ExampleSet& set, const ExampleSetFormat& format);

// Writes `set` to `path` through an atomic save: on any failure the file at `path` is as it
// was. Leaves `set` itself alone; the caller clears SetModified and records the path.
std::optional<FileError> saveExampleSet(const std::filesystem::path& path, const ExampleSet& set,
                                        const ExampleSetFormat& format);

}  // namespace tessmoor
