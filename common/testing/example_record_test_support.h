#pragma once
// The golden round trip of a program's example record: the record in a set of one example
// writes the bytes its file layout works out, and those bytes read back to the same record; the
// record read back from a set file; and a table of edits of a golden file that the reader refuses.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "common/core/example_set.h"

namespace tessmoor::testing {

// The set "Тест" holding one example " Пример", without a comment, of `record`.
template <class Record>
ExampleSet OneExampleSet(const Record& record) {
    ExampleSet set;
    set.SetName = "Тест";
    set.examples.push_back({" Пример", "", record});
    return set;
}

// `record` in the set of one example writes `bytes`, byte for byte, and `bytes` read back hold
// that one example with `record`.
template <class Record>
void ExpectRecordWritesAndReadsBack(const Record& record, const std::string& bytes, const ExampleSetFormat& format) {
    const auto written = encodeExampleSet(OneExampleSet(record), format);
    ASSERT_TRUE(written.ok()) << written.error().withNumber();
    EXPECT_EQ(written.value(), bytes);

    const ExampleSetLoad load = parseExampleSet(bytes, format);
    ASSERT_TRUE(std::holds_alternative<ExampleSet>(load));
    const auto& set = std::get<ExampleSet>(load);
    ASSERT_EQ(set.examples.size(), 1u);
    const auto* read = exampleValues<Record>(set.examples[0]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, record);
}

// `bytes` with its first `from` replaced by `to`, read as a set file: the error the reader refused
// it with; none, and a test failure, when `from` is not there or the file was read.
inline std::optional<ExampleSetLoadError> RefusalOfEdited(std::string bytes, const std::string& from,
                                                          const std::string& to, const ExampleSetFormat& format) {
    const auto at = bytes.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" in the file";
        return std::nullopt;
    }
    bytes.replace(at, from.size(), to);
    const ExampleSetLoad load = parseExampleSet(bytes, format);
    const auto* error = std::get_if<ExampleSetLoadError>(&load);
    if (!error) {
        ADD_FAILURE() << "the file was read";
        return std::nullopt;
    }
    return *error;
}

// The record of the first example of the set file `bytes`, of type Record; a default record, and
// a test failure, when the file is refused, holds no example or holds another type.
template <class Record>
Record FirstRecordOf(const std::string& bytes, const ExampleSetFormat& format) {
    const ExampleSetLoad load = parseExampleSet(bytes, format);
    const auto* set = std::get_if<ExampleSet>(&load);
    if (!set || set->examples.empty()) {
        ADD_FAILURE() << "the file holds no example";
        return {};
    }
    const auto* record = exampleValues<Record>(set->examples[0]);
    if (!record) {
        ADD_FAILURE() << "the example holds another program's record";
        return {};
    }
    return *record;
}

// An edit of a golden set file, and how the reader refuses the edited file.
struct RefusedEdit {
    const char* name;
    std::string from, to;  // the file with its first `from` replaced by `to`
    ExampleSetLoadError::Kind kind;
    int number;  // the error's number, for an unreadable file
};

// Each edit of `bytes` is refused as its row says.
inline void ExpectEditsRefused(const std::string& bytes, std::span<const RefusedEdit> edits,
                               const ExampleSetFormat& format) {
    for (const RefusedEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const auto error = RefusalOfEdited(bytes, edit.from, edit.to, format);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, edit.kind);
        if (edit.kind == ExampleSetLoadError::Kind::unreadable) {
            EXPECT_EQ(error->error.number, edit.number);
        }
    }
}

}  // namespace tessmoor::testing
