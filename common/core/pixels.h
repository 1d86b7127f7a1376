#pragma once
// Whole pixel positions and sizes of a picture, as drawing code computes them and a model keeps
// them where a window's geometry is part of its record; and sizes and places in twips.

#include <cstdint>

namespace tessmoor {

struct PixelPoint {
    std::int32_t X = 0, Y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    std::int32_t Width = 0, Height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct TwipsRect {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct TwipsSize {
    std::int32_t Width = 0, Height = 0;
    friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

}  // namespace tessmoor
