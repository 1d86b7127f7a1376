// Circles of thin solid pens, which the picture rasterizes into its image itself: exclusive-or
// exactness, copy and exclusive-or alike, cutting at the edges, absurd sizes, and agreement with
// Qt's own drawing (the printed page draws with Qt).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/testing/patient_wait.h"
#include "common/ui/picture_box.h"

// A namespace of its own: the tests are also compiled together with their neighbours in one unit.
namespace tessmoor::circle_raster_test {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
const Color kInk = rgb(0x5A, 0xC3, 0x3F);
const Color kFill = rgb(0xE0, 0x10, 0x77);

// Rows and columns of many colours, so that a pixel changed twice or not at all shows.
void paintStripes(PictureBox& picture) {
    for (int y = 0; y < picture.height(); ++y)
        picture.line(0, y, picture.width(), y, rgb((y * 37) % 256, (y * 11) % 256, 255 - (y * 5) % 256));
    for (int x = 0; x < picture.width(); x += 2)
        picture.line(x, 0, x, picture.height(), rgb(255 - (x * 3) % 256, (x * 17) % 256, (x * 7) % 256));
}

struct Pen {
    int width;
    bool filled;
};

const std::vector<Pen> kPens{{1, false}, {1, true}, {2, false}, {2, true}};

std::string describe(const Pen& pen, int radius) {
    return "width " + std::to_string(pen.width) + (pen.filled ? ", filled" : ", open") + ", radius " +
           std::to_string(radius);
}

void usePen(Canvas& c, const Pen& pen) {
    c.setPenWidth(pen.width);
    c.setFillStyle(pen.filled ? FillStyle::solid : FillStyle::transparent);
    c.setFillColor(kFill);
}

class PictureCircleTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture.resize(kWidth, kHeight);
        paintStripes(picture);
        background = picture.snapshot();
    }
    PictureBox picture;
    QImage background;
};

TEST_F(PictureCircleTest, ExclusiveOrTwiceRestoresEveryPixelForEverySmallRadius) {
    picture.setDrawMode(DrawMode::exclusiveOr);
    for (const Pen& pen : kPens) {
        for (int radius = 0; radius <= 12; ++radius) {
            SCOPED_TRACE(describe(pen, radius));
            usePen(picture, pen);
            picture.circle(30.4, 21.6, radius, kInk);
            ASSERT_NE(picture.snapshot(), background) << "the circle left no mark";
            picture.circle(30.4, 21.6, radius, kInk);
            ASSERT_EQ(picture.snapshot(), background);
        }
    }
}

// On black, XOR with a colour gives the colour itself, so a pixel covered twice by one call, or
// a pixel only one mode covers, makes the two pictures differ.
TEST(PictureCircle, CopyAndExclusiveOrCoverTheSamePixelsOnce) {
    for (const Pen& pen : kPens) {
        for (int radius = 0; radius <= 12; ++radius) {
            SCOPED_TRACE(describe(pen, radius));
            PictureBox copied, xored;
            for (PictureBox* p : {&copied, &xored}) {
                p->resize(kWidth, kHeight);
                p->setBackColor(colors::black);
                p->clear();
                usePen(*p, pen);
            }
            xored.setDrawMode(DrawMode::exclusiveOr);
            copied.circle(30, 22, radius, kInk);
            xored.circle(30, 22, radius, kInk);
            ASSERT_EQ(xored.snapshot(), copied.snapshot());
        }
    }
}

// A circle cut by the edge shows exactly the part of the whole circle drawn on a larger picture.
TEST(PictureCircle, ACircleAcrossTheEdgeIsCutToThePicture) {
    constexpr int kBorder = 20;
    struct Case {
        const char* name;
        CanvasPoint centre;
        int radius;
    };
    const std::vector<Case> cases{
        {"LeftEdge", {-3, 20}, 9},        {"TopLeftCorner", {2, -4}, 7},
        {"RightEdge", {kWidth + 1, 30}, 6}, {"BottomRightCorner", {kWidth - 2, kHeight + 3}, 12},
        {"CentreOutsideOnlyTheRimIn", {-12, 24}, 12},
    };
    for (const Pen& pen : kPens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + describe(pen, c.radius));
            PictureBox cut, whole;
            cut.resize(kWidth, kHeight);
            whole.resize(kWidth + 2 * kBorder, kHeight + 2 * kBorder);
            for (PictureBox* p : {&cut, &whole}) {
                p->setBackColor(colors::black);
                p->clear();
                p->setDrawMode(DrawMode::exclusiveOr);
                usePen(*p, pen);
            }
            cut.circle(c.centre.x, c.centre.y, c.radius, kInk);
            whole.circle(c.centre.x + kBorder, c.centre.y + kBorder, c.radius, kInk);
            const QImage shown = cut.snapshot();
            ASSERT_NE(shown, QImage(shown.size(), shown.format())) << "part of the circle should show";
            EXPECT_EQ(shown, whole.snapshot().copy(kBorder, kBorder, kWidth, kHeight));
        }
    }
}

TEST_F(PictureCircleTest, AbsurdCirclesDrawNothingAndHugeOnesStayExact) {
    picture.setDrawMode(DrawMode::exclusiveOr);
    usePen(picture, {1, true});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    picture.circle(nan, 20, 5, kInk);
    picture.circle(20, 20, nan, kInk);
    picture.circle(20, 20, inf, kInk);
    picture.circle(20, 20, 1e7, kInk);
    picture.circle(-inf, 20, 5, kInk);
    picture.circle(1e300, 1e300, 5, kInk);
    EXPECT_EQ(picture.snapshot(), background);

    struct Case {
        const char* name;
        CanvasPoint centre;
        double radius;
        bool rimInPicture;
    };
    const std::vector<Case> cases{
        {"PictureInsideTheDisc", {30, 20}, 5e5, false},
        {"RimAcrossThePicture", {30, 500'020}, 5e5, true},
        {"RimAtTheLargestRadius", {-999'970, 20}, 1e6, true},
    };
    for (const Pen& pen : kPens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + describe(pen, static_cast<int>(c.radius)));
            usePen(picture, pen);
            picture.circle(c.centre.x, c.centre.y, c.radius, kInk);
            ASSERT_EQ(picture.snapshot() != background, pen.filled || c.rimInPicture);
            picture.circle(c.centre.x, c.centre.y, c.radius, kInk);
            ASSERT_EQ(picture.snapshot(), background);
        }
    }
}

// The printer draws circles with Qt's drawEllipse, so the screen draws the same pixels: all of
// them for a one-pixel pen, and for a two-pixel pen at the radii of markers.
TEST(PictureCircle, DrawsThePixelsOfQtsEllipse) {
    constexpr int kSize = 160, kCentre = 80;
    for (const Pen& pen : kPens) {
        // Past a radius of 64 the rows are worked out as they are drawn rather than kept.
        const int largest = pen.width == 1 ? 70 : 8;
        for (int radius = 0; radius <= largest; ++radius) {
            SCOPED_TRACE(describe(pen, radius));
            PictureBox picture;
            picture.resize(kSize, kSize);
            picture.setBackColor(colors::black);
            picture.clear();
            usePen(picture, pen);
            picture.circle(kCentre, kCentre, radius, kInk);

            QImage expected(kSize, kSize, QImage::Format_RGB32);
            expected.fill(Qt::black);
            QPainter qt(&expected);
            QPen qtPen(QColor(kInk.r, kInk.g, kInk.b));
            qtPen.setWidth(pen.width);
            qtPen.setCapStyle(pen.width == 1 ? Qt::FlatCap : Qt::RoundCap);
            qtPen.setJoinStyle(Qt::MiterJoin);
            qt.setPen(qtPen);
            qt.setBrush(pen.filled ? QBrush(QColor(kFill.r, kFill.g, kFill.b)) : QBrush(Qt::NoBrush));
            if (radius == 0) {
                qt.drawPoint(kCentre, kCentre);
            } else {
                qt.drawEllipse(QPoint(kCentre, kCentre), radius, radius);
            }
            qt.end();
            ASSERT_EQ(picture.snapshot().convertToFormat(QImage::Format_RGB32), expected);
        }
    }
}

// Many drawings far apart in one go: each is repainted once the event loop runs, and the room
// between them is not.
class RepaintWatcher : public PictureBox {
public:
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        PictureBox::paintEvent(event);
    }
};

TEST(PictureCircle, RepaintsEveryDrawingOnceControlReturnsToTheEventLoop) {
    RepaintWatcher picture;
    picture.resize(400, 300);
    picture.show();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForExposed(&picture));
    ASSERT_TRUE(testing::waitPatientlyFor([&] { return !picture.painted.isEmpty(); })) << "the shown picture never painted";
    picture.painted = QRegion();

    std::vector<QPoint> centres;
    for (int i = 0; i < 100; ++i) centres.emplace_back(10 + (i % 10) * 40, 10 + (i / 10) * 30);
    for (const QPoint c : centres) picture.circle(c.x(), c.y(), 3, colors::white);

    const auto everyCirclePainted = [&] {
        return std::all_of(centres.begin(), centres.end(), [&](QPoint c) { return picture.painted.contains(c); });
    };
    EXPECT_TRUE(testing::waitPatientlyFor(everyCirclePainted)) << "some circles were never repainted";
    for (const QPoint c : centres) {
        EXPECT_TRUE(picture.painted.contains(c)) << c.x() << ", " << c.y();
        EXPECT_FALSE(picture.painted.contains(c + QPoint(15, 0))) << "between " << c.x() << ", " << c.y();
    }
}

}  // namespace
}  // namespace tessmoor::circle_raster_test
