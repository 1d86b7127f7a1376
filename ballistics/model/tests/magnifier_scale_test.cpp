#include "ballistics/model/magnifier_scale.h"

#include "ballistics/model/tests/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ballistics {
namespace {

using testing::Launch;
using testing::ModelWith;

// Launch i prepared in the upright frame, its body at the start.
BallisticModel Prepared(const std::vector<Launch>& launches, int i = 1) {
    BallisticModel m = ModelWith(launches);
    m.run.PortraitLayout = kTrue;
    m.shared.CurrentLaunch = i;
    PrepareSequentialLaunch(m);
    return m;
}

struct PicturePoint {
    double x, y;
};
PicturePoint Map(const MagnifierScale& z, double x, double y) {
    return {z.OriginX + z.Scale * x, z.OriginY - z.Scale * y};
}
bool Inside(const MagnifierScale& z, PicturePoint p) {
    return p.x >= 0 && p.y >= 0 && p.x <= z.Width && p.y <= z.Height;
}

TEST(MagnifierScale, ALaunchAtRestBeforeItsStartIsBoxedAsOnePoint) {
    const BallisticModel m = Prepared({{0, 0, 0, 45}});
    const MagnifierScale z = ComputeMagnifierScale(m, 400, 300);
    // Both sides count as 0.1: the scale fills 85 % of the shorter side with them.
    EXPECT_DOUBLE_EQ(z.Scale, 0.85 * 300 / 0.1);
    const PicturePoint body = Map(z, m.run.Body.X, m.run.Body.Y);
    EXPECT_NEAR(body.x, 200, 1e-9);
    EXPECT_NEAR(body.y, 150, 1e-9);
}

TEST(MagnifierScale, ACircularOrbitIsFramedWholeWithThePlanetInTheMiddle) {
    const BallisticModel m = Prepared({{0, 0.1, 1, 90}});
    const MagnifierScale z = ComputeMagnifierScale(m, 400, 300);
    EXPECT_NEAR(z.Scale, 0.85 * 300 / 2.2, 0.85 * 300 / 2.2 * 1e-4);
    EXPECT_NEAR(z.OriginX, 200, 0.05);
    EXPECT_NEAR(z.OriginY, 150, 0.05);
}

TEST(MagnifierScale, AClimbStraightUpIsFramedFromTheSiteToItsTopUntilItFalls) {
    BallisticModel m = Prepared({{30, 0, 0.8, 0}});
    const LaunchRecord& l = m.shared.Launch(1);
    ASSERT_GE(l.Eccentricity, 0.98);
    const MagnifierBox climbing = ComputeMagnifierBox(m);
    EXPECT_NEAR(climbing.ymax, 2 * l.SemiMajorAxis * std::cos(l.PlaceRadians), 1e-12);
    EXPECT_NEAR(climbing.xmax, 2 * l.SemiMajorAxis * std::sin(l.PlaceRadians), 1e-12);
    // Falling back, under way: only the site and the body.
    m.shared.StepCount = 100;
    m.run.Body.Vx = -m.run.Body.Vx;
    m.run.Body.Vy = -m.run.Body.Vy;
    m.run.Body.X *= 1.2;
    m.run.Body.Y *= 1.2;
    const MagnifierBox falling = ComputeMagnifierBox(m);
    EXPECT_NEAR(falling.ymax, 1.2 * std::cos(l.PlaceRadians), 1e-12);
    EXPECT_NEAR(falling.ymin, std::cos(l.PlaceRadians), 1e-12);
}

// What the body flies next stays in the magnifier fitted at any moment of a bound flight.
TEST(MagnifierScale, TheOrbitAheadStaysInThePicture) {
    for (const Launch& launch : {Launch{0, 0.2, 1.2, 70}, Launch{40, 0, 0.8, -45}, Launch{-90, 0.5, 0.6, 120}}) {
        SCOPED_TRACE(launch.direction);
        BallisticModel m = Prepared({launch});
        m.run.Running = kTrue;
        NullLaunchSink none;
        for (int fit = 0; fit < 5 && tessmoor::IsSet(m.run.Running); ++fit) {
            const MagnifierScale z = ComputeMagnifierScale(m, 350, 450);
            ASSERT_TRUE(std::isfinite(z.Scale) && z.Scale > 0);
            for (int t = 0; t < 40 && tessmoor::IsSet(m.run.Running); ++t) {
                LaunchTick(m, none);
                const PicturePoint p = Map(z, m.run.Body.X, m.run.Body.Y);
                EXPECT_TRUE(Inside(z, p)) << "fit " << fit << ", tick " << t << ": " << p.x << ", " << p.y;
            }
        }
    }
}

// Between launches the body lies where the last one ended; the magnifier is fitted to the next.
TEST(MagnifierScale, BetweenLaunchesItIsFittedToTheNextStart) {
    BallisticModel m = Prepared({{0, 0, 0.7, 45}, {0, 0.1, 1, 90}});
    const MagnifierScale next = ComputeMagnifierScale(Prepared({{0, 0, 0.7, 45}, {0, 0.1, 1, 90}}, 2), 400, 300);
    m.run.Running = kTrue;
    NullLaunchSink none;
    while (tessmoor::IsSet(m.run.Running)) LaunchTick(m, none);
    ASSERT_EQ(m.run.LastEnd, LaunchEnd::Landed);
    ASSERT_EQ(m.shared.CurrentLaunch, 2);
    const MagnifierScale z = ComputeMagnifierScale(m, 400, 300);
    EXPECT_NEAR(z.Scale, next.Scale, 1e-9 * next.Scale);
    EXPECT_NEAR(z.OriginX, next.OriginX, 1e-6);
    EXPECT_NEAR(z.OriginY, next.OriginY, 1e-6);
}

TEST(MagnifierScale, StaysFiniteForATinyBoxAndAPictureOfNoSize) {
    // A launch straight up at a thousandth of the circular speed climbs about a millionth: from
    // place 30 both sides of its box are that small, not 0.
    BallisticModel m = Prepared({{30, 0, 0.001, 0}});
    const MagnifierScale tiny = ComputeMagnifierScale(m, 400, 300);
    EXPECT_TRUE(std::isfinite(tiny.Scale));
    EXPECT_LE(tiny.Scale, 0.85 * 400 / kLeastMagnifiedSide);
    EXPECT_GT(tiny.Scale, kMagnifierPlanetLimit);
    EXPECT_TRUE(Inside(tiny, Map(tiny, m.run.Body.X, m.run.Body.Y)));

    const MagnifierScale none = ComputeMagnifierScale(Prepared({{0, 0.1, 1, 90}}), 0, -5);
    EXPECT_EQ(none.Width, 1);
    EXPECT_EQ(none.Height, 1);
    EXPECT_TRUE(std::isfinite(none.Scale) && none.Scale > 0);
    EXPECT_TRUE(std::isfinite(none.OriginX) && std::isfinite(none.OriginY));
}

}  // namespace
}  // namespace ballistics
