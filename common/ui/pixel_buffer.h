#pragma once
// A 32-bit image in memory that the integer rasterizers draw into without a painter.

#include <cstddef>
#include <cstdint>

namespace tessmoor {

// `stride` pixels from one row to the next.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// set: the pixel becomes the colour, opaque; exclusiveOr: the pixel is XORed with the colour.
enum class PixelOp { set, exclusiveOr };

}  // namespace tessmoor
