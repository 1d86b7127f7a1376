// One-pixel lines along rows, columns and diagonals, which the picture rasterizes into its image
// itself: the same pixels as Qt's own line (the printed page draws with Qt), in copy and in
// exclusive-or mode, cut at the edges.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "common/ui/picture_box.h"

// A namespace of its own: the tests are also compiled together with their neighbours in one unit.
namespace tessmoor::line_raster_test {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
const Color kInk = rgb(0x5A, 0xC3, 0x3F);

// Rows of many colours, so that a pixel changed twice or not at all shows.
void paintStripes(PictureBox& picture) {
    for (int y = 0; y < kHeight; ++y)
        picture.line(0, y, kWidth, y, rgb((y * 37) % 256, (y * 11) % 256, 255 - (y * 5) % 256));
}

// Qt's aliased one-pixel flat-capped line on `background`, as the picture drew before it
// rasterized these lines itself.
QImage qtLine(const QImage& background, QPoint from, QPoint to, bool exclusiveOr) {
    QImage expected = background.copy();
    QPainter qt(&expected);
    if (exclusiveOr) qt.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(QColor(kInk.r, kInk.g, kInk.b));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    qt.setPen(pen);
    qt.drawLine(from, to);
    qt.end();
    return expected;
}

TEST(PictureLine, StraightLinesCoverQtsPixelsInEveryDirectionAndAcrossTheEdges) {
    const std::vector<QPoint> directions{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    // Inside, from near the left and top edges outwards, and from outside across the picture.
    const std::vector<QPoint> starts{{20, 15}, {2, 3}, {-6, 12}, {17, -4}, {kWidth + 3, kHeight + 2}};
    PictureBox picture;
    picture.resize(kWidth, kHeight);
    paintStripes(picture);
    const QImage background = picture.snapshot();
    for (const bool exclusiveOr : {false, true}) {
        picture.setDrawMode(exclusiveOr ? DrawMode::exclusiveOr : DrawMode::copy);
        for (const QPoint dir : directions) {
            for (const QPoint start : starts) {
                for (const int length : {1, 2, 7, 25, 60}) {
                    const QPoint end = start + dir * length;
                    SCOPED_TRACE((exclusiveOr ? "exclusive-or " : "copy ") + std::to_string(start.x()) + "," +
                                 std::to_string(start.y()) + " to " + std::to_string(end.x()) + "," +
                                 std::to_string(end.y()));
                    picture.line(start.x(), start.y(), end.x(), end.y(), kInk);
                    ASSERT_EQ(picture.snapshot(), qtLine(background, start, end, exclusiveOr));
                    if (exclusiveOr) {
                        picture.line(start.x(), start.y(), end.x(), end.y(), kInk);
                        ASSERT_EQ(picture.snapshot(), background) << "drawn twice";
                    } else {
                        paintStripes(picture);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tessmoor::line_raster_test
