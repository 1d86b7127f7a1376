/*
 * Tests a drawing surface that Canvas calls paint into: exclusive-or drawing undoes itself and
 * covers each pixel once, every changed pixel lies in a requested repaint, and a moving
 * exclusive-or marker leaves the trace under it exact. Other tests check that Qt repaints only
 * what the picture presented, once per display frame, and they cover pixel-coverage rules, reading
 * pixels back, resizing, zero size and text. WatchedPicture overrides three hooks (requestRepaint,
 * present, paintEvent), records the region each receives and then calls the base class. The
 * repaint tests compare these three records with one another.
 */
#include "common/ui/picture_box.h"

#include "common/testing/paint_log.h"
#include "common/testing/patient_wait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tessmoor {
namespace {

// Size of most test pictures; paintBusyBackground and the pixel scans use these bounds too.
constexpr int kWidth = 240;
constexpr int kHeight = 180;

// Keeps what the picture asked to repaint, what it presented to Qt and what Qt then painted.
class WatchedPicture : public PictureBox {
public:
    // Union of every area passed to requestRepaint; tests reset it by assigning an empty QRegion
    // before the drawing they check.
    QRegion requested;
    // One entry per present call, in call order, so a test can count presentations as well as
    // compare their regions.
    std::vector<QRegion> presented;
    // Union of the regions of the paint events Qt delivered.
    QRegion painted;

protected:
    // Records first, then calls the base so the picture still repaints as it would without the
    // watch.
    void requestRepaint(const QRect& area) override {
        requested += area;
        PictureBox::requestRepaint(area);
    }
    void present(const QRegion& drawn) override {
        presented.push_back(drawn);
        PictureBox::present(drawn);
    }
    // The event's region is what Qt actually repaints, which can differ from what was presented;
    // the repaint tests compare the two.
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        PictureBox::paintEvent(event);
    }
};

// Stripes and diagonals of many colours, so that no XOR mistake can hide in a flat area.
void paintBusyBackground(Canvas& canvas) {
    // One row per y, each channel varying with y modulo 256; for example y = 10 gives rgb(70, 130,
    // 34).
    for (int y = 0; y < kHeight; ++y)
        canvas.line(0, y, kWidth, y, rgb((y * 7) % 256, (y * 13) % 256, (y * 29) % 256));
    // Diagonals of slope one, every third column, starting at x = -kHeight so the lower-left
    // corner is crossed too; red is (x + 512) % 256, never negative since x >= -180, e.g. x = -180
    // gives 76.
    for (int x = -kHeight; x < kWidth; x += 3)
        canvas.line(x, 0, x + kHeight, kHeight, rgb((x + 512) % 256, 90, 200));
}

// A named drawing; the name labels each parameterised case through PrintTo and the test-name
// lambdas.
struct Drawing {
    const char* name;
    std::function<void(Canvas&)> draw;
};

void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }

// Two colours that differ from each other in every channel.
const Color kInk = rgb(0x5A, 0xC3, 0x3F);
const Color kFill = rgb(0xE0, 0x10, 0x77);

// Includes edge cases: a fractional centre, pen styles and widths, endpoints at 1e12 and at
// infinity, and a disc reaching past the top-left corner.
std::vector<Drawing> shapes() {
    return {
        {"FilledDiscWithOutline",
         [](Canvas& c) {
             c.setFillStyle(FillStyle::solid);
             c.setFillColor(kFill);
             c.circle(60.4, 70.6, 6, kInk);
         }},
        {"RingWithoutFill", [](Canvas& c) { c.circle(100, 90, 7, kInk); }},
        {"DashedCircle",
         [](Canvas& c) {
             c.setPenStyle(PenStyle::dashed);
             c.circle(120, 90, 60, kInk);
         }},
        {"Line", [](Canvas& c) { c.line(10, 15, 200, 140, kInk); }},
        {"ThickLine",
         [](Canvas& c) {
             c.setPenWidth(3);
             c.line(200, 20, 30, 160, kInk);
         }},
        {"DottedLine",
         [](Canvas& c) {
             c.setPenStyle(PenStyle::dotted);
             c.line(5, 100, 230, 100, kInk);
         }},
        {"BoxOutlineWithFill",
         [](Canvas& c) {
             c.setFillStyle(FillStyle::solid);
             c.setFillColor(kFill);
             c.box(30, 40, 90, 75, BoxFill::outline, kInk);
         }},
        {"DashedBoxOutline",
         [](Canvas& c) {
             c.setPenStyle(PenStyle::dashed);
             c.box(20, 20, 220, 160, BoxFill::outline, kInk);
         }},
        {"FilledBox", [](Canvas& c) { c.box(150, 10, 190, 50, BoxFill::filled, kInk); }},
        {"PointOfSizeOne", [](Canvas& c) { c.point(33.5, 44, kInk); }},
        {"PointOfSizeTwo",
         [](Canvas& c) {
             c.setPenWidth(2);
             c.point(33, 44, kInk);
         }},
        {"PointOfSizeFive",
         [](Canvas& c) {
             c.setPenWidth(5);
             c.point(70, 120, kInk);
         }},
        {"Arc", [](Canvas& c) { c.arc(120, 90, 30, std::numbers::pi / 6, std::numbers::pi / 2, kInk); }},
        {"Polyline",
         [](Canvas& c) {
             const std::vector<CanvasPoint> path{{10, 10}, {60, 80}, {110, 20}, {160, 150}, {170, 150}};
             c.polyline(path, kInk);
         }},
        {"LineToFarAway", [](Canvas& c) { c.line(120, 90, 1e12, -3e11, kInk); }},
        {"LineTowardInfinity",
         [](Canvas& c) { c.line(120, 90, std::numeric_limits<double>::infinity(), 90, kInk); }},
        {"DiscPartlyOutside",
         [](Canvas& c) {
             c.setFillStyle(FillStyle::solid);
             c.setFillColor(kFill);
             c.circle(-3, 5, 9, kInk);
         }},
    };
}

// Text is smoothed in copy mode and plain in exclusive-or mode, so it is not among the shapes.
std::vector<Drawing> drawings() {
    // Adds text to the shapes for the tests that hold in both modes; PictureShapeTest uses
    // shapes() alone.
    std::vector<Drawing> all = shapes();
    all.push_back({"CyrillicText", [](Canvas& c) {
                       c.setForeColor(kInk);
                       c.setFont({"MS Sans Serif", 7.8, true});
                       c.setCurrentPosition(12, 120);
                       c.print("Движение в системе центра масс");
                   }});
    return all;
}

class PictureDrawingTest : public ::testing::TestWithParam<Drawing> {
protected:
    // Each parameter gets a fresh picture of kWidth by kHeight.
    void SetUp() override { picture.resize(kWidth, kHeight); }
    WatchedPicture picture;
};

TEST_P(PictureDrawingTest, ExclusiveOrTwiceRestoresEveryPixel) {
    paintBusyBackground(picture);
    const QImage before = picture.snapshot();
    picture.setDrawMode(DrawMode::exclusiveOr);

    GetParam().draw(picture);
    // Makes sure the first drawing changed something, so the final comparison cannot pass merely
    // because nothing was drawn.
    ASSERT_NE(picture.snapshot(), before) << "the drawing left no mark";
    GetParam().draw(picture);

    EXPECT_EQ(picture.snapshot(), before);
}

// On black, XOR with a colour gives the colour itself; a pixel that a call covered twice
// would turn back to black and differ from the copy-mode picture.
class PictureShapeTest : public PictureDrawingTest {};

TEST_P(PictureShapeTest, ExclusiveOrCoversEachPixelOnce) {
    // Black background, so that in both modes a covered pixel takes the drawing's colour.
    picture.setBackColor(colors::black);
    picture.clear();
    GetParam().draw(picture);
    const QImage copied = picture.snapshot();

    // A second picture keeps the copy-mode result untouched while the same call is drawn in
    // exclusive-or mode.
    WatchedPicture other;
    other.resize(kWidth, kHeight);
    other.setBackColor(colors::black);
    other.clear();
    other.setDrawMode(DrawMode::exclusiveOr);
    GetParam().draw(other);

    EXPECT_EQ(other.snapshot(), copied);
}

TEST_P(PictureDrawingTest, EveryChangedPixelLiesInARequestedRepaint) {
    // The background is repainted and requested reset at the start of each mode, so one mode's
    // requests never count for the other.
    for (DrawMode mode : {DrawMode::copy, DrawMode::exclusiveOr}) {
        SCOPED_TRACE(mode == DrawMode::copy ? "copy" : "exclusive-or");
        paintBusyBackground(picture);
        const QImage before = picture.snapshot();
        picture.requested = QRegion();
        picture.setDrawMode(mode);

        GetParam().draw(picture);

        const QImage after = picture.snapshot();
        // Bounding rectangle of the changed pixels; a QRect starts null and |= widens it to take
        // in each changed pixel.
        QRect changed;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    // ASSERT stops at the first changed pixel outside the requests and reports its
                    // coordinates.
                    ASSERT_TRUE(picture.requested.contains(QPoint(x, y))) << x << ", " << y;
                    changed |= QRect(x, y, 1, 1);
                }
        // Nothing far from the drawing is asked for.
        const QRect slack = changed.adjusted(-8, -8, 8, 8);
        // The requested area may exceed the changed pixels by at most 8 pixels on each side.
        EXPECT_TRUE(slack.contains(picture.requested.boundingRect()))
            << "changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
            << changed.height();
    }
}

// Text runs only in the suite that needs no exclusive-or coverage match.
INSTANTIATE_TEST_SUITE_P(Drawings, PictureDrawingTest, ::testing::ValuesIn(drawings()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Shapes, PictureShapeTest, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

// The moving-marker scheme of the views: remove the marker, extend the trace, draw the marker.
TEST(PictureMarker, MarkerMovedAlongItsTraceAndRemovedLeavesTheTraceExact) {
    // moving gets the trace and the marker; traceOnly only the trace, as the reference.
    PictureBox moving, traceOnly;
    for (PictureBox* p : {&moving, &traceOnly}) {
        p->resize(kWidth, kHeight);
        p->setBackColor(colors::black);
        p->clear();
        // 40 scattered points, e.g. i = 1 at (37, 53), so the marker crosses existing pixels as
        // well as black.
        for (int i = 0; i < 40; ++i) p->point((i * 37) % kWidth, (i * 53) % kHeight, rgb(255, 255, 160));
        p->setPenWidth(2);
    }
    // A point on an ellipse centred at (120, 90) with radii 80 and 60, 0.05 radians per step; step
    // 0 is (200, 90).
    const auto position = [](int step) {
        const double t = step * 0.05;
        return CanvasPoint{120 + 80 * std::cos(t), 90 - 60 * std::sin(t)};
    };
    // Draws the marker in exclusive-or mode, then puts back copy mode and pen width 2, so trace
    // segments match those drawn on traceOnly.
    const auto drawMarker = [&](CanvasPoint at) {
        moving.setDrawMode(DrawMode::exclusiveOr);
        moving.setPenWidth(1);
        moving.setFillStyle(FillStyle::solid);
        moving.setFillColor(colors::red);
        moving.circle(at.x, at.y, 4, colors::white);
        moving.setFillStyle(FillStyle::transparent);
        moving.circle(at.x, at.y, 5, colors::white);
        moving.setDrawMode(DrawMode::copy);
        moving.setPenWidth(2);
    };

    drawMarker(position(0));
    for (int step = 1; step <= 150; ++step) {
        const CanvasPoint from = position(step - 1), to = position(step);
        // Drawing the marker again at the same place removes it before the segment is laid under
        // it.
        drawMarker(from);
        moving.line(from.x, from.y, to.x, to.y, rgb(0, 200, 255));
        traceOnly.line(from.x, from.y, to.x, to.y, rgb(0, 200, 255));
        drawMarker(to);
    }
    // The last marker, at position(150), is still drawn here.
    ASSERT_NE(moving.snapshot(), traceOnly.snapshot()) << "the marker should show";
    // Removing that marker must leave exactly the trace-only picture.
    drawMarker(position(150));

    EXPECT_EQ(moving.snapshot(), traceOnly.snapshot());
}

class PictureRepaint : public ::testing::Test {
protected:
    // Shown on screen, unlike the other tests, since Qt paint events are what these tests check.
    void SetUp() override {
        picture.resize(kWidth, kHeight);
        picture.show();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForExposed(&picture));
        // Whatever the first paint left to present is presented and painted before the test starts.
        const auto settled = [this] {
            QRegion presented;
            for (const QRegion& r : picture.presented) presented += r;
            return !picture.painted.isEmpty() && picture.requested.subtracted(presented).isEmpty() &&
                   presented.subtracted(picture.painted).isEmpty();
        };
        ASSERT_TRUE(testing::waitPatientlyFor(settled)) << "the shown picture never presented its first drawing";
        // Cleared so each test sees only the records of its own drawing.
        picture.painted = QRegion();
        picture.requested = QRegion();
        picture.presented.clear();
    }
    WatchedPicture picture;
};

TEST_F(PictureRepaint, QtRepaintsOnlyTheDrawnRectangles) {
    picture.setDrawMode(DrawMode::exclusiveOr);
    picture.setFillStyle(FillStyle::solid);
    picture.circle(50, 50, 4, colors::white);
    picture.line(150, 100, 160, 104, colors::white);

    ASSERT_TRUE(testing::waitPatientlyFor([this] { return !picture.painted.isEmpty(); })) << "nothing was repainted";
    // Both calls land in a single presentation.
    ASSERT_EQ(picture.presented.size(), 1u) << "one region for both drawings";
    // Equal to the requests exactly, so nothing between the two drawings was added.
    EXPECT_EQ(picture.presented[0], picture.requested) << "the two lie far apart";
    EXPECT_EQ(picture.painted.subtracted(picture.requested), QRegion());
    EXPECT_TRUE(picture.painted.contains(QPoint(50, 50)));
    EXPECT_TRUE(picture.painted.contains(QPoint(155, 102)));
    // (100, 75) lies between the disc and the line and must not be repainted.
    EXPECT_FALSE(picture.painted.contains(QPoint(100, 75)));
}

// A run ticking far faster than the display: each tick draws and lets events run, as the
// window's timer does. The picture presents once a display frame, each presentation covering
// exactly what was drawn since the one before, so nothing drawn goes unpresented.
TEST_F(PictureRepaint, ManyTicksArePresentedOnceAFrameAndNoneIsLost) {
    DrivenFrames frames;
    // Whatever set-up left waiting is dropped, so presented.size() counts this test's frames from
    // zero.
    picture.presented.clear();  // what the set-up left waiting
    int tick = 0;
    for (std::size_t frame = 0; frame < 25; ++frame) {
        QRegion drawnInFrame;
        for (int i = 0; i < DrivenFrames::kTicksPerFrame; ++i, ++tick) {
            // 2x2 dots spread by the tick, e.g. tick 0 at (10, 10) and tick 1 at (17, 23); the
            // point is given the dot's bottom-right corner, tick 0's being (11, 11).
            const QRect dot(10 + (tick * 7) % (kWidth - 20), 10 + (tick * 13) % (kHeight - 20), 2, 2);
            // Reset every tick, so drawnInFrame gathers exactly what this frame's ticks asked for.
            picture.requested = QRegion();
            picture.point(dot.right(), dot.bottom(), rgb(tick % 256, 200, 40));
            drawnInFrame += picture.requested;
            // Letting events run here must not present on its own; the check after the loop shows
            // that.
            QCoreApplication::processEvents();
        }
        // No presentation yet for this frame, only one for each frame before it.
        ASSERT_EQ(picture.presented.size(), frame) << "presented between two frames";
        frames.showFrame();
        // showFrame brings exactly one more presentation, covering exactly what was drawn in the
        // frame.
        ASSERT_EQ(picture.presented.size(), frame + 1);
        EXPECT_EQ(picture.presented.back(), drawnInFrame) << "frame " << frame;
    }
}

struct PixelRule {
    const char* name;
    std::function<void(Canvas&)> draw;
    // Bounding rectangle expected around every non-black pixel.
    QRect covered;
};

void PrintTo(const PixelRule& r, std::ostream* os) { *os << r.name; }

class PicturePixelRuleTest : public ::testing::TestWithParam<PixelRule> {};

TEST_P(PicturePixelRuleTest, CoversExactlyTheStatedPixels) {
    PictureBox picture;
    picture.resize(64, 64);
    picture.setBackColor(colors::black);
    picture.clear();
    GetParam().draw(picture);
    // Only the extent is compared: the bounding rectangle of all non-black pixels.
    QRect covered;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (picture.pixel(x, y) != colors::black) covered |= QRect(x, y, 1, 1);
    EXPECT_EQ(covered, GetParam().covered);
}

// A line from x 10 to 30 covers 10..29; 10.5 and 29.5 round to 10 and 30, giving the same; a box
// covers both corners in either order, 10..30, 21 pixels; a circle of radius 5 at 30 spans 25..35;
// a width-2 point at 30 covers 29..30.
INSTANTIATE_TEST_SUITE_P(
    Rules, PicturePixelRuleTest,
    ::testing::Values(PixelRule{"LineLeavesOutItsLastPixel",
                                [](Canvas& c) { c.line(10, 20, 30, 20, colors::white); },
                                QRect(10, 20, 20, 1)},
                      PixelRule{"CoordinatesRoundHalfToEven",
                                [](Canvas& c) { c.line(10.5, 20.5, 29.5, 20.5, colors::white); },
                                QRect(10, 20, 20, 1)},
                      PixelRule{"BoxCoversBothCorners",
                                [](Canvas& c) { c.box(30, 40, 10, 20, BoxFill::outline, colors::white); },
                                QRect(10, 20, 21, 21)},
                      PixelRule{"FilledBoxCoversBothCorners",
                                [](Canvas& c) { c.box(10, 20, 30, 40, BoxFill::filled, colors::white); },
                                QRect(10, 20, 21, 21)},
                      PixelRule{"CircleSpansTwiceTheRadiusAndOne",
                                [](Canvas& c) { c.circle(30, 30, 5, colors::white); }, QRect(25, 25, 11, 11)},
                      PixelRule{"PointOfSizeTwoEndsAtThePoint",
                                [](Canvas& c) {
                                    c.setPenWidth(2);
                                    c.point(30, 30, colors::white);
                                },
                                QRect(29, 29, 2, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PicturePixels, ReadsBackWhatWasDrawnAndNothingOutside) {
    PictureBox picture;
    picture.resize(50, 40);
    picture.setBackColor(rgb(1, 2, 3));
    picture.clear();
    // The test expects this value to read back as blue, with the high byte taken as blue.
    picture.point(7, 8, fromBgr(0xFF0000));
    EXPECT_EQ(picture.pixel(7, 8), colors::blue);
    EXPECT_EQ(picture.pixel(8, 8), rgb(1, 2, 3));
    // The picture is 50 wide, so x = 50 is the first column outside and reads as no value, as does
    // x = -1.
    EXPECT_EQ(picture.pixel(50, 0), std::nullopt);
    EXPECT_EQ(picture.pixel(-1, 0), std::nullopt);
}

TEST(PictureResize, KeepsTheDrawingAndFillsNewRoomWithTheBackColour) {
    PictureBox picture;
    picture.resize(40, 30);
    picture.setBackColor(colors::black);
    picture.clear();
    picture.box(5, 5, 15, 15, BoxFill::filled, colors::white);
    // Set after clearing, so the room added by the resize takes blue while the old area keeps
    // black.
    picture.setBackColor(colors::blue);

    picture.resize(80, 60);
    picture.point(70, 50, colors::red);  // drawing right after the resize, even while hidden

    EXPECT_EQ(picture.pixel(10, 10), colors::white);
    EXPECT_EQ(picture.pixel(30, 20), colors::black);
    EXPECT_EQ(picture.pixel(60, 10), colors::blue);
    EXPECT_EQ(picture.pixel(70, 50), colors::red);

    // Shrinking keeps the top-left part; (9, 9) is the last pixel left.
    picture.resize(10, 10);
    EXPECT_EQ(picture.pixel(9, 9), colors::white);
    EXPECT_EQ(picture.pixel(10, 10), std::nullopt);
}

TEST(PictureResize, APictureOfZeroSizeDrawsNothing) {
    // Zero size: clearing, drawing and printing must neither fail nor leave any pixel, and the
    // snapshot is a null image.
    PictureBox doorbell;
    doorbell.resize(0, 0);
    doorbell.setDrawMode(DrawMode::exclusiveOr);
    doorbell.clear();
    doorbell.circle(0, 0, 5);
    doorbell.print("Ж");
    EXPECT_EQ(doorbell.pixel(0, 0), std::nullopt);
    EXPECT_TRUE(doorbell.snapshot().isNull());
}

TEST(PictureText, PrintsInTheForeColourAndMovesOnByTheMeasuredWidth) {
    PictureBox picture;
    picture.resize(300, 60);
    picture.setBackColor(colors::black);
    picture.clear();
    picture.setForeColor(colors::white);
    ASSERT_TRUE(picture.setFont({"Times New Roman Cyr", 12, false}));
    const double pixels = picture.textWidth("Легенда:");
    EXPECT_GT(pixels, 20);
    picture.setScaleTwips();
    // In twips the measured width is the pixel width scaled by twipsPerPixelX.
    const double width = picture.textWidth("Легенда:");
    const double height = picture.textHeight("Легенда:");
    EXPECT_DOUBLE_EQ(width, pixels * picture.twipsPerPixelX());
    EXPECT_GT(height, 0);

    picture.setCurrentPosition(150, 150);
    // sameLine leaves currentY as it was and moves currentX on by the measured width.
    picture.print("Легенда:", TextEnd::sameLine);
    EXPECT_DOUBLE_EQ(picture.currentX(), 150 + width);
    EXPECT_DOUBLE_EQ(picture.currentY(), 150);

    int lit = 0;
    const QImage image = picture.snapshot();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                ++lit;
                // The bounds take the text to start at pixel 10 on both axes, with one pixel of
                // slack to the left and at the end.
                EXPECT_GE(x, 9);
                EXPECT_LE(x, 10 + width / picture.twipsPerPixelX() + 1);
                EXPECT_GE(y, 10);
                EXPECT_LE(y, 10 + height / picture.twipsPerPixelY());
            }
    EXPECT_GT(lit, 20);
}

}  // namespace
}  // namespace tessmoor
