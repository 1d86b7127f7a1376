// The figure's geometry, the conic through the current state and the scene's texts, on a
// recording canvas.

#include "common/core/recording_canvas.h"
#include "twobody/vaunder/draw/current_conic.h"
#include "twobody/vaunder/draw/precession_picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vaunder {
namespace {

struct Scene {
    PrecessionShared shared;
    PrecessionRun run;
    tessmoor::RecordingCanvas canvas{329, 401};
    PrecessionPicture picture{canvas, shared, run};
    tessmoor::UniformRandom random;
    Scene(double b, double r0, double v0) {
        shared.Oblateness = b;
        shared.StartDistance = r0;
        shared.StartSpeed = v0;
        ResetPrecession(shared, run);
        picture.ApplySkyColors();
        picture.FitScale();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& op : canvas.opsOfKind(tessmoor::OpKind::text)) out.push_back(op.text);
        return out;
    }
};

TEST(PrecessionGeometry, AtTheDefaultsThePlanetIsDrawnReducedOnAScaleOfNinetyFivePercent) {
    // L = 329: s = 0.95 x 0.45 x 329/8 = 17.581; r1 = 1.2388 < 1.25, so P = CInt(0.7 r1 s) = 15;
    // m = CInt(0.25 P) = 4 is raised to CInt(0.015 L) = 5.
    Scene s(0.5, 8, 0.55);
    const ScreenGeometry& g = s.picture.geometry();
    EXPECT_FLOAT_EQ(g.Scale, static_cast<float>(static_cast<float>(0.45 * 329 / 8) * 0.95));
    EXPECT_EQ(g.PlanetRadius, 15);
    EXPECT_EQ(g.MarkerRadius, 5);
    EXPECT_EQ(g.RingRadius, 6);
    EXPECT_EQ(g.CentreX, 164);  // 164.5 to even
    EXPECT_EQ(g.CentreY, 200);
    // A = CInt(0.08 v_top 0.45 L / v_top) = CInt(11.844), a third of it for the half-width.
    EXPECT_EQ(g.ArrowHead, 12);
    EXPECT_EQ(g.ArrowHalfWidth, 4);
}

TEST(PrecessionGeometry, AFarPericentreKeepsTheFullScaleAndPlanet) {
    Scene s(0, 5, 1);  // circular: r1 = r0 = 5
    EXPECT_FLOAT_EQ(s.picture.geometry().Scale, static_cast<float>(0.45 * 329 / 5));
    EXPECT_EQ(s.picture.geometry().PlanetRadius, 30);  // CInt(29.61)
    EXPECT_EQ(s.picture.geometry().MarkerRadius, 8);   // CInt(0.25 P) = CInt(7.5), halves to even
}

TEST(PrecessionScene, TellsWhenThePlanetIsShownSmallerOnlyBelowOnePointOneFive) {
    Scene closed2(-1, 8, 0.4056);  // r1 = 1.0991: 1/(0.7 r1) = 1.30
    closed2.picture.RedrawPrecessionScene(closed2.random, 10);
    ASSERT_EQ(closed2.texts().size(), 1u);
    EXPECT_EQ(closed2.texts()[0], " Изображение планеты уменьшено в 1.30 раз");
    Scene defaults(0.5, 8, 0.55);
    defaults.picture.RedrawPrecessionScene(defaults.random, 10);
    EXPECT_TRUE(defaults.texts().empty());
}

TEST(CurrentConic, WithoutDeformationIsTheOrbitItself) {
    // After a third of a period of a Kepler orbit, every point of the conic through the state
    // keeps |P| + |P - F| = 2a with F the empty focus, and the conic's pericentre is the orbit's.
    PrecessionShared shared;
    shared.Oblateness = 0;
    shared.StartSpeed = 0.7;
    PrecessionRun run;
    ResetPrecession(shared, run);
    for (int call = 0; call < 333; ++call) ASSERT_TRUE(PerturbedSubsteps(run, 0));
    const std::optional<CurrentConic> conic = ConicThrough(run.satellite, 16);
    ASSERT_TRUE(conic);
    const double a = (8 + run.OtherApsis) / 2;
    EXPECT_NEAR(conic->SemiMajor, a, 1e-9);
    const tessmoor::Vec2 f = conic->emptyFocus();
    // The start (0, 8) was the apocentre, so the empty focus lies on +y at 2ae.
    EXPECT_NEAR(f.x, 0, 1e-6);
    EXPECT_NEAR(f.y, 8 - run.OtherApsis, 1e-6);
    for (int i = 0; i < 1000; i += 37) {
        const tessmoor::Vec2 p = conic->pointAt(i * 2 * 3.14159265358979 / 1000);
        EXPECT_NEAR(std::hypot(p.x, p.y) + std::hypot(p.x - f.x, p.y - f.y), 2 * a, 1e-6) << i;
    }
    const tessmoor::Vec2 here = conic->pointAt(0);
    EXPECT_NEAR(here.x, run.satellite.x, 1e-9);
    EXPECT_NEAR(here.y, run.satellite.y, 1e-9);
}

TEST(CurrentConic, AtAnApocentrePassesThroughTheSatellite) {
    // At a turning point (no radial speed) inside the circular speed the satellite is at its
    // apocentre: the conic's point t = 0 is the satellite, not the pericentre in its direction.
    tessmoor::KeplerBody apocentre;
    apocentre.start(0, 8, 0.55 / std::sqrt(8.0), 0);
    const std::optional<CurrentConic> conic = ConicThrough(apocentre, 16);
    ASSERT_TRUE(conic);
    EXPECT_NEAR(conic->pointAt(0).x, 0, 1e-12);
    EXPECT_NEAR(conic->pointAt(0).y, 8, 1e-12);
    EXPECT_NEAR(conic->Apocentre, 8, 1e-12);
}

TEST(CurrentConic, NoneForAnOpenOrTinyOrbit) {
    tessmoor::KeplerBody open;
    open.start(0, 2, 1.2, 0);  // v^2 r = 2.88 > 2
    EXPECT_FALSE(ConicThrough(open, 100));
    tessmoor::KeplerBody wide;
    wide.start(0, 8, 0.34, 0);  // a = 8/(2 - 0.925) = 7.44 > 2 r_max for r_max = 3
    EXPECT_FALSE(ConicThrough(wide, 6));
}

TEST(OsculatingPeriod, ClosesOnItsStartFromAStateOfTheDeformedPlanet) {
    // Paused near the pericentre of the default run, where the kept factor of the deformed
    // planet is a third larger than the Kepler one: one osculating period on the Kepler force
    // comes back to the start within the step's error (1e-5 here; a first stage on the deformed
    // planet's factor would miss it by 0.07).
    PrecessionShared shared;
    PrecessionRun run;
    ResetPrecession(shared, run);
    for (int call = 0; call < 480; ++call) ASSERT_TRUE(PerturbedSubsteps(run, 0.5));
    const std::optional<OsculatingPeriod> period = OsculatingPeriodOf(run.satellite, 8, run.SubstepsPerCall);
    ASSERT_TRUE(period);
    tessmoor::KeplerBody body = period->start;
    for (int i = 0; i < period->calls; ++i) KeplerSubsteps(body, period->step, period->substeps);
    EXPECT_NEAR(body.x, run.satellite.x, 1e-4);
    EXPECT_NEAR(body.y, run.satellite.y, 1e-4);
    EXPECT_NEAR(body.vx, run.satellite.vx, 1e-4);
    EXPECT_NEAR(body.vy, run.satellite.vy, 1e-4);
}

TEST(PrecessionScene, TheFallIsToldAtTwentyPixelsDown) {
    Scene s(-1, 8, 0.35);
    s.picture.ShowFall();
    const auto texts = s.canvas.opsOfKind(tessmoor::OpKind::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " Спутник упал на планету");
    EXPECT_EQ(texts[0].points[0].x, 0);
    EXPECT_EQ(texts[0].points[0].y, 20);
    EXPECT_EQ(texts[0].color, tessmoor::rgb(255, 255, 255));
}

}  // namespace
}  // namespace vaunder
