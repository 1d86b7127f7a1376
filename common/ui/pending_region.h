#pragma once
// What a picture has drawn into since it last presented: the union of the rectangles its drawing
// calls reported, kept as one bit a pixel over the picture. Adding a rectangle costs a few word
// operations a row, however many rectangles came before (a run of fifty orbits draws hundreds a
// tick, which as a QRegion cost more to merge than to draw); taking the region scans only the
// rows drawn into. The region taken is the exact union, in QRegion's own banded form, so it
// compares equal to the same rectangles united by QRegion.

#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tessmoor {

class PendingRegion {
public:
    // The area the region covers; what was pending is kept, cut to the new area.
    void resize(QSize size);
    QSize size() const { return {width_, height_}; }

    // Adds the part of `area` inside the region's area.
    void add(const QRect& area);
    bool isEmpty() const { return top_ > bottom_; }
    // The region gathered since the last take, and the region emptied.
    QRegion take();

private:
    std::uint64_t* row(int y) { return bits_.data() + static_cast<std::size_t>(y) * wordsPerRow_; }

    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;
    // The rows and words drawn into: top_ > bottom_ when nothing is pending.
    int top_ = 0;
    int bottom_ = -1;
    int firstWord_ = 0;
    int lastWord_ = -1;
    // Scratch of take(), kept to spare allocations.
    std::vector<QRect> rects_;
    std::vector<std::pair<int, int>> bandRuns_;
    std::vector<std::pair<int, int>> rowRuns_;
};

}  // namespace tessmoor
