/*
 * Lays out and reads back the programs' record files. RecordWriter converts each item to
 * Windows-1251 and appends it with CR LF to bytes_. The first refused item freezes the writer
 * until finish() reports it. readWholeFile checks what stands at a path, and its size, before it
 * opens anything. RecordReader decodes the bytes once into text_ and walks pos_: peekValue finds
 * the next value and where reading would resume without moving, and each read commits that
 * position only when the value is good, so a failed read leaves the reader in place.
 */
#include "common/core/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

#include "common/core/numbers.h"
#include "common/core/text_encoding.h"

namespace tessmoor {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The sign position: a negative number's minus takes it and any other value gets a blank, so 5
// gives " 5 " and -1 gives "-1 ".
std::string integerItem(std::int64_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

bool fitsInt16(std::int64_t v) { return v >= -32768 && v <= 32767; }

FileError unwritableText(std::string_view why) {
    return FileError{errors::invalidArgument, "A text item cannot be written: " + std::string(why)};
}

}  // namespace

void appendPrintZoneItem(std::string& line, std::string_view item) {
    if (!line.empty()) {
        // An item that ends with its own blank exactly at a zone boundary is already separated.
        const std::size_t least = line.back() == ' ' ? line.size() : line.size() + 1;
        // Rounds up to the next multiple of 14. After " 5 " (3 characters, ending in a blank)
        // least is 3 and the line is padded to 14, so the next item starts in column 15. After a
        // 14-character item ending in a non-blank, least is 15 and the padding goes to 28.
        line.resize((least + printZoneWidth - 1) / printZoneWidth * printZoneWidth, ' ');
    }
    line += item;
}

void replaceDoubleQuotes(std::string& text) { std::replace(text.begin(), text.end(), '"', '\''); }

// The quote is checked before the code page, so a text with both faults reports the quote. Both
// checks come before appendLine, which dereferences its conversion without testing it.
void RecordWriter::text(std::string_view utf8) {
    if (utf8.find('"') != std::string_view::npos) {
        refuse(unwritableText("it holds a double quote"));
        return;
    }
    if (!utf8ToWindows1251(utf8)) {
        refuse(unwritableText("it holds a character that the Windows-1251 code page lacks"));
        return;
    }
    appendLine("\"" + std::string(utf8) + "\"");
}

// Goes through integers, so a lone integer gets the same range check and the same sign-and-blank
// form.
void RecordWriter::integer(std::int64_t value) { integers({value}); }

void RecordWriter::integers(std::initializer_list<std::int64_t> values) {
    // Every value is checked before any is laid out, so a refused row adds nothing to the file.
    if (!std::all_of(values.begin(), values.end(), fitsInt16)) {
        refuse(classicError(errors::overflow));
        return;
    }
    std::string row;
    for (std::int64_t v : values) appendPrintZoneItem(row, integerItem(v));
    appendLine(row);
}

// Only the range differs from a 16-bit item; the value is written alone on its own line.
void RecordWriter::longInteger(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        refuse(classicError(errors::overflow));
        return;
    }
    appendLine(integerItem(value));
}

void RecordWriter::real(double value) {
    // NaN and infinities are refused with the overflow error, as out-of-range integers are.
    if (!std::isfinite(value)) {
        refuse(classicError(errors::overflow));
        return;
    }
    appendLine(writeReal(value));
}

void RecordWriter::single(float value) {
    if (!std::isfinite(value)) {
        refuse(classicError(errors::overflow));
        return;
    }
    // 7 digits as the platform prints a single; the few singles that 7 digits would round to
    // another single take 8 or 9, so that a saved set reads back to what was saved.
    std::string text;
    // When no digit count up to 9 reads back exactly, the 9-digit text from the last pass is
    // written.
    for (int digits = 7; digits <= 9; ++digits) {
        text = writeGeneral(value, digits, false);
        const auto back = readPointNumber(text);
        if (back && static_cast<float>(*back) == value) break;
    }
    appendLine(text);
}

void RecordWriter::line(std::string_view utf8) {
    if (!utf8ToWindows1251(utf8)) {
        refuse(unwritableText("it holds a character that the Windows-1251 code page lacks"));
        return;
    }
    appendLine(utf8);
}

Result<std::string> RecordWriter::finish() const {
    // A fault wins over the bytes: lines appended before it are never returned.
    if (error_) return *error_;
    return bytes_;
}

void RecordWriter::appendLine(std::string_view utf8) {
    // Once a fault is kept, every later item is dropped here.
    if (error_) return;
    bytes_ += *utf8ToWindows1251(utf8);
    bytes_ += "\r\n";
}

void RecordWriter::refuse(FileError error) {
    // Only the first fault is kept; later ones are ignored.
    if (!error_) error_ = std::move(error);
}

Result<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code form reports failures in ec instead of throwing. Because the type is known
    // before any open, a pipe is never opened and cannot block.
    const auto status = fs::status(path, ec);
    switch (status.type()) {
    case fs::file_type::not_found: return classicError(errors::fileNotFound);
    case fs::file_type::regular: break;
    case fs::file_type::directory: return notAFile("a folder");
    case fs::file_type::fifo: return notAFile("a pipe");
    case fs::file_type::block:
    case fs::file_type::character: return notAFile("a device");
    case fs::file_type::socket: return notAFile("a socket");
    default:
        // The remaining types include a failed status; permission denied there means a folder on
        // the way may not be searched.
        if (ec == std::errc::permission_denied) return folderNotSearchable();
        return classicError(errors::pathFileAccess);
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return classicError(errors::pathFileAccess);
    // Refused before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) return classicError(errors::outOfMemory);

    // Cleared so that an EACCES left by an earlier call is not taken for this open's cause.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return classicError(errno == EACCES ? errors::permissionDenied : errors::pathFileAccess);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken reads short and is reported as an access error.
    if (in.gcount() != static_cast<std::streamsize>(size)) return classicError(errors::pathFileAccess);
    return bytes;
}

// Decodes the whole file once; every read works on the decoded text, and pos_ counts its bytes.
RecordReader::RecordReader(std::string_view fileBytes) : text_(decodeTextFile(fileBytes)) {}

Result<RecordReader> RecordReader::open(const std::filesystem::path& path) {
    auto bytes = readWholeFile(path);
    if (!bytes) return bytes.error();
    return RecordReader(bytes.value());
}

bool RecordReader::atEnd() const {
    // An empty file, or a reader already at the end, is at end, since all_of holds on an empty
    // range.
    return std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
                       [](char c) { return isBlank(c) || isLineEnd(c); });
}

int RecordReader::lineOfNextValue() const {
    std::size_t pos = pos_;
    while (pos < text_.size() && (isBlank(text_[pos]) || isLineEnd(text_[pos]))) ++pos;
    int line = 1;
    for (std::size_t i = 0; i < pos; ++i) {
        if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) ++line;
    }
    return line;
}

// Const: computes the value and the position after it without moving, so the readers commit next
// only on success.
Result<RecordReader::RawValue> RecordReader::peekValue(ValueKind kind) const {
    std::size_t pos = pos_;
    while (pos < text_.size() && (isBlank(text_[pos]) || isLineEnd(text_[pos]))) ++pos;
    if (pos == text_.size()) return classicError(errors::inputPastEnd);

    RawValue value;
    if (text_[pos] == '"') {
        const std::size_t close = text_.find('"', pos + 1);
        // A quote left open is treated as running past the end of the file.
        if (close == std::string::npos) return classicError(errors::inputPastEnd);
        value.text = text_.substr(pos + 1, close - pos - 1);
        pos = close + 1;
    } else {
        // A text ends only at a comma or a line end, so its inner blanks stay; a number also ends
        // at a blank or tab.
        const char* ends = kind == ValueKind::number ? ",\r\n \t" : ",\r\n";
        // find_first_of gives npos for the last value in the file; min turns that into the text's
        // end.
        const std::size_t end = std::min(text_.find_first_of(ends, pos), text_.size());
        value.text = text_.substr(pos, end - pos);
        while (!value.text.empty() && isBlank(value.text.back())) value.text.pop_back();
        pos = end;
    }

    while (pos < text_.size() && isBlank(text_[pos])) ++pos;
    // Exactly one separator is passed over; a second comma right after it yields an empty value on
    // the next read.
    if (pos < text_.size() && text_[pos] == ',') {
        ++pos;
    } else if (pos < text_.size() && text_[pos] == '\r') {
        pos += (pos + 1 < text_.size() && text_[pos + 1] == '\n') ? 2 : 1;
    } else if (pos < text_.size() && text_[pos] == '\n') {
        ++pos;
    }
    value.next = pos;
    return value;
}

Result<std::string> RecordReader::readText() {
    auto value = peekValue(ValueKind::text);
    if (!value) return value.error();
    pos_ = value.value().next;
    return std::move(value.value().text);
}

Result<double> RecordReader::readNumber() {
    auto value = peekValue(ValueKind::number);
    if (!value) return value.error();
    const auto parsed = parsePointNumber(value.value().text);
    // A value out of range is Overflow and any other unreadable text is Type mismatch; either way
    // pos_ has not moved.
    if (const auto* fault = std::get_if<NumberTextError>(&parsed)) {
        return classicError(*fault == NumberTextError::outOfRange ? errors::overflow : errors::typeMismatch);
    }
    pos_ = value.value().next;
    return std::get<double>(parsed);
}

Result<std::int64_t> RecordReader::readInteger(std::int64_t lowest, std::int64_t highest) {
    // readNumber has already moved past the value, so the start is kept to rewind when the range
    // check fails.
    const std::size_t start = pos_;
    const auto number = readNumber();
    if (!number) return number.error();
    // Halves go to even, so 2.5 reads as 2 and 3.5 as 4; no rounded value at all is reported as
    // overflow.
    const auto rounded = roundHalfEven(number.value());
    if (!rounded || *rounded < lowest || *rounded > highest) {
        pos_ = start;
        return classicError(errors::overflow);
    }
    return *rounded;
}

Result<std::int16_t> RecordReader::readInt16() {
    const auto v = readInteger(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!v) return v.error();
    // The cast keeps the value unchanged, since readInteger has checked the 16-bit range.
    return static_cast<std::int16_t>(v.value());
}

Result<std::int32_t> RecordReader::readInt32() {
    const auto v = readInteger(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!v) return v.error();
    return static_cast<std::int32_t>(v.value());
}

Result<double> RecordReader::readReal() { return readNumber(); }

Result<float> RecordReader::readSingle() {
    const std::size_t start = pos_;
    const auto v = readNumber();
    if (!v) return v.error();
    // A value larger than any float is refused and rewound, as readInteger does.
    if (std::fabs(v.value()) > std::numeric_limits<float>::max()) {
        pos_ = start;
        return classicError(errors::overflow);
    }
    return static_cast<float>(v.value());
}

}  // namespace tessmoor
