#pragma once
// The promise every set file the reader accepts must keep, for the tests and the fuzz target:
// the set is written without a fault, the written bytes read back to the same texts, and
// writing that again gives the same bytes (so every value is the one written, to the 15 digits
// a file holds).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/core/example_set.h"

namespace tessmoor::testing {

// None when the bytes are refused or the promise holds; else what broke it.
inline std::optional<std::string> brokenRoundTrip(std::string_view fileBytes, const ExampleSetFormat& format) {
    const ExampleSetLoad first = parseExampleSet(fileBytes, format);
    const auto* read = std::get_if<ExampleSet>(&first);
    if (!read) return std::nullopt;
    const auto written = encodeExampleSet(*read, format);
    if (!written) return "accepted, but the save refuses it: " + written.error().withNumber();
    const ExampleSetLoad second = parseExampleSet(written.value(), format);
    const auto* reread = std::get_if<ExampleSet>(&second);
    if (!reread) return "the saved file is refused: " + std::get<ExampleSetLoadError>(second).error.withNumber();
    if (reread->SetName != read->SetName) return "the set's name changed";
    if (reread->UnindexedOnLoad != 0) return "the saved index line counts too few examples";
    if (reread->UnreadFromLine != 0) return "the saved file is not read whole";
    if (reread->examples.size() != read->examples.size()) return "the number of examples changed";
    for (std::size_t i = 0; i < read->examples.size(); ++i) {
        if (reread->examples[i].name != read->examples[i].name) return "a name changed: " + read->examples[i].name;
        if (reread->examples[i].comment != read->examples[i].comment) return "a comment changed";
    }
    const auto rewritten = encodeExampleSet(*reread, format);
    if (!rewritten) return "the reread set cannot be saved: " + rewritten.error().withNumber();
    if (rewritten.value() != written.value()) return "the values changed between two saves";
    return std::nullopt;
}

// One record as the program writes it, without the set's first three lines.
inline std::string wholeRecordOf(const Example& example, const ExampleSetFormat& format) {
    ExampleSet set;
    set.examples.push_back(example);
    const auto bytes = encodeExampleSet(set, format);
    if (!bytes) return {};
    std::size_t start = 0;
    for (int line = 0; line < 3; ++line) start = bytes.value().find("\r\n", start) + 2;
    return bytes.value().substr(start);
}

// The first record of the set file `fileBytes` named " x" with an empty comment, as the program
// writes it; empty when the file holds no record.
inline std::string plainRecordFrom(std::string_view fileBytes, const ExampleSetFormat& format) {
    const ExampleSetLoad load = parseExampleSet(fileBytes, format);
    const auto* set = std::get_if<ExampleSet>(&load);
    if (!set || set->examples.empty()) return {};
    return wholeRecordOf(Example{" x", "", set->examples.front().values}, format);
}

// The promise that nothing of a file is left unread without a word: none when the bytes are
// refused, or when the set says from which line it left the file unread; otherwise the reader
// went to the file's end, so `wholeRecord` (wholeRecordOf an example with plain ASCII texts) put
// after it must be read as one more example. Else what broke it.
inline std::optional<std::string> unreadWithoutAWord(std::string_view fileBytes, const ExampleSetFormat& format,
                                                     std::string_view wholeRecord) {
    const ExampleSetLoad load = parseExampleSet(fileBytes, format);
    const auto* read = std::get_if<ExampleSet>(&load);
    if (!read || read->UnreadFromLine > 0 || read->examples.size() >= maxExamples) return std::nullopt;
    const ExampleSetLoad longer = parseExampleSet(std::string(fileBytes) + "\r\n" + std::string(wholeRecord), format);
    const auto* more = std::get_if<ExampleSet>(&longer);
    if (!more) return "a whole record put after the file's end makes it refused";
    if (more->examples.size() != read->examples.size() + 1) {
        return "read as whole, but a record put after the file's end is not read: something was left unread";
    }
    return std::nullopt;
}

}  // namespace tessmoor::testing
