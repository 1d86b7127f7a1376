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

}  // namespace tessmoor::testing
