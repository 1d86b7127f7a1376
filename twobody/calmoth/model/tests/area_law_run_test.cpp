// The area-law run: the kinds of orbit and their figures, equal areas in equal times against
// the analytic sector, the closed ellipse after one period, the open run back at its
// pericentre, and the command line.

#include "twobody/calmoth/model/area_law_run.h"

#include "common/core/numbers.h"
#include "twobody/model/tests/speed_box_run_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace calmoth {
namespace {

// Counts what a run's ticks ask the picture to draw and keeps each sector's final figure.
class SectorLog final : public AreaLawSink {
public:
    void bodyStepped() override { ++steps; }
    void sectorFigureShown(double figure, bool complete) override {
        // Only a sector's last moving tick passes complete, so finals keeps one figure per sector.
        if (complete) finals.push_back(figure);
        last = figure;
    }
    void sectorBegins() override { ++boundaries; }
    void halfTurned() override { ++turns; }
    void runEnded() override { ++ends; }
    int steps = 0, boundaries = 0, turns = 0, ends = 0;
    double last = 0;
    std::vector<double> finals;
};

// Passes q as exactly v × v; the parabola's reset still replaces both.
AreaLawState resetAt(double v, bool widePicture = false) {
    AreaLawState run;
    ResetAreaLawRun(run, v, v * v, widePicture);
    return run;
}

// Returns the number the tests expect to be 336 for an ellipse (16 × 21 ticks) and 672 for an open
// run.
int runToEnd(AreaLawState& run, SectorLog& log) {
    return twobody::testing::runToEnd(run, [&] { AreaLawTick(run, log); });
}

struct KindCase {
    const char* name;
    double v;
    OrbitKind kind;
    std::int32_t factor;
    std::string figure;
    double span;
    std::string label;
};

class ResetKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ResetKinds, GiveKindFactorFigureAndSpan) {
    const KindCase& c = GetParam();
    // No wide picture, so no ellipse here lies on its side.
    const AreaLawState run = resetAt(c.v);
    EXPECT_EQ(run.Kind, c.kind);
    EXPECT_EQ(run.AreaFactor, c.factor);
    // Four digits, rounded; the factor is chosen so that the figure fits.
    EXPECT_EQ(tessmoor::formatNumber(run.TheoryArea, "0000", false), c.figure);
    EXPECT_NEAR(run.TimeSpan, c.span, 1e-6 * c.span);
    if (!c.label.empty()) {
        EXPECT_EQ(run.Label, c.label);
    }
    EXPECT_EQ(tessmoor::IsSet(run.IncomingPending), IsOpen(c.kind));
    // 320000 = 16 sectors × 20 ticks × 200 steps × 5 substeps.
    EXPECT_DOUBLE_EQ(run.step.h, run.TimeSpan / 320000);
}

const double kTwoPi = 2 * 3.14159265358979;
// StartSpeed: a ≈ 6.649, b ≈ 3.507, a b ≈ 23.32, factor 100 gives 2332. LongEllipseFactorTen: q ≈
// 1.974, a ≈ 38.5, a b ≈ 335.6, factor 10 gives 3356. NearParabolic: q ≈ 1.988 > 1.98, so it runs
// open over 20π with the elliptic caption, a ≈ 84.03. An empty label is not checked.
INSTANTIATE_TEST_SUITE_P(
    Speeds, ResetKinds,
    ::testing::Values(
        KindCase{"Circle", 1, OrbitKind::ellipse, 1000, "1000", kTwoPi, " Круговая орбита "},
        KindCase{"StartSpeed", 1.36, OrbitKind::ellipse, 100, "2332", kTwoPi * std::pow(1 / (2 - 1.8496), 1.5),
                 " Эллиптическая орбита \n Большая полуось 6.65"},
        KindCase{"EllipticExample", 1.25, OrbitKind::ellipse, 1000, "4320", kTwoPi * std::pow(1 / (2 - 1.5625), 1.5), ""},
        KindCase{"LongEllipseFactorTen", 1.405, OrbitKind::ellipse, 10, "3356",
                 kTwoPi * std::pow(1 / (2 - 1.405 * 1.405), 1.5), ""},
        KindCase{"NearParabolic", 1.41, OrbitKind::nearParabolic, 1000, "2769", kTwoPi * 10,
                 " Эллиптическая орбита \n Большая полуось 84.03"},
        KindCase{"Parabola", kParabolaSpeed, OrbitKind::parabola, 1000, "2777", kTwoPi * 10,
                 " Параболическая траектория "},
        KindCase{"HyperbolicExample", 1.47, OrbitKind::hyperbola, 1000, "4330", kTwoPi * 15,
                 " Гиперболическая траектория "},
        KindCase{"FastestSpeed", 1.6, OrbitKind::hyperbola, 1000, "4712", kTwoPi * 15, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// sqrt(2) with q = 2 falls in the parabola band, and the reset stores 1.4142, not the full root.
TEST(AreaLawReset, ParabolaTakesTheSpeedTheBoxShows) {
    AreaLawState run;
    ResetAreaLawRun(run, std::sqrt(2.0), 2.0, false);
    EXPECT_EQ(run.Kind, OrbitKind::parabola);
    EXPECT_DOUBLE_EQ(run.InitialSpeed, 1.4142);
    EXPECT_DOUBLE_EQ(run.SpeedSq, 1.4142 * 1.4142);
    EXPECT_DOUBLE_EQ(run.body.vx, 1.4142);
}

// v = 0.5 gives q = 0.25 and a = 1/1.75 ≈ 0.571. The other apsis q a ≈ 0.1429 is nearer the sun,
// so the start is the aphelion and the signed eccentricity is negative.
TEST(AreaLawReset, SlowStartIsTheAphelion) {
    const AreaLawState run = resetAt(0.5);
    EXPECT_DOUBLE_EQ(run.conic.EccSigned, -0.75);
    EXPECT_NEAR(run.conic.OtherApsis, 0.1429, 1e-4);
}

TEST(AreaLawReset, WidePictureLaysTheEllipseOnItsSide) {
    const AreaLawState run = resetAt(1.25, true);
    EXPECT_TRUE(run.LyingOnItsSide);
    EXPECT_EQ(run.body.x, -1);
    EXPECT_EQ(run.body.vy, 1.25);
    EXPECT_FALSE(resetAt(1.25, false).LyingOnItsSide);
    // Open orbits, and an ellipse too long to close in its run, stand upright in any picture.
    EXPECT_FALSE(resetAt(1.47, true).LyingOnItsSide);
    // v = 1.41 is a near-parabolic ellipse, which never lies on its side.
    EXPECT_FALSE(resetAt(1.41, true).LyingOnItsSide);
}

// Every sector of an ellipse sweeps pi a b / 16, whatever its shape: each final figure is a b x
// factor, the theoretical one, and the sixteen together are the ellipse's area.
TEST(AreaLawPhysics, EllipseSectorsSweepEqualAreas) {
    // 0.5 starts at aphelion and 1.405 uses factor 10, so the law is checked for each shape and
    // factor.
    for (const double v : {1.0, 1.36, 0.5, 1.25, 1.405}) {
        SCOPED_TRACE(v);
        AreaLawState run = resetAt(v);
        SectorLog log;
        runToEnd(run, log);
        ASSERT_EQ(log.finals.size(), 16u);
        double sum = 0;
        for (const double f : log.finals) {
            EXPECT_NEAR(f, run.TheoryArea, 2e-4 * run.TheoryArea);
            sum += f;
        }
        const double analyticSector = 3.14159265358979 * run.conic.SemiMajor * run.conic.SemiMinor / 16;
        // sum / 16 is a b × factor; multiplying by π / 16 / factor turns it into π a b / 16.
        EXPECT_NEAR(sum / 16 * 3.14159265358979 / 16 / run.AreaFactor, analyticSector, 2e-4 * analyticSector);
    }
}

TEST(AreaLawPhysics, StartSpeedShowsTheTheoreticalFigureInEverySector) {
    AreaLawState run = resetAt(1.36);
    SectorLog log;
    runToEnd(run, log);
    // Every sector rounds to the same four digits as TheoryArea.
    for (const double f : log.finals) EXPECT_EQ(tessmoor::formatNumber(f, "0000", false), "2332");
}

TEST(AreaLawPhysics, EllipseClosesAfterOnePeriodKeepingEnergyAndAngularMomentum) {
    for (const double v : {0.5, 1.0, 1.36}) {
        SCOPED_TRACE(v);
        AreaLawState run = resetAt(v);
        const tessmoor::KeplerBody start = run.body;
        // The body starts at (0, 1) with velocity (v, 0). The energy is v²/2 − 1/r with r = 1, and
        // x vy − y vx = −v, hence the negative momentum below.
        const double energy = v * v / 2 - 1, momentum = v;
        SectorLog log;
        // 336 ticks: 16 sectors of 20 moving ticks and one boundary tick each.
        EXPECT_EQ(runToEnd(run, log), 336);
        EXPECT_EQ(log.steps, 16 * 20 * 200);
        EXPECT_EQ(log.ends, 1);
        const tessmoor::KeplerBody& b = run.body;
        EXPECT_NEAR(b.x, start.x, 1e-6);
        EXPECT_NEAR(b.y, start.y, 1e-6);
        EXPECT_NEAR(b.vx, start.vx, 1e-6);
        EXPECT_NEAR(b.vy, start.vy, 1e-6);
        EXPECT_NEAR(twobody::testing::energyOf(b), energy, 1e-9);
        EXPECT_NEAR(twobody::testing::momentumOf(b), -momentum, 1e-9);
        EXPECT_TRUE(run.Finished);
    }
}

// An open run goes out, is mirrored and comes back along the incoming branch to its pericentre,
// sweeping v/2 x span/16 in every sector of both halves.
TEST(AreaLawPhysics, OpenRunReturnsToItsPericentreWithEqualSectors) {
    for (const double v : {kParabolaSpeed, 1.41, 1.47, 1.6}) {
        SCOPED_TRACE(v);
        AreaLawState run = resetAt(v);
        SectorLog log;
        // Twice 336: the outward half and the incoming half.
        EXPECT_EQ(runToEnd(run, log), 672);
        EXPECT_EQ(log.turns, 1);
        ASSERT_EQ(log.finals.size(), 32u);
        for (const double f : log.finals) EXPECT_NEAR(f, run.TheoryArea, 1e-6 * run.TheoryArea);
        // The mirrored half ends back at the pericentre (0, 1) with the start velocity (v, 0).
        EXPECT_NEAR(run.body.x, 0, 1e-6);
        EXPECT_NEAR(run.body.y, 1, 1e-6);
        EXPECT_NEAR(run.body.vx, run.InitialSpeed, 1e-6);
        EXPECT_NEAR(run.body.vy, 0, 1e-6);
    }
}

TEST(AreaLawPhysics, EllipseFigureGrowsWithTheSquareOfTheTime) {
    AreaLawState run = resetAt(1.0);
    SectorLog log;
    // Ten of 20 ticks is half the time but a quarter of the final figure: 250 of 1000 for the
    // circle.
    for (int tick = 0; tick < 10; ++tick) AreaLawTick(run, log);
    EXPECT_EQ(tessmoor::formatNumber(log.last, "0000", false), "0250");
    for (int tick = 10; tick < 20; ++tick) AreaLawTick(run, log);
    EXPECT_EQ(tessmoor::formatNumber(log.last, "0000", false), "1000");
}

TEST(AreaLawPhysics, ReversedRunRetracesItsSector) {
    AreaLawState run = resetAt(1.36);
    SectorLog log;
    // 40 ticks are 20 moving, one boundary and 19 moving, so 39 × 200 = 7800 steps, the count
    // retraced below.
    for (int tick = 0; tick < 40; ++tick) AreaLawTick(run, log);
    tessmoor::KeplerBody& b = run.body;
    b.vx = -b.vx;
    b.vy = -b.vy;
    // The reversed velocity is handed to start, as the reset does, before stepping back.
    b.start(b.x, b.y, b.vx, b.vy);
    for (int step = 0; step < 40 * 200 - 200; ++step) KeplerSubstepsWithArea(run);
    EXPECT_NEAR(b.x, 0, 1e-7);
    EXPECT_NEAR(b.y, 1, 1e-7);
    // Back at (0, 1) with the start velocity reversed.
    EXPECT_NEAR(b.vx, -1.36, 1e-7);
}

struct CommandCase {
    const char* line;
    std::optional<AreaLawExample> example;
};

TEST(AreaLawCommandLine, PicksOnlyTheTwoExamples) {
    // "2.4" still names example 2, while "2.6", "3", "1e400", text and an empty line name none.
    const CommandCase cases[] = {{"1", AreaLawExample::parabolic},
                                 {" 2", AreaLawExample::hyperbolic},
                                 {"2.4", AreaLawExample::hyperbolic},
                                 {"0", std::nullopt},
                                 {"-1", std::nullopt},
                                 {"-2", std::nullopt},
                                 {"3", std::nullopt},
                                 {"2.6", std::nullopt},
                                 {"abc", std::nullopt},
                                 {"", std::nullopt},
                                 {"1e400", std::nullopt}};
    for (const CommandCase& c : cases) EXPECT_EQ(ExampleForCommandLine(c.line), c.example) << c.line;
}

}  // namespace
}  // namespace calmoth
