#include "common/ui/raster_line.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace tessmoor {

namespace {

using Int = std::int64_t;

struct Segment {
    double x1, y1, x2, y2;
};

// Cuts the segment to [low, high] on the axis `along` (x when true), moving the ends that lie
// outside onto the bounds; false when nothing of it is inside. The other axis follows the line.
bool cutAxis(Segment& s, bool alongX, double low, double high) {
    double& a1 = alongX ? s.x1 : s.y1;
    double& b1 = alongX ? s.y1 : s.x1;
    double& a2 = alongX ? s.x2 : s.y2;
    double& b2 = alongX ? s.y2 : s.x2;
    const auto moveTo = [](double& a, double& b, double otherA, double otherB, double bound) {
        b += (otherB - b) / (otherA - a) * (bound - a);
        a = bound;
    };
    if (a1 < low) {
        if (a2 <= low) return false;
        moveTo(a1, b1, a2, b2, low);
    } else if (a1 > high) {
        if (a2 >= high) return false;
        moveTo(a1, b1, a2, b2, high);
    }
    if (a2 < low) {
        moveTo(a2, b2, a1, b1, low);
    } else if (a2 > high) {
        moveTo(a2, b2, a1, b1, high);
    }
    return true;
}

// A coordinate in 1/64 pixel, truncated; the cut keeps it within a pixel of the image.
Int toSixtyFourths(double v) { return static_cast<Int>(v * 64); }

// One pixel a step along the major axis from the smaller of m1 and m2 (1/64 pixel) up to, not
// including, the pixel of the larger, the minor axis (n1 to n2) moving by the slope in 16.16
// fixed point. `put(major, minor)` gets every pixel; the rounding is Qt's: a rising minor
// coordinate is taken at the middle of the step, a falling one at its start.
template <class Put>
void walk(Int m1, Int n1, Int m2, Int n2, Put put) {
    if (m1 > m2) {
        std::swap(m1, m2);
        std::swap(n1, n2);
    }
    Int major = (m1 + 32) >> 6;
    const Int end = (m2 + 32) >> 6;
    if (major == end) return;
    const Int step = (n2 - n1) * 65536 / (m2 - m1);
    const Int round = step > 0 ? 32 : 0;
    Int minor = n1 * 1024 + (((major * 64) + round - m1) * step >> 6);
    for (; major < end; ++major, minor += step) put(major, minor >> 16);
}

template <PixelOp op>
void drawLine(const PixelBuffer& image, QPoint a, QPoint b, std::uint32_t colour) {
    const auto put = [&](Int x, Int y) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        std::uint32_t& pixel = image.pixels[y * image.stride + x];
        if constexpr (op == PixelOp::set) {
            pixel = 0xFF000000u | colour;
        } else {
            pixel ^= colour;
        }
    };
    if (a == b) {
        put(a.x(), a.y());
        return;
    }
    Segment s{double(a.x()), double(a.y()), double(b.x()), double(b.y())};
    if (!cutAxis(s, true, -1, image.width + 1) || !cutAxis(s, false, -1, image.height + 1)) return;
    const Int x1 = toSixtyFourths(s.x1), y1 = toSixtyFourths(s.y1);
    const Int x2 = toSixtyFourths(s.x2), y2 = toSixtyFourths(s.y2);
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        walk(y1, x1, y2, x2, [&](Int y, Int x) { put(x, y); });
    } else {
        walk(x1, y1, x2, y2, put);
    }
}

}  // namespace

void drawRasterLine(const PixelBuffer& image, QPoint a, QPoint b, PixelOp op, std::uint32_t colour) {
    colour &= 0xFFFFFFu;
    if (op == PixelOp::set) {
        drawLine<PixelOp::set>(image, a, b, colour);
    } else {
        drawLine<PixelOp::exclusiveOr>(image, a, b, colour);
    }
}

}  // namespace tessmoor
