// lindaro's model: its start-up values, the satellite's start about each origin and in both
// units, the conversion between origins, the fixed step counts, the year's pre-run with its
// initial extents, the accept, and the step items with lindaro's limits.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::testing {
namespace {

void SelectOrigin(ThreeBodyState& s, int code) {
    s.OriginIndex = static_cast<std::int16_t>(code);
    DecodeViewSelection(s);
}

class LindaroModel : public ::testing::Test {
protected:
    void SetUp() override { RunStartUp(sim_); }
    ThreeBodyState& s() { return sim_.state(); }
    LindaroState& own() { return sim_.lindaro(); }

    // The satellite entered with these values about `originCode`, the shares of `massRatio`.
    void Enter(int originCode, double massRatio, double d, double angle, double speed, double direction) {
        SelectOrigin(s(), originCode);
        s().MassRatio = massRatio;
        ComputeMassShares(s());
        s().InputDistance = d;
        s().InputAngle = angle;
        s().InputSpeed = speed;
        s().InputDirection = direction;
    }

    LindaroSim sim_;
};

TEST_F(LindaroModel, StartUpCountsMonthsOfAYearOfThePlanet) {
    EXPECT_EQ(s().TicksPerMark, 100);
    EXPECT_EQ(s().MarksPerPeriod, 12);
    EXPECT_EQ(s().SubstepsPerTick, 100);
    EXPECT_EQ(own().TimeMarksFlag, kTrue);
    EXPECT_EQ(own().CurrentHelpContext, 8);
    EXPECT_EQ(s().PreRunFlag, 1);
    // Planet speed 1.08: a = 1/(2 - 1.08^2), b = 1.08 sqrt(a), T = 2 pi a^1.5.
    EXPECT_NEAR(s().BinarySemiMajor, 1.1996161, 1e-7);
    EXPECT_NEAR(s().BinarySemiMinor, 1.1828915, 1e-7);
    EXPECT_NEAR(s().BinaryPeriod, 8.2554986, 1e-7);
    // A year is 1200 ticks of 100 substeps.
    EXPECT_DOUBLE_EQ(s().TimeStep, s().BinaryPeriod / 100 / 12 / 100);
    EXPECT_NEAR(s().TimeStep, 6.87958e-5, 1e-10);
}

TEST_F(LindaroModel, DefaultSatelliteCirclesThePlanetInItsOwnUnits) {
    // 0.3 above the planet (at 0.75), V = sqrt(0.25/0.3) = 0.91287 across, plus the planet's
    // 1.08 x 0.75 = 0.81.
    ExpectNear(s().TestBodyStart, {0, 1.05, 0.9128709 + 0.81, 0}, 1e-7);
    EXPECT_EQ(own().SatelliteUnitsFlag, kTrue);
    EXPECT_EQ(own().UnitsChoiceFlag, kTrue);
    EXPECT_DOUBLE_EQ(s().LightFrameStart.Distance, 0.3);
    EXPECT_NEAR(s().LightFrameStart.Speed, 0.9128709, 1e-7);
    EXPECT_NEAR(s().CentreFrameStart.Distance, 1.05, 1e-12);
    EXPECT_NEAR(s().HeavyFrameStart.Distance, 1.3, 1e-12);
}

struct StartCase {
    const char* name;
    int origin;
    double massRatio, d, angle, speed, direction;
    bool satelliteUnits;
    PhasePoint expected;
    bool satelliteUnitsInUse;
};

// m/M = 1/3: muH = 0.75, muL = 0.25; the planet at (0, 0.75) moving at 1.08 x 0.75 = 0.81; the
// star at (0, -0.25) moving at -1.08 x 0.25 = -0.27.
const StartCase kStartCases[] = {
    // sqrt(0.25/0.5) = 0.70711 relative to the planet, outwards (direction 0).
    {"PlanetSatelliteUnits", origin::Light, 1.0 / 3, 0.5, 0, 1, 0, true, {0, 1.25, 0.81, 0.7071068}, true},
    // In the planet's units 1 x 0.75 relative to the planet.
    {"PlanetPlanetUnits", origin::Light, 1.0 / 3, 0.5, 0, 1, 0, false, {0, 1.25, 0.81, 0.75}, false},
    // Beside the planet (angle 90), moving back along -y (direction 90 from the radius).
    {"PlanetToTheSide", origin::Light, 1.0 / 3, 0.5, 90, 1, 90, true, {0.5, 0.75, 0.81, -0.7071068}, true},
    // The speed about the centre of mass is absolute: 1, not 1/sqrt(2).
    {"CentreAbsoluteSpeed", origin::Centre, 1.0 / 3, 2, 0, 1, 90, true, {0, 2, 1, 0}, true},
    // About the star: absolute relative to the star, plus the star's own -0.27.
    {"StarAbsoluteSpeed", origin::Heavy, 1.0 / 3, 0.5, 180, 1.5, -90, true, {0, -0.75, 1.5 - 0.27, 0}, true},
    // A planet of 1/2000 of the star: muL below 0.001, so the planet's units whatever was chosen:
    // V = muH = 1/1.0005 across, plus the planet's 1.08 muH.
    {"LightPlanetUsesPlanetUnits", origin::Light, 0.0005, 0.3, 0, 1, 90, true,
     {0, 1 / 1.0005 + 0.3, 2.08 / 1.0005, 0}, false},
    // m/M = 0: no satellite units and no division by the vanished mass.
    {"MasslessPlanet", origin::Light, 0, 0.3, 0, 1, 90, true, {0, 1.3, 2.08, 0}, false},
};

class LindaroStart : public LindaroModel, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LindaroStart, PutsTheSatelliteWhereAndHowItWasEntered) {
    const StartCase& c = GetParam();
    Enter(c.origin, c.massRatio, c.d, c.angle, c.speed, c.direction);
    own().SatelliteUnitsFlag = AsFlag(c.satelliteUnits);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    ExpectNear(s().TestBodyStart, c.expected, 1e-7);
    EXPECT_EQ(sim_.SatelliteUnitsInUse(), c.satelliteUnitsInUse);
    EXPECT_EQ(own().SatelliteUnitsFlag, AsFlag(c.satelliteUnits)) << "the choice stays";
}

// The rule of the light planet is read from the mass each time the start is computed: a mass
// that passes below a thousandth and comes back leaves the satellite's units as they were chosen.
TEST_F(LindaroModel, APlanetMadeHeavyAgainHasTheSatellitesUnitsBack) {
    Enter(origin::Light, 1.0 / 3, 0.5, 0, 1, 0);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    const PhasePoint start = s().TestBodyStart;
    Enter(origin::Light, 0, 0.5, 0, 1, 0);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    EXPECT_FALSE(sim_.SatelliteUnitsInUse());
    Enter(origin::Light, 1.0 / 3, 0.5, 0, 1, 0);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    EXPECT_TRUE(sim_.SatelliteUnitsInUse());
    EXPECT_EQ(s().TestBodyStart, start);
}

INSTANTIATE_TEST_SUITE_P(Origins, LindaroStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LindaroModel, UnitsChoiceOnlyForANearSatelliteOfALighterPlanet) {
    struct Case {
        const char* name;
        double massRatio, d;
        bool offered;
    };
    const Case cases[] = {{"near", 1.0 / 3, 0.3, true}, {"far", 1.0 / 3, 1.2, false}, {"equal masses", 1, 0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(origin::Light, c.massRatio, c.d, 0, 1, 90);
        ASSERT_TRUE(sim_.InitialStateFromInputs());
        EXPECT_EQ(own().UnitsChoiceFlag, AsFlag(c.offered));
    }
}

TEST_F(LindaroModel, AnglesAreWrappedAndStoredBack) {
    Enter(origin::Light, 1.0 / 3, 0.5, 200, 1, -270);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    EXPECT_DOUBLE_EQ(s().InputAngle, -160);
    EXPECT_DOUBLE_EQ(s().InputDirection, 90);
    EXPECT_DOUBLE_EQ(s().LightFrameStart.AngleRadians, -160 * kPi / 180);
}

TEST_F(LindaroModel, SatelliteAtThePlanetsCentreInItsOwnUnitsChangesNothing) {
    const PhasePoint before = s().TestBodyStart;
    Enter(origin::Light, 1.0 / 3, 0, 0, 1, 90);
    EXPECT_FALSE(sim_.InitialStateFromInputs());
    EXPECT_EQ(s().TestBodyStart, before);
    EXPECT_DOUBLE_EQ(s().InputDirection, 90);
}

TEST_F(LindaroModel, ChangingTheOriginKeepsTheSatellitesStart) {
    Enter(origin::Light, 1.0 / 3, 0.4, 30, 1.2, 75);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    const PhasePoint start = s().TestBodyStart;
    for (const int code :
         {origin::Centre, origin::Heavy, origin::Light, origin::Heavy, origin::Centre, origin::Light}) {
        SCOPED_TRACE(code);
        SelectOrigin(s(), code);
        sim_.ConvertInputOrigin();
        ASSERT_TRUE(sim_.InitialStateFromInputs());
        ExpectNear(s().TestBodyStart, start, 1e-12);
    }
    EXPECT_NEAR(s().InputDistance, 0.4, 1e-12);
    EXPECT_NEAR(s().InputSpeed, 1.2, 1e-12);
}

TEST_F(LindaroModel, SpeedsAboutCentreAndStarAreConvertedAsAbsoluteSpeeds) {
    Enter(origin::Light, 1.0 / 3, 0.5, 0, 1, 0);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    SelectOrigin(s(), origin::Centre);
    sim_.ConvertInputOrigin();
    EXPECT_NEAR(s().InputSpeed, std::hypot(0.81, 0.7071068), 1e-7);
    SelectOrigin(s(), origin::Heavy);
    sim_.ConvertInputOrigin();
    // Relative to the star: (0.81 + 0.27, 0.70711).
    EXPECT_NEAR(s().InputSpeed, std::hypot(1.08, 0.7071068), 1e-7);
}

TEST_F(LindaroModel, ALightPlanetAsNewOriginTakesThePlanetsUnitsBeforeConverting) {
    struct Case {
        const char* name;
        double massRatio;
    };
    // Converted into the satellite's units and read back in the planet's, the start would jump
    // (x 24.5 for m/M 0.0005 at 0.3); with a massless planet the conversion would divide by 0.
    for (const Case c : {Case{"tiny mass", 0.0005}, Case{"no mass", 0}}) {
        SCOPED_TRACE(c.name);
        Enter(origin::Centre, c.massRatio, 1.3, 0, 1.5, 90);
        own().SatelliteUnitsFlag = kTrue;
        ASSERT_TRUE(sim_.InitialStateFromInputs());
        const PhasePoint start = s().TestBodyStart;
        SelectOrigin(s(), origin::Light);
        sim_.ConvertInputOrigin();
        EXPECT_FALSE(sim_.SatelliteUnitsInUse());
        EXPECT_TRUE(std::isfinite(s().InputSpeed));
        ASSERT_TRUE(sim_.InitialStateFromInputs());
        ExpectNear(s().TestBodyStart, start, 1e-12);
    }
}

TEST_F(LindaroModel, ExampleStepCountsAreAMonthOfHundredTicksWhateverTheStepItemsDid) {
    s().TicksPerMark = 1024;
    s().MarksPerPeriod = 3;
    s().SubstepsPerTick = 6;
    s().MassRatio = 0.1;
    s().StarSpeed = 1.2;
    sim_.ComputeStepCountsForExample();
    EXPECT_EQ(s().TicksPerMark, 100);
    EXPECT_EQ(s().MarksPerPeriod, 12);
    EXPECT_EQ(s().SubstepsPerTick, 6);
    EXPECT_DOUBLE_EQ(s().HeavyShare, 1 / 1.1);
    EXPECT_DOUBLE_EQ(s().LightShare, 0.1 / 1.1);
    const double a = 1 / (2 - 1.44);
    EXPECT_DOUBLE_EQ(s().BinarySemiMajor, a);
    EXPECT_DOUBLE_EQ(s().BinaryPeriod, 6.28318530717958 * std::sqrt(a * a * a));
}

TEST_F(LindaroModel, ExamplePlanetSpeedWithoutABoundOrbitLeavesTheOrbitAsItWas) {
    const double period = s().BinaryPeriod;
    s().StarSpeed = 1.5;
    sim_.ComputeStepCountsForExample();
    EXPECT_DOUBLE_EQ(s().BinaryPeriod, period);
}

TEST_F(LindaroModel, YearExtentsStartFromThePlanetsOrbit) {
    ResetSimulationState(s());
    InitYearExtents(s());
    const double a = s().BinarySemiMajor, b = s().BinarySemiMinor, k = 2 * a - 1;
    // Defaults: k = 1.39923, b = 1.18289; the satellite's start (0, 1.05) raises the top of the
    // centre-of-mass frame above muH = 0.75.
    ExpectNear(s().Extents[frame::Centre], {static_cast<float>(b * 0.75), 1.05f, static_cast<float>(-b * 0.75),
                                            static_cast<float>(-k * 0.75)},
               0);
    const float fb = static_cast<float>(b), fk = static_cast<float>(k);
    ExpectNear(s().Extents[frame::Light], {fb, fk, -fb, -1}, 0);
    ExpectNear(s().Extents[frame::Heavy], {fb, 1, -fb, -fk}, 0);
    EXPECT_NEAR(k, 1.3992322, 1e-7);
}

TEST_F(LindaroModel, YearExtentsOfACircularOrbitTakeTheOtherBodyWhereItReachesFarther) {
    // v = 1: a = 1, k = 1. m/M = 3 (muL 0.75 > k muH 0.25): the star swings farther below the
    // centre than the planet; in the planet frame muL is below k.
    s().MassRatio = 3;
    s().StarSpeed = 1;
    ComputeMassShares(s());
    ComputeBinaryElements(s());
    SelectOrigin(s(), origin::Centre);
    s().InputDistance = 0;
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    ResetSimulationState(s());
    InitYearExtents(s());
    ExpectNear(s().Extents[frame::Centre], {0.25f, 0.75f, -0.25f, -0.75f}, 0);
    ExpectNear(s().Extents[frame::Light], {1, 1, -1, -1}, 0);
    ExpectNear(s().Extents[frame::Heavy], {1, 1, -1, -1}, 0);
}

TEST_F(LindaroModel, PreRunCoversOneYearAndLeavesItsTimeStep) {
    struct Case {
        const char* name;
        std::int32_t ticksPerMonth;
    };
    // 1024 ticks a month: 12,288 ticks, beyond what a 16-bit count could hold for 2731 a month.
    for (const Case c : {Case{"start-up", 100}, Case{"finest steps", 1024}, Case{"coarsest steps", 32}}) {
        SCOPED_TRACE(c.name);
        s().TicksPerMark = c.ticksPerMonth;
        s().SubstepsPerTick = 7;
        sim_.PrecomputeExtents();
        EXPECT_EQ(s().SubstepsPerTick, 7);
        // The run's own step: the pre-run goes the way the run will.
        EXPECT_DOUBLE_EQ(s().TimeStep, s().BinaryPeriod / c.ticksPerMonth / 12 / 7);
        // One whole year: the planet is back at its start.
        ExpectNear(s().StarSeparation, {0, 1}, 2e-3);
        // Every frame took in where the satellite went, up to the year's end.
        const auto inside = [](const FrameExtents& e, double x, double y) {
            return e.MinX <= x && x <= e.MaxX && e.MinY <= y && y <= e.MaxY;
        };
        EXPECT_TRUE(inside(s().Extents[frame::Centre], s().TestBodyState.x, s().TestBodyState.y));
        EXPECT_TRUE(inside(s().Extents[frame::Heavy], s().PlanetFromHeavy.x, s().PlanetFromHeavy.y));
        EXPECT_TRUE(inside(s().Extents[frame::Light], s().PlanetFromLight.x, s().PlanetFromLight.y));
    }
}

TEST_F(LindaroModel, AcceptAlwaysPreRunsAndKeepsTheStepItemsCounts) {
    s().TicksPerMark = 45;
    s().SubstepsPerTick = 225;
    Enter(origin::Centre, 1.0 / 3, 3, 0, 0.5, 90);
    s().PreRunFlag = 0;
    s().NewParamsFlag = kFalse;
    s().SavedMoment = {1, 2, 3};
    ASSERT_TRUE(sim_.ApplyParameters());
    EXPECT_EQ(s().PreRunFlag, 1) << "a satellite 3 from the centre is pre-run too";
    EXPECT_EQ(s().TicksPerMark, 45);
    EXPECT_EQ(s().MarksPerPeriod, 12);
    EXPECT_EQ(s().SubstepsPerTick, 225);
    EXPECT_EQ(s().NewParamsFlag, kTrue);
    EXPECT_EQ(s().SavedMoment, tessmoor::RunTime{});
    EXPECT_DOUBLE_EQ(s().TimeStep, s().BinaryPeriod / 45 / 12 / 225);
}

TEST_F(LindaroModel, AcceptTakesSharesAndPeriodFromTheStoredValuesNotFromRoundedBoxTexts) {
    // What the panel's boxes leave after Cancel wrote "0.333" and "1.083".
    s().MassRatio = 1.0 / 3;
    s().HeavyShare = 1 / 1.333;
    s().LightShare = 0.333 / 1.333;
    s().StarSpeed = 1.0825;
    s().BinaryPeriod = 9;
    ASSERT_TRUE(sim_.ApplyParameters());
    EXPECT_DOUBLE_EQ(s().HeavyShare, 1 / (1 + 1.0 / 3));
    EXPECT_DOUBLE_EQ(s().LightShare, (1.0 / 3) / (1 + 1.0 / 3));
    const double a = 1 / (2 - 1.0825 * 1.0825);
    EXPECT_DOUBLE_EQ(s().BinaryPeriod, 2 * kPi * std::sqrt(a * a * a));
}

TEST_F(LindaroModel, AcceptRefusesInputsWithoutABoundPlanetOrStart) {
    const ThreeBodyState before = s();
    s().StarSpeed = 1.5;
    EXPECT_FALSE(sim_.ApplyParameters());
    s().StarSpeed = before.StarSpeed;
    Enter(origin::Light, 1.0 / 3, 0, 0, 1, 90);
    EXPECT_FALSE(sim_.ApplyParameters());
    EXPECT_EQ(s().TestBodyStart, before.TestBodyStart);
    EXPECT_EQ(s().Extents, before.Extents);
}

TEST_F(LindaroModel, SatelliteEnteredAboutTheStarClosesItsCircleAfterOnePeriod) {
    // A massless planet: the star alone at the centre of mass. At d = 0.5 the circular speed is
    // sqrt(1/0.5); after its period 2 pi 0.5^1.5 the satellite is back where it started.
    Enter(origin::Heavy, 0, 0.5, 40, std::sqrt(2.0), 90);
    ASSERT_TRUE(sim_.InitialStateFromInputs());
    ResetSimulationState(s());
    const PhasePoint start = s().TestBodyState;
    const int substeps = 20000;
    s().SubstepsPerTick = substeps;
    s().TimeStep = 2 * kPi * std::pow(0.5, 1.5) / substeps;
    s().HalfStep = 0.5 * s().TimeStep;
    s().HalfStepSquared = s().TimeStep * s().HalfStep;
    AdvanceLeapfrog(s());
    ExpectNear(s().TestBodyState, start, 1e-6);
}

// lindaro's step items on the counts of the start-up (100 ticks a month, 100 substeps).
struct StepRun {
    const char* name;
    int window;
    bool increase;
    std::vector<std::int32_t> ticks, substeps;
    MenuChange lastIncrease, lastDecrease;
};

const StepRun kStepRuns[] = {
    // 100/1.5 = 66.7, 44.7, then 30 is held at 32; the substeps take the factor each time.
    {"CentreIncrease", view::Cen, true, {67, 45, 32}, {150, 225, 338}, MenuChange::Disable, MenuChange::Enable},
    // x2 each time, 1600 held at 1024; 12.5 rounds to 12 and 6 stays.
    {"CentreDecrease", view::Cen, false, {200, 400, 800, 1024}, {50, 25, 12, 6}, MenuChange::Enable,
     MenuChange::Disable},
    {"HelioIncrease", view::Helio, true, {67, 50}, {150, 225}, MenuChange::Disable, MenuChange::Enable},
    // 760 x 1.5 = 1140 is held at 1000; 337.5 and 760.5 round to the even neighbour.
    {"HelioDecrease", view::Helio, false, {150, 225, 338, 507, 760, 1000}, {67, 45, 30, 20, 13, 9},
     MenuChange::Enable, MenuChange::Disable},
};

class LindaroStepItems : public LindaroModel, public ::testing::WithParamInterface<StepRun> {};

TEST_P(LindaroStepItems, FollowTheWindowsFactorsAndLimits) {
    const StepRun& run = GetParam();
    const StepLimits& limits = lindaro::kViewStepLimits[run.window];
    StepMenuChange change;
    for (std::size_t i = 0; i < run.ticks.size(); ++i) {
        SCOPED_TRACE(i);
        change = run.increase ? IncreaseStep(s(), limits) : DecreaseStep(s(), limits);
        EXPECT_EQ(s().TicksPerMark, run.ticks[i]);
        EXPECT_EQ(s().SubstepsPerTick, run.substeps[i]);
    }
    EXPECT_EQ(change.Increase, run.lastIncrease);
    EXPECT_EQ(change.Decrease, run.lastDecrease);
}

INSTANTIATE_TEST_SUITE_P(Windows, LindaroStepItems, ::testing::ValuesIn(kStepRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LindaroModel, StepItemsNeverLeaveATickWithoutSubstepsOrBeyondTheirCap) {
    // In Form_Cen these 26 clicks halve the substeps to round(0.5) = 0 at 1024 ticks a month.
    const char* const clicks = "DDDDIDIIDDIIDDIIIIIIIDDDDD";
    const StepLimits& centre = lindaro::kViewStepLimits[view::Cen];
    for (const char* c = clicks; *c; ++c) {
        if (*c == 'I') {
            IncreaseStep(s(), centre);
        } else {
            DecreaseStep(s(), centre);
        }
        ASSERT_GE(s().SubstepsPerTick, 1);
    }
    EXPECT_EQ(s().TicksPerMark, 1024);
    ComputeTimeStep(s());
    EXPECT_TRUE(std::isfinite(s().TimeStep));
    EXPECT_GT(s().TimeStep, 0);

    // Increase, Increase, Decrease at the lower limit multiplies the substeps by 1.5 a round.
    const StepLimits& helio = lindaro::kViewStepLimits[view::Helio];
    for (int round = 0; round < 60; ++round) {
        IncreaseStep(s(), helio);
        IncreaseStep(s(), helio);
        DecreaseStep(s(), helio);
        ASSERT_LE(s().SubstepsPerTick, kMaxSubstepsPerTick);
    }
    // Held at the cap by the two increases, then divided once: round(32767/1.5).
    EXPECT_EQ(s().SubstepsPerTick, 21845);
}

}  // namespace
}  // namespace threebody::testing
