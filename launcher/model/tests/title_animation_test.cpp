// The title animation: the orbit it integrates, the layout of its picture and what a frame draws.

#include "common/core/recording_canvas.h"
#include "launcher/draw/title_picture.h"
#include "launcher/model/title_animation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zentaro {
namespace {

// Same order as the window's load: the constants first, then the orbit, which starts from
// TitleSpeed.
TitleAnimation StartedAnimation() {
    TitleAnimation a;
    SetTitleConstants(a);
    ResetTitleOrbit(a);
    return a;
}

// Specific orbital energy v^2/2 - 1/r with gravitational parameter 1. At the start it is 1.27^2/2
// - 1 = -0.19355, which equals -1/(2a) for a = 2.58331.
double Energy(const TitleAnimation& a) {
    const auto& p = a.Planet;
    return (p.vx * p.vx + p.vy * p.vy) / 2 - 1 / std::hypot(p.x, p.y);
}

class FrameCounter final : public TitleAnimationSink {
public:
    void titleFrame(const TitleAnimation&) override { ++frames; }
    int frames = 0;
};

TEST(TitleOrbit, EllipseHasTheSemiAxesOfItsStartSpeed) {
    const TitleAnimation a = StartedAnimation();
    // a = 1 / (2 - 1.6129) = 2.58331, and b = sqrt(2.58331) * 1.27 = 1.60727 * 1.27 = 2.04123.
    EXPECT_NEAR(a.SemiMajor, 2.58331, 1e-5);
    EXPECT_NEAR(a.SemiMinor, 2.04123, 1e-5);
    EXPECT_EQ(a.Planet.x, -1);
    EXPECT_EQ(a.Planet.vy, 1.27);
    EXPECT_EQ(a.Planet.k, -1);
}

TEST(TitleOrbit, ClosesAfterOnePeriodKeepingItsEnergy) {
    TitleAnimation a = StartedAnimation();
    const double startEnergy = Energy(a);
    // Period 2 pi a^1.5 in steps of 2 pi / 300: about 1246.
    const double a3 = std::pow(1 / (2 - 1.27 * 1.27), 1.5);
    // 2.58331^1.5 = 4.15208; times 300 this gives 1245.6, which rounds to 1246 steps.
    const int steps = static_cast<int>(std::lround(300 * a3));
    EXPECT_EQ(steps, 1246);
    double farthest = 0;
    for (int i = 0; i < steps; ++i) {
        TitleOrbitStep(a);
        farthest = std::max(farthest, std::hypot(a.Planet.x, a.Planet.y));
    }
    EXPECT_NEAR(farthest, 2 * 2.58331 - 1, 1e-3);  // the aphelion 2a - 1
    EXPECT_NEAR(a.Planet.x, -1, 0.02);
    EXPECT_NEAR(a.Planet.y, 0, 0.02);
    // The energy must hold to one part in a million over a whole period, which tests the
    // integrator and not the picture.
    EXPECT_NEAR(Energy(a), startEnergy, 1e-6 * std::abs(startEnergy));
}

TEST(TitleOrbit, ATickIsNineStepsInThreeFramesAndTheCircleTurnsOnceIn300Steps) {
    TitleAnimation a = StartedAnimation();
    TitleAnimation stepped = a;
    FrameCounter counter;
    // A tick is kFramesPerTick frames of StepsPerFrame steps, 3 x 3 = 9. It must leave the same
    // state as nine bare steps, with the sink called once per frame.
    TitleAnimationTick(a, counter);
    for (int i = 0; i < 9; ++i) TitleOrbitStep(stepped);
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(a.Planet, stepped.Planet);
    EXPECT_EQ(a.Phase, stepped.Phase);

    TitleAnimation circle = StartedAnimation();
    for (int i = 0; i < 300; ++i) TitleOrbitStep(circle);
    // 300 phase steps of 2 pi / 300 add exactly one full turn to the start angle of -pi/2.
    EXPECT_NEAR(circle.Phase, -3.14159265358979 / 2 + 2 * 3.14159265358979, 1e-12);
}

// Expected layout values for a 160 by 112 pixel picture; any change to the layout rules changes
// them.
TEST(TitlePicture, LaysOutA160By112PictureAsDesigned) {
    const TitlePicture p = LayOutTitlePicture(StartedAnimation(), 160, 112);
    EXPECT_NEAR(p.Scale, 21.95, 0.005);
    EXPECT_EQ(p.StarX, 45);
    EXPECT_EQ(p.StarY, 56);
    EXPECT_NEAR(p.ArrowScale, 39.69, 0.005);
    EXPECT_EQ(p.ArrowHeadLength, 10);
    EXPECT_EQ(p.ArrowHalfWidth, 3);
    EXPECT_EQ(p.StarRadius, 11);
}

TEST(TitlePicture, TraceFollowsCloserWhereThePlanetIsFast) {
    struct Case {
        float speed;
        int tail;
    };
    // The tail index falls as the speed rises: 11 at the start speed 1.27, 4 at 20 and 3 at 100,
    // and it is 19 at both 0.305 and 0.1.
    for (const Case c : {Case{1.27f, 11}, Case{0.305f, 19}, Case{0.1f, 19}, Case{20.0f, 4}, Case{100.0f, 3}}) {
        EXPECT_EQ(TitleTailIndex(c.speed), c.tail) << c.speed;
    }
}

TEST(TitlePicture, StarDotsAreTheSameAtEveryStart) {
    const TitleAnimation a = StartedAnimation();
    const TitlePicture p = LayOutTitlePicture(a, 160, 112);
    tessmoor::RecordingCanvas first(160, 112), second(160, 112);
    DrawTitleBackdrop(first, p);
    DrawTitleBackdrop(second, p);
    const auto dots = first.opsOfKind(tessmoor::OpKind::point);
    // Two draws of the backdrop give the same 42 dots, so the star field is reproducible and not
    // new at each start. The pen widths alternate 2, 1, beginning with the first dot.
    ASSERT_EQ(dots.size(), 42u);
    const auto again = second.opsOfKind(tessmoor::OpKind::point);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].points, again[i].points);
        EXPECT_EQ(dots[i].color, again[i].color);
        EXPECT_EQ(dots[i].state.penWidth, i % 2 == 0 ? 2 : 1);
    }
}

TEST(TitlePicture, VelocityArrowPointsStraightUpFromTheStart) {
    const TitleAnimation a = StartedAnimation();
    TitlePicture p = LayOutTitlePicture(a, 160, 112);
    ResetTitleTrails(p, a);
    tessmoor::RecordingCanvas canvas(160, 112);
    DrawTitleVelocityArrow(canvas, p, a);
    const auto lines = canvas.opsOfKind(tessmoor::OpKind::line);
    // At the start the velocity is (0, 1.27), so the shaft is vertical and 0.45 of the picture
    // height long, 0.45 x 112 = 50.4 pixels; the other two lines are the barbs.
    ASSERT_EQ(lines.size(), 3u);
    const auto shaft = lines[0].points;
    EXPECT_EQ(std::lround(shaft[0].x), std::lround(shaft[1].x));
    EXPECT_NEAR(shaft[0].y - shaft[1].y, 0.45 * 112, 0.5);
    // Barbs are mirror images about the shaft.
    EXPECT_DOUBLE_EQ(lines[1].points[1].x + lines[2].points[1].x, 2 * shaft[1].x);
}

TEST(TitlePicture, FirstFrameDrawsFromTheStartAndLaterFramesFollowTheBodies) {
    TitleAnimation a = StartedAnimation();
    TitlePicture p = LayOutTitlePicture(a, 160, 112);
    ResetTitleTrails(p, a);
    tessmoor::RecordingCanvas canvas(160, 112);
    TitleTrailsSink sink(canvas, p);
    for (int i = 0; i < 3; ++i) TitleOrbitStep(a);
    sink.titleFrame(a);
    const auto lines = canvas.opsOfKind(tessmoor::OpKind::line);
    ASSERT_EQ(lines.size(), 6u);
    // The erase strokes and both traces lie on the start positions: zero length.
    for (const std::size_t i : {0u, 2u, 4u, 5u}) EXPECT_EQ(lines[i].points[0], lines[i].points[1]) << i;
    EXPECT_EQ(lines[1].state.penWidth, 3);
    EXPECT_EQ(lines[1].color, (tessmoor::Color{255, 255, 255}));
    EXPECT_EQ(lines[4].color, (tessmoor::Color{255, 0, 0}));
    EXPECT_EQ(lines[5].color, (tessmoor::Color{0, 255, 0}));
    EXPECT_EQ(lines[5].state.penWidth, 1);
    // After the frame, TailIndex is 11, the value TitleTailIndex gives for the start speed of
    // 1.27.
    EXPECT_EQ(p.TailIndex, 11);
    // The first trail point already holds the planet's position after the three steps, mapped as
    // StarX plus Scale times x.
    EXPECT_FLOAT_EQ(p.EllipseTrailX[0], static_cast<float>(p.StarX + p.Scale * a.Planet.x));
}

}  // namespace
}  // namespace zentaro
