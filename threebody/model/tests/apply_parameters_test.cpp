// Accepting the parameter panel: the model's part, and the start-up that runs it once.

#include <gtest/gtest.h>

#include <limits>

#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_sim.h"

namespace threebody {
namespace {

TEST(StartUp, AutomaticAcceptGives136TicksPerMark) {
    QuesselSim sim;
    testing::RunStartUp(sim);
    const ThreeBodyState& s = sim.state();

    // round(800/sqrt(0.24)) = 1633 ticks per revolution, 12 marks: 136 ticks per mark.
    EXPECT_EQ(s.TicksPerMark, 136);
    EXPECT_EQ(s.MarksPerPeriod, 12);
    EXPECT_EQ(s.SubstepsPerTick, 85);
    EXPECT_DOUBLE_EQ(s.TimeStep, 2 * kPi / (136 * 12 * 85));
    EXPECT_EQ(s.PreRunFlag, 1);
    EXPECT_EQ(s.NewParamsFlag, kTrue);
    EXPECT_EQ(s.ViewFlags, (std::array<Flag, view::Count>{kTrue, kFalse, kFalse, kFalse, kFalse,
                                                          kFalse}));
    EXPECT_EQ(s.OriginLightFlag, kTrue);
    EXPECT_EQ(s.OriginCentreFlag, kFalse);
    EXPECT_EQ(s.LightAuxFlag, kTrue);
    EXPECT_EQ(s.HeavyAuxFlag, kTrue);
    EXPECT_EQ(s.MarksStyle, 12);
    testing::ExpectNear(s.TestBodyStart, {0, 0.9066667, 1.8451780, 0}, 1e-7);
}

TEST(ApplyParameters, PlanetBeyondTwoGetsNoPreRunAndTwoMarks) {
    QuesselSim sim(testing::AboutCentre(3, 0, 1, 90));
    ASSERT_TRUE(sim.ApplyParameters());
    const ThreeBodyState& s = sim.state();
    EXPECT_EQ(s.PreRunFlag, 0);
    EXPECT_EQ(s.MarksPerPeriod, 2);
    EXPECT_EQ(s.TicksPerMark, 77);
    // No pre-run: the run stands at t = 0.
    EXPECT_EQ(s.TestBodyState, s.TestBodyStart);
    EXPECT_EQ(s.StarSeparation, (Vec2{0, 1}));
}

TEST(ApplyParameters, PlanetAtExactlyTwoGetsThePreRunAndKeepsItsMarks) {
    QuesselSim sim(testing::AboutCentre(2, 0, 1, 90));
    ASSERT_TRUE(sim.ApplyParameters());
    const ThreeBodyState& s = sim.state();
    EXPECT_EQ(s.PreRunFlag, 1);
    EXPECT_EQ(s.MarksPerPeriod, 12);
    EXPECT_EQ(s.TicksPerMark, 24);
    // The pre-run went round once; the time step is the run's again.
    EXPECT_NE(s.TestBodyState, s.TestBodyStart);
    EXPECT_DOUBLE_EQ(s.TimeStep, 2 * kPi / (24 * 12 * 85));
}

TEST(ApplyParameters, ClearsTheSavedMomentAndAsksTheViewToReset) {
    QuesselSim sim;
    sim.state().SavedMoment = {1, 2, 3};
    sim.state().NewParamsFlag = kFalse;
    ASSERT_TRUE(sim.ApplyParameters());
    EXPECT_EQ(sim.state().SavedMoment, tessmoor::RunTime{});
    EXPECT_EQ(sim.state().NewParamsFlag, kTrue);
}

TEST(ApplyParameters, StartsFromSharesOfTheStoredMassRatio) {
    // Shares left behind from a rounded text of the mass ratio (0.333 for 1/3).
    QuesselSim sim;
    ThreeBodyState& s = sim.state();
    s.MassRatio = 0.333;
    ComputeMassShares(s);
    s.MassRatio = 1.0 / 3;
    ASSERT_TRUE(sim.ApplyParameters());
    EXPECT_DOUBLE_EQ(s.HeavyShare, 0.75);
    EXPECT_DOUBLE_EQ(s.LightShare, 0.25);
    // 0.24 above the light star, which stands at HeavyShare.
    EXPECT_DOUBLE_EQ(s.TestBodyStart.y, 0.75 + 0.24);
    EXPECT_DOUBLE_EQ(s.MassScale, std::pow(1.0 / 3, 0.4));
}

TEST(ApplyParameters, InputsThatCannotStartARunChangeNothing) {
    for (double speed : {std::sqrt(2.0), 1.6, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        QuesselSim sim;
        testing::RunStartUp(sim);
        const ThreeBodyState before = sim.state();
        sim.state().StarSpeed = speed;
        EXPECT_FALSE(sim.ApplyParameters());
        EXPECT_EQ(sim.state().TicksPerMark, before.TicksPerMark);
        EXPECT_EQ(sim.state().BinaryPeriod, before.BinaryPeriod);
        EXPECT_EQ(sim.state().TestBodyState, before.TestBodyState);
        EXPECT_EQ(sim.state().Extents, before.Extents);
    }
}

// A program built on this one with its own start (every planet at (1, 1), 1.41 from the centre
// of mass) and its own pre-run.
class FixedStartSim : public ThreeBodySim {
public:
    std::unique_ptr<ThreeBodySim> NewDraft() const override { return std::make_unique<FixedStartSim>(); }
    void SetStartOptions() override {}
    void SetDefaultInputs() override {}
    bool InitialStateFromInputs() override {
        state().TestBodyStart = {1, 1, 0, 0};
        state().CentreFrameStart.Distance = std::sqrt(2.0);
        return true;
    }
    void PrecomputeExtents() override { ++preRuns; }
    int preRuns = 0;
};

TEST(ApplyParameters, RunsTheProgramsOwnVersionsOfReplacedOperations) {
    FixedStartSim derived;
    ThreeBodySim& sim = derived;
    ASSERT_TRUE(sim.ApplyParameters());
    EXPECT_EQ(sim.state().TestBodyState, (PhasePoint{1, 1, 0, 0}));
    EXPECT_EQ(derived.preRuns, 1);
}

}  // namespace
}  // namespace threebody
