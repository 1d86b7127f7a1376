// The example-set reader under libFuzzer: any bytes, read as a set of every program's format
// (quessel's and lindaro's registered here, the other programs' from their own fuzz folders);
// a set the reader accepts must be saved and read back the same, and what it leaves of the bytes
// unread it must say, or the run stops there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/testing/example_set_fuzz_formats.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"

namespace {

const tessmoor::testing::FuzzedSetFormatRegistration quesselSets{threebody::quessel::ExampleFormat(),
                                                                 {" x", "", threebody::quessel::ExampleRecord{}}};
const tessmoor::testing::FuzzedSetFormatRegistration lindaroSets{threebody::lindaro::ExampleFormat(),
                                                                 {" x", "", threebody::lindaro::ExampleRecord{}}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const tessmoor::testing::FuzzedSetFormat& program : tessmoor::testing::fuzzedSetFormats()) {
        if (program.record.empty()) {
            std::fprintf(stderr, "%s: the whole record of the oracle does not encode\n", program.format->magic.c_str());
            std::abort();
        }
    }
    std::fprintf(stderr, "reading every input as %zu set formats\n", tessmoor::testing::fuzzedSetFormats().size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const tessmoor::testing::FuzzedSetFormat& program : tessmoor::testing::fuzzedSetFormats()) {
        auto broken = tessmoor::testing::brokenRoundTrip(bytes, *program.format);
        if (!broken) broken = tessmoor::testing::unreadWithoutAWord(bytes, *program.format, program.record);
        if (broken) {
            std::fprintf(stderr, "%s: %s\n", program.format->magic.c_str(), broken->c_str());
            std::abort();
        }
    }
    return 0;
}
