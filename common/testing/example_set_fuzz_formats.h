#pragma once
// The set formats the example-set fuzz target reads. Each program family registers its formats
// from a source in its own fuzz folder, which the target compiles in: the target's entry reads
// every input as a set of each registered format, with one oracle for all of them.

#include <string>
#include <vector>

#include "common/core/example_set.h"
#include "common/core/tests/example_set_round_trip.h"

namespace tessmoor::testing {

struct FuzzedSetFormat {
    const ExampleSetFormat* format = nullptr;
    std::string record;  // one whole record, put after the bytes to see that they were read to the end
};

inline std::vector<FuzzedSetFormat>& fuzzedSetFormats() {
    static std::vector<FuzzedSetFormat> formats;
    return formats;
}

// Registers `format` at start-up; `example` (plain ASCII texts) gives the whole record, which
// must encode.
struct FuzzedSetFormatRegistration {
    FuzzedSetFormatRegistration(const ExampleSetFormat& format, const Example& example) {
        fuzzedSetFormats().push_back({&format, wholeRecordOf(example, format)});
    }
};

}  // namespace tessmoor::testing
