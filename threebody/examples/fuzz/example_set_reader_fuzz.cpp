// The example-set reader under libFuzzer: any bytes, read as a set of quessel and of lindaro;
// a set the reader accepts must be saved and read back the same, and what it leaves of the bytes
// unread it must say, or the run stops there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/core/tests/example_set_round_trip.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"

namespace {

struct Program {
    const tessmoor::ExampleSetFormat& format;
    std::string record;  // one whole record, put after the bytes to see that they were read to the end
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Program programs[] = {
        {threebody::quessel::ExampleFormat(),
         tessmoor::testing::wholeRecordOf({" x", "", threebody::quessel::ExampleRecord{}},
                                          threebody::quessel::ExampleFormat())},
        {threebody::lindaro::ExampleFormat(),
         tessmoor::testing::wholeRecordOf({" x", "", threebody::lindaro::ExampleRecord{}},
                                          threebody::lindaro::ExampleFormat())},
    };
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const Program& program : programs) {
        auto broken = tessmoor::testing::brokenRoundTrip(bytes, program.format);
        if (!broken) broken = tessmoor::testing::unreadWithoutAWord(bytes, program.format, program.record);
        if (broken) {
            std::fprintf(stderr, "%s: %s\n", program.format.magic.c_str(), broken->c_str());
            std::abort();
        }
    }
    return 0;
}
