#include "common/core/example_set.h"

#include <utility>

#include "common/core/atomic_save.h"
#include "common/core/text_encoding.h"

namespace tessmoor {

namespace {

FileError subscriptOutOfRange() { return FileError{9, "Subscript out of range"}; }
FileError outOfStringSpace() { return FileError{14, "Out of string space"}; }

ExampleSetLoadError unreadable(FileError error) {
    return ExampleSetLoadError{ExampleSetLoadError::Kind::unreadable, std::move(error)};
}

// In memory a line break is "\n"; a file may hold CR LF (as the sets are written), LF or CR.
std::string withLfBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Every line of a set file ends with CR LF, the lines inside a comment included.
std::string withCrLfBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A text held unquoted in a file may hold a double quote, which no text item can be written
// with: it is stored as every text the user types is, with an apostrophe in its place.
Result<std::string> readExampleText(RecordReader& reader) {
    auto text = reader.readText();
    if (!text) return text.error();
    std::string stored = withLfBreaks(text.value());
    if (characterCount(stored) > maxExampleTextLength) return outOfStringSpace();
    replaceDoubleQuotes(stored);
    return stored;
}

// A text the reader would refuse is never written. A fault the writer met before stays the
// one reported.
std::optional<FileError> writeExampleText(RecordWriter& writer, std::string_view text) {
    if (!writer.error() && characterCount(text) > maxExampleTextLength) return outOfStringSpace();
    writer.text(withCrLfBreaks(text));
    return std::nullopt;
}

Result<Example> readExample(RecordReader& reader, const ExampleRecordCodec& codec) {
    std::int16_t countItem = 0;
    if (codec.recordsBeginWithCount()) {
        const auto count = reader.readInt16();
        if (!count) return count.error();
        countItem = count.value();
    }
    Example example;
    auto name = readExampleText(reader);
    if (!name) return name.error();
    example.name = std::move(name).value();
    auto comment = readExampleText(reader);
    if (!comment) return comment.error();
    example.comment = std::move(comment).value();
    auto values = codec.readValues(reader, countItem);
    if (!values) return values.error();
    example.values = std::move(values).value();
    return example;
}

}  // namespace

ExampleSetLoad parseExampleSet(std::string_view fileBytes, const ExampleSetFormat& format) {
    RecordReader reader(fileBytes);

    // A file without a readable first value has no magic at all: it is refused as another
    // program's file would be, not as a damaged set.
    const auto magic = reader.readText();
    if (!magic || magic.value() != format.magic) {
        return ExampleSetLoadError{ExampleSetLoadError::Kind::wrongMagic, FileError{}};
    }

    ExampleSet set;
    auto setName = readExampleText(reader);
    if (!setName) return unreadable(setName.error());
    set.SetName = std::move(setName).value();

    const auto lastIndex = reader.readInt16();
    if (!lastIndex) return unreadable(lastIndex.error());
    if (lastIndex.value() < -1) return unreadable(subscriptOutOfRange());

    // Records are read one by one, never reserved ahead from the last index, so a damaged
    // index costs no more memory than the file's own contents.
    for (int i = 0; i <= lastIndex.value(); ++i) {
        auto example = readExample(reader, *format.codec);
        if (!example) return unreadable(example.error());
        set.examples.push_back(std::move(example).value());
    }
    // Whole records after the last one the index counts are the user's examples all the same
    // (a file edited by hand, an index left behind): they are read too, so that the next save
    // keeps them, and counted for the caller to tell. What follows that is no whole record (a
    // record cut short or damaged), or more records than a set holds, is left unread from the
    // start of that record on, and its line is kept for the caller to tell as well.
    const std::size_t listed = set.examples.size();
    while (set.examples.size() < maxExamples && !reader.atEnd()) {
        const std::size_t recordStart = reader.position();
        auto example = readExample(reader, *format.codec);
        if (!example) {
            reader.seek(recordStart);
            break;
        }
        set.examples.push_back(std::move(example).value());
    }
    set.UnindexedOnLoad = static_cast<int>(set.examples.size() - listed);
    if (!reader.atEnd()) set.UnreadFromLine = reader.lineOfNextValue();
    return set;
}

ExampleSetLoad loadExampleSet(const std::filesystem::path& path, const ExampleSetFormat& format) {
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        const auto kind = bytes.error().number == errors::fileNotFound ? ExampleSetLoadError::Kind::fileMissing
                                                                       : ExampleSetLoadError::Kind::unreadable;
        return ExampleSetLoadError{kind, bytes.error()};
    }
    auto load = parseExampleSet(bytes.value(), format);
    if (auto* set = std::get_if<ExampleSet>(&load)) set->SetFileName = path.string();
    return load;
}

Result<std::string> encodeExampleSet(const ExampleSet& set, const ExampleSetFormat& format) {
    const ExampleRecordCodec& codec = *format.codec;
    RecordWriter writer;
    writer.text(format.magic);
    if (auto fault = writeExampleText(writer, set.SetName)) return *fault;
    writer.integer(set.LastIndex());
    for (const Example& example : set.examples) {
        if (codec.recordsBeginWithCount()) writer.integer(codec.countOf(example.values));
        if (auto fault = writeExampleText(writer, example.name)) return *fault;
        if (auto fault = writeExampleText(writer, example.comment)) return *fault;
        if (auto fault = codec.writeValues(writer, example.values)) return *fault;
    }
    auto bytes = writer.finish();
    // The reader takes a file for UTF-8 where its bytes look like Cyrillic UTF-8. A set whose
    // Windows-1251 bytes happen to (an upper-case Р or С before a symbol of 0x80-0xBF, and no
    // other letter beyond ASCII) is written as UTF-8 with a byte-order mark instead, which
    // reads back as the same text; every other set is written in Windows-1251.
    if (bytes && !readsBackAsWindows1251(bytes.value())) return "\xEF\xBB\xBF" + windows1251ToUtf8(bytes.value());
    return bytes;
}

std::optional<FileError> saveExampleSet(const std::filesystem::path& path, const ExampleSet& set,
                                        const ExampleSetFormat& format) {
    const auto bytes = encodeExampleSet(set, format);
    if (!bytes) return bytes.error();
    return saveAtomically(path, bytes.value());
}

}  // namespace tessmoor
