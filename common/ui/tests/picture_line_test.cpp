// One-pixel solid lines of any slope, which the picture rasterizes into its image itself: the
// same pixels as Qt's own line (the printed page draws with Qt), in copy and in exclusive-or
// mode, cut at the edges.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <utility>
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

TEST(PictureLine, LinesOfEverySlopeCoverQtsPixelsInEveryDirectionAndAcrossTheEdges) {
    // Rows, columns, diagonals, and slopes steep and shallow, rising and falling, in all four
    // quadrants (a line leftwards or upwards leaves out its first pixel, not its last).
    const std::vector<QPoint> directions{{1, 0},  {-1, 0}, {0, 1},  {0, -1}, {1, 1},   {-1, -1}, {1, -1},
                                         {-1, 1}, {2, 1},  {-2, -1}, {3, -1}, {-3, 1}, {1, 3},   {-1, -3},
                                         {2, -5}, {-2, 5}, {7, 3},  {-7, 3}, {5, 4},   {-4, -5}, {11, -13}};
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
                for (const int length : {0, 1, 2, 7, 25, 60}) {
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

// Ends thousands of pixels away: the line is cut to the picture the way Qt cuts it, so the
// pixels where it enters and leaves are Qt's too.
TEST(PictureLine, LinesFromFarAwayCrossThePictureOnQtsPixels) {
    const std::vector<std::pair<QPoint, QPoint>> lines{{{-3000, -2000}, {3107, 2113}},
                                                       {{-20000, 29}, {30000, 1}},
                                                       {{25, -9000}, {3, 9001}},
                                                       {{31000, -30000}, {-29000, 31000}}};
    PictureBox picture;
    picture.resize(kWidth, kHeight);
    paintStripes(picture);
    const QImage background = picture.snapshot();
    picture.setDrawMode(DrawMode::exclusiveOr);
    for (const auto& [from, to] : lines) {
        SCOPED_TRACE(std::to_string(from.x()) + "," + std::to_string(from.y()));
        picture.line(from.x(), from.y(), to.x(), to.y(), kInk);
        const QImage drawn = picture.snapshot();
        ASSERT_EQ(drawn, qtLine(background, from, to, true));
        picture.line(from.x(), from.y(), to.x(), to.y(), kInk);
        ASSERT_EQ(picture.snapshot(), background) << "drawn twice";
    }
}

// A fan of radii drawn as one bounded drawing (a tick of the area law) asks for one repaint,
// covering every pixel the fan changed; drawn one by one, each radius asks for its own.
class RepaintRequests : public PictureBox {
public:
    std::vector<QRect> requested;

protected:
    void requestRepaint(const QRect& area) override {
        requested.push_back(area);
        PictureBox::requestRepaint(area);
    }
};

TEST(PictureLine, AFanOfRadiiDrawnAsOneBoundedDrawingAsksForOneRepaintCoveringIt) {
    RepaintRequests picture;
    picture.resize(kWidth, kHeight);
    const QPoint sun{kWidth / 2, kHeight / 2};
    const auto drawFan = [&] {
        for (int i = 0; i < 12; ++i) picture.line(3 + 2 * i, 2 + i / 3, sun.x(), sun.y(), kInk);
    };
    const QImage before = picture.snapshot();
    {
        BoundedDrawing tick(picture);
        drawFan();
        BoundedDrawing nested(picture);
        picture.point(kWidth - 2, kHeight - 2, kInk);
    }
    ASSERT_EQ(picture.requested.size(), 1u);
    const QImage after = picture.snapshot();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                EXPECT_TRUE(picture.requested[0].contains(x, y)) << x << ", " << y;
            }
        }
    }
    picture.requested.clear();
    drawFan();
    EXPECT_EQ(picture.requested.size(), 12u);
}

}  // namespace
}  // namespace tessmoor::line_raster_test
