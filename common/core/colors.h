#pragma once
// Colours of the programs. The programs give colours either as (R, G, B) triples or as
// &HBBGGRR numbers, where the lowest byte is red: &HFF0000 is blue, &H0000FF is red.

#include <cstdint>

namespace tessmoor {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// &HBBGGRR -> Color.
constexpr Color fromBgr(std::uint32_t bbggrr) {
    return Color{static_cast<std::uint8_t>(bbggrr & 0xFF), static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
                 static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF)};
}

// 0x00RRGGBB, the layout of a 32-bit image pixel.
constexpr std::uint32_t toRgb32(Color c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

namespace colors {
inline constexpr Color black = rgb(0, 0, 0);
inline constexpr Color white = rgb(255, 255, 255);
inline constexpr Color red = rgb(255, 0, 0);
inline constexpr Color blue = rgb(0, 0, 255);
}  // namespace colors

}  // namespace tessmoor
