#include "ballistics/model/launch_run.h"
#include "ballistics/model/theory_curves.h"
#include "ballistics/model/tests/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ballistics {
namespace {

using testing::Launch;
using testing::ModelWith;
using tessmoor::Vec2;

double Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The drawn conic starts at the body, heads the way the body flies, and is the ellipse with
// foci at the centre and at its empty focus; its apsides are its nearest and farthest points.
TEST(TheoreticalTrajectory, ConicRunsThroughTheBodyWithItsFoci) {
    struct Case { Launch launch; bool upright; BodyState body; };
    BodyState fromLaunch{};
    const Case cases[] = {
        {{0, 0.2, 0.9, 45}, true, fromLaunch},
        {{30, 0.5, 1.2, 80}, true, fromLaunch},
        {{-60, 0.1, 0.6, -30}, false, fromLaunch},
        {{150, 1.0, 1.05, 120}, false, fromLaunch},
        // A body on the x axis to the right of the centre, flying clockwise (down).
        {{0, 0.2, 1.0, 80}, true, BodyState{1.2, 0, 0, -0.8, 1.2, 0.8}},
    };
    for (const Case& c : cases) {
        BallisticModel m = ModelWith({c.launch});
        m.run.PortraitLayout = tessmoor::AsFlag(c.upright);
        const BodyState body = c.body.R > 0 ? c.body : InitialBodyState(m.shared.Launch(1), c.upright);
        const auto conic = TheoreticalTrajectory(m, 1, body);
        ASSERT_TRUE(conic.has_value());
        ASSERT_EQ(conic->points.size(), 1001u);
        const Vec2 start{body.X, body.Y};
        EXPECT_LT(Dist(conic->points[0], start), 1e-9) << c.launch.place << " " << c.launch.direction;
        const Vec2 ahead{conic->points[1].x - start.x, conic->points[1].y - start.y};
        EXPECT_GT(ahead.x * body.Vx + ahead.y * body.Vy, 0);
        const double a = conic->semiMajorAxis;
        EXPECT_NEAR(Dist(conic->emptyFocus, {0, 0}), conic->apogee - conic->perigee, 1e-12);
        for (const Vec2& p : conic->points) {
            ASSERT_NEAR(Dist(p, {0, 0}) + Dist(p, conic->emptyFocus), 2 * a, 1e-9);
        }
        EXPECT_NEAR(Dist(conic->perigeePoint, {0, 0}), conic->perigee, 1e-12);
        EXPECT_NEAR(Dist(conic->apogeePoint, {0, 0}), conic->apogee, 1e-12);
        EXPECT_NEAR(Dist(conic->perigeePoint, conic->apogeePoint), 2 * a, 1e-9);
    }
}

TEST(TheoreticalTrajectory, FallLinesAndOrbitsTooLargeToDraw) {
    BallisticModel m = ModelWith({{0, 0.5, 1.36, 45}, {0, 20, 1.355, 60}, {90, 0.5, 0.8, 0}, {90, 0, 0.3, 180}});
    ASSERT_GE(m.shared.Launch(2).SemiMajorAxis, 60);
    EXPECT_FALSE(TheoreticalTrajectory(m, 1, InitialBodyState(m.shared.Launch(1), true)).has_value());
    EXPECT_FALSE(TheoreticalTrajectory(m, 2, InitialBodyState(m.shared.Launch(2), true)).has_value());

    for (bool upright : {true, false}) {
        m.run.PortraitLayout = tessmoor::AsFlag(upright);
        const auto high = TheoreticalTrajectory(m, 3, InitialBodyState(m.shared.Launch(3), upright));
        ASSERT_TRUE(high && high->radial);
        // The top lies on the line through the launch point, at 2a from the centre.
        const BodyState start = InitialBodyState(m.shared.Launch(3), upright);
        const double top = 2 * m.shared.Launch(3).SemiMajorAxis;
        EXPECT_NEAR(high->top.x, start.X / start.R * top, 1e-12);
        EXPECT_NEAR(high->top.y, start.Y / start.R * top, 1e-12);
        EXPECT_TRUE(high->markerOutsidePlanet);
    }
    const auto low = TheoreticalTrajectory(m, 4, InitialBodyState(m.shared.Launch(4), true));
    ASSERT_TRUE(low && low->radial);
    EXPECT_EQ(2 * m.shared.Launch(4).SemiMajorAxis > 1, low->markerOutsidePlanet);
}

TEST(EnvelopeFamily, EqualLaunchesFromAboveTheSurface) {
    struct Case { std::vector<Launch> launches; bool autoscale; bool family; };
    const Case cases[] = {
        {{{0, 0.1, 0.8, 20}, {0, 0.1, 0.8, 45}, {0, 0.1, 0.8, 70, 2}}, true, true},
        {{{0, 0.1, 0.8, 20}, {0, 0.1, 0.8, 45}, {0, 0.1, 0.8, 70}}, false, false},
        {{{0, 0, 0.8, 20}, {0, 0, 0.8, 45}, {0, 0, 0.8, 70}}, true, false},        // from the surface
        {{{0, 0.1, 0.8, 20}, {0, 0.1, 0.8, 45}}, true, false},                     // two launches
        {{{0, 0.1, 0.8, 20}, {0, 0.1, 0.8, 45}, {0, 0.1, 0.81, 70}}, true, false}, // another speed
        {{{0, 0.1, 0.8, 20}, {5, 0.1, 0.8, 45}, {0, 0.1, 0.8, 70}}, true, false},  // another place
        {{{0, 0.1, 0.3, 20}, {0, 0.1, 0.3, 45}, {0, 0.1, 0.3, 70}}, true, false},  // too slow
        // Escaping launches carry the marker axis 64 and have no ellipses to envelop.
        {{{0, 0.5, 1.4, 20}, {0, 0.5, 1.4, 45}, {0, 0.5, 1.4, 70}}, true, false},
    };
    for (const Case& c : cases) {
        BallisticModel m = ModelWith(c.launches);
        m.shared.AutoscaleFlag = tessmoor::AsFlag(c.autoscale);
        EXPECT_EQ(IsEnvelopeFamily(m.shared), c.family) << c.launches.size() << " " << c.launches[2 % c.launches.size()].speed;
    }
}

// The envelope of equal-speed launches touches every trajectory of the family and none crosses
// it: on an orbit of semi-major axis a, |P| + |P - L| <= 4a - r0 for the launch point L, with
// equality where the orbit meets the envelope ellipse of foci 0 and L. The empty foci lie on the
// circle of radius 2a - r0 about L.
TEST(EnvelopeFamily, EnvelopeTouchesEveryTrajectoryAndNoneCrossesIt) {
    for (bool upright : {true, false}) {
        std::vector<Launch> family;
        for (double dir = -170; dir <= 170; dir += 20) family.push_back({35, 0.3, 0.95, dir});
        BallisticModel m = ModelWith(family);
        m.run.PortraitLayout = tessmoor::AsFlag(upright);
        ASSERT_TRUE(IsEnvelopeFamily(m.shared));
        const double r0 = 1.3;
        const double a = m.shared.EnteredLaunch.SemiMajorAxis;
        const double reach = 4 * a - r0;
        const EnvelopeCurves env = EnvelopeOfFamily(m);
        const Vec2 l = env.launchPoint;
        const BodyState start = InitialBodyState(m.shared.Launch(1), upright);
        EXPECT_NEAR(l.x, start.X, 1e-12);
        EXPECT_NEAR(l.y, start.Y, 1e-12);
        EXPECT_NEAR(env.fociRadius, 2 * a - r0, 1e-12);
        ASSERT_EQ(env.envelope.size(), 1001u);
        for (const Vec2& p : env.envelope) ASSERT_NEAR(Dist(p, {0, 0}) + Dist(p, l), reach, 1e-9);

        for (int i = 1; i <= m.shared.LaunchCount(); ++i) {
            const auto conic = TheoreticalTrajectory(m, i, InitialBodyState(m.shared.Launch(i), upright));
            ASSERT_TRUE(conic.has_value());
            double most = 0;
            for (const Vec2& p : conic->points) most = std::max(most, Dist(p, {0, 0}) + Dist(p, l));
            EXPECT_LE(most, reach + 1e-9) << "launch " << i;
            // Touches, to the resolution of 1000 chords (coarsest on the near-vertical launches).
            EXPECT_GT(most, reach - 1e-3) << "launch " << i;
            EXPECT_NEAR(Dist(conic->emptyFocus, l), env.fociRadius, 1e-9) << "launch " << i;
        }
    }
}

}  // namespace
}  // namespace ballistics
