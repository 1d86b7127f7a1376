/*
 * Keeps a set of pixels as one bit per pixel, 64 to a word, in rows of `wordsPerRow_` words, and
 * hands it back as a QRegion. `add` ORs a rectangle, clipped to the size, into the row words and
 * widens the bounding rows and word columns. `take` walks only that box, clearing each word it
 * reads. It turns each row's set bits into runs and merges consecutive rows with equal runs into
 * bands, one rectangle per run per band. `resize` carries the set over to the new size.
 */
#include "common/ui/pending_region.h"

#include <algorithm>
#include <bit>

namespace tessmoor {

namespace {

constexpr int kWordBits = 64;

// The bits first to last (0 to 63) of a word.
std::uint64_t bitsFromTo(int first, int last) {
    // A shift by 64 is undefined, hence the all-ones case; first 3, last 5: (1 << 6) - 1 is
    // 0b111111, and the second mask keeps bits 3 to 5, 0b111000.
    const std::uint64_t upToLast = last == kWordBits - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upToLast & (~std::uint64_t{0} << first);
}

}  // namespace

void PendingRegion::resize(QSize size) {
    const int width = std::max(0, size.width());
    const int height = std::max(0, size.height());
    if (width == width_ && height == height_) return;
    // The set is taken before the bits are reallocated, then added back, so `add` clips it to the
    // new size; a zero size keeps none of it.
    const QRegion kept = take();
    width_ = width;
    height_ = height;
    // Rounded up: a width of 65 needs 2 words.
    wordsPerRow_ = (width + kWordBits - 1) / kWordBits;
    bits_.assign(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height), 0);
    for (const QRect& r : kept) add(r);
}

void PendingRegion::add(const QRect& area) {
    const QRect r = area & QRect(0, 0, width_, height_);
    if (r.isEmpty()) return;
    const int first = r.left() / kWordBits;
    const int last = r.right() / kWordBits;
    // Left 60, right 130: words 0 to 2, the first mask bits 60 to 63, word 1 filled, the last mask
    // bits 0 to 2; a rectangle inside one word uses the first mask only.
    const std::uint64_t firstMask = bitsFromTo(r.left() % kWordBits, first == last ? r.right() % kWordBits : kWordBits - 1);
    const std::uint64_t lastMask = bitsFromTo(0, r.right() % kWordBits);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::uint64_t* words = row(y);
        words[first] |= firstMask;
        if (first == last) continue;
        for (int w = first + 1; w < last; ++w) words[w] = ~std::uint64_t{0};
        words[last] |= lastMask;
    }
    // The first area sets the bounds outright, later ones widen them, so `take` scans only rows
    // and words that may hold bits.
    if (isEmpty()) {
        top_ = r.top();
        bottom_ = r.bottom();
        firstWord_ = first;
        lastWord_ = last;
        return;
    }
    top_ = std::min(top_, r.top());
    bottom_ = std::max(bottom_, r.bottom());
    firstWord_ = std::min(firstWord_, first);
    lastWord_ = std::max(lastWord_, last);
}

QRegion PendingRegion::take() {
    if (isEmpty()) return {};
    rects_.clear();
    bandRuns_.clear();
    int bandTop = top_;
    // A band is a run of rows with the same runs of pixels; it ends where a row differs.
    const auto closeBand = [&](int bandEnd) {
        for (const auto& [left, right] : bandRuns_) rects_.emplace_back(QPoint(left, bandTop), QPoint(right, bandEnd));
    };
    for (int y = top_; y <= bottom_; ++y) {
        rowRuns_.clear();
        std::uint64_t* words = row(y);
        int runStart = -1;
        for (int w = firstWord_; w <= lastWord_; ++w) {
            std::uint64_t v = words[w];
            words[w] = 0;
            // `v` holds the word's bits from `pos` on, shifted down to bit 0.
            int pos = 0;
            while (true) {
                if (runStart < 0) {
                    if (v == 0) break;
                    const int zeros = std::countr_zero(v);
                    pos += zeros;
                    v >>= zeros;
                    runStart = w * kWordBits + pos;
                }
                const int ones = std::countr_one(v);
                // A run reaching bit 63 stays open into the next word, where a leading zero bit
                // gives `ones` 0 and ends it at the previous word's last bit.
                if (pos + ones >= kWordBits) break;
                rowRuns_.emplace_back(runStart, w * kWordBits + pos + ones - 1);
                runStart = -1;
                pos += ones;
                v >>= ones;
            }
        }
        // A run still open after the last word ends at that word's top bit, which was set, so it
        // lies inside the width.
        if (runStart >= 0) rowRuns_.emplace_back(runStart, (lastWord_ + 1) * kWordBits - 1);
        // `bandRuns_` starts empty, so the first change emits nothing; rows with no runs form
        // bands that emit nothing either.
        if (rowRuns_ != bandRuns_) {
            closeBand(y - 1);
            bandRuns_.swap(rowRuns_);
            bandTop = y;
        }
    }
    closeBand(bottom_);
    // Marks the set empty; the next `add` sets every bound afresh.
    top_ = 0;
    bottom_ = -1;
    QRegion region;
    region.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return region;
}

}  // namespace tessmoor
