// The example-set reader under libFuzzer: any bytes, read as a set of quessel and of lindaro;
// a set the reader accepts must be saved and read back the same, or the run stops there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/core/tests/example_set_round_trip.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/quessel/model/quessel_example.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const tessmoor::ExampleSetFormat* format :
         {&threebody::quessel::ExampleFormat(), &threebody::lindaro::ExampleFormat()}) {
        if (const auto broken = tessmoor::testing::brokenRoundTrip(bytes, *format)) {
            std::fprintf(stderr, "%s: %s\n", format->magic.c_str(), broken->c_str());
            std::abort();
        }
    }
    return 0;
}
