#include "common/ui/raster_circle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessmoor {

namespace {

using Int = std::int64_t;

Int isqrt(Int v) {
    auto s = static_cast<Int>(std::sqrt(static_cast<double>(v)));
    while (s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

// The largest odd k with k^2 < limit; -1 when not even 1 fits.
Int largestOddBelow(Int limit) {
    if (limit <= 1) return -1;
    const Int k = isqrt(limit - 1);
    return k % 2 == 0 ? k - 1 : k;
}

// An odd k = |2d + 1| in doubled coordinates about a pixel corner covers d from -(k + 1) / 2
// to (k - 1) / 2.
int cornerLow(Int k) { return static_cast<int>(-(k + 1) / 2); }
int cornerHigh(Int k) { return static_cast<int>((k - 1) / 2); }

void applySpan(std::uint32_t* row, int from, int to, PixelOp op, std::uint32_t colour) {
    if (op == PixelOp::set) {
        std::fill(row + from, row + to + 1, 0xFF000000u | colour);
        return;
    }
    for (int x = from; x <= to; ++x) row[x] ^= colour;
}

}  // namespace

CircleRaster::CircleRaster(int radius, int penWidth)
    : radius_(std::clamp(radius, 0, kMaxRadius)), penWidth_(penWidth == 2 ? 2 : 1) {
    if (penWidth_ == 1) {
        first_ = static_cast<int>(-radius_);
        last_ = static_cast<int>(radius_);
    } else {
        const Int outer = radius_ == 0 ? 4 : 4 * radius_ * (radius_ + 2);
        const Int k = largestOddBelow(outer - 1);
        first_ = cornerLow(k);
        last_ = cornerHigh(k);
    }
    if (radius_ > kKeptRadius) return;
    rows_.reserve(static_cast<std::size_t>(last_ - first_ + 1));
    for (int dy = first_; dy <= last_; ++dy) rows_.push_back(workOutRow(dy));
}

CircleRow CircleRaster::workOutRow(int dy) const { return penWidth_ == 1 ? midpointRow(dy) : cornerRow(dy); }

// The midpoint algorithm walks the octant 0 <= x <= y and keeps y while the midpoint
// (x + 1, y - 1/2) lies inside the circle, so the pixel of column x is in row
// Y(x) = the largest y with 4x^2 + (2y - 1)^2 < 4r^2. Mirrored in the diagonal, row a of the
// steep octant holds the one column Y(a) when Y(a) > a; otherwise row a is a run of the flat
// octant, the columns x <= a with Y(x) = a. The row's inside lies between its two runs.
CircleRow CircleRaster::midpointRow(int dy) const {
    if (radius_ == 0) return CircleRow{0, 0, 1, 0};
    const Int a = std::abs(dy);
    const Int square = 4 * radius_ * radius_;
    Int lo = (largestOddBelow(square - 4 * a * a) + 1) / 2;
    Int hi = lo;
    if (lo <= a) {
        // The largest column x with Y(x) >= t.
        const auto reach = [&](Int t) {
            const Int room = square - (2 * t - 1) * (2 * t - 1);
            return room <= 0 ? Int{-1} : isqrt((room - 1) / 4);
        };
        lo = reach(a + 1) + 1;
        hi = std::min(reach(a), a);
        // The pixel (a, a) on the diagonal is left out when the run reaches it from the left:
        // the two octants then meet corner to corner without it, as in Qt's circles.
        if (hi == a && lo < a) hi = a - 1;
        if (lo > hi) return CircleRow{0, -1, 1, 0};
    }
    const int outer = static_cast<int>(hi), inner = static_cast<int>(lo);
    return inner >= 1 ? CircleRow{-outer, outer, 1 - inner, inner - 1} : CircleRow{-outer, outer, 1, 0};
}

CircleRow CircleRaster::cornerRow(int dy) const {
    const Int v = (2 * Int{dy} + 1) * (2 * Int{dy} + 1);
    const Int outer = radius_ == 0 ? 4 : 4 * radius_ * (radius_ + 2);
    const Int inner = radius_ == 0 ? 0 : 4 * (radius_ - 1) * (radius_ - 1);
    const Int disc = largestOddBelow(outer - v);
    if (disc < 0) return CircleRow{0, -1, 1, 0};
    const Int hole = largestOddBelow(inner - v);
    if (hole < 0) return CircleRow{cornerLow(disc), cornerHigh(disc), 1, 0};
    return CircleRow{cornerLow(disc), cornerHigh(disc), cornerLow(hole), cornerHigh(hole)};
}

void drawRasterCircle(const PixelBuffer& image, int cx, int cy, const CircleRaster& circle, PixelOp op,
                      std::uint32_t outline, std::optional<std::uint32_t> fill) {
    outline &= 0xFFFFFFu;
    const Int top = std::max<Int>(Int{cy} + circle.first(), 0);
    const Int bottom = std::min<Int>(Int{cy} + circle.last(), Int{image.height} - 1);
    for (Int y = top; y <= bottom; ++y) {
        const CircleRow r = circle.row(static_cast<int>(y - cy));
        if (r.discLeft > r.discRight) continue;
        std::uint32_t* pixels = image.pixels + y * image.stride;
        const auto span = [&](int from, int to, std::uint32_t colour) {
            const Int left = Int{cx} + from, right = Int{cx} + to;
            if (left > right || right < 0 || left >= image.width) return;
            applySpan(pixels, static_cast<int>(std::max<Int>(left, 0)),
                      static_cast<int>(std::min<Int>(right, image.width - 1)), op, colour);
        };
        if (r.holeLeft > r.holeRight) {
            span(r.discLeft, r.discRight, outline);
            continue;
        }
        span(r.discLeft, r.holeLeft - 1, outline);
        span(r.holeRight + 1, r.discRight, outline);
        if (fill) span(r.holeLeft, r.holeRight, *fill & 0xFFFFFFu);
    }
}

}  // namespace tessmoor
