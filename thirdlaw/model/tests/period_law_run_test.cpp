/*
 * Checks the period-law run through a sink that counts the frames, time marks and end markers it
 * is asked to draw. Each test builds a state from the default orbit, the speed bar or a typed
 * input, lets ResetPeriodLawRun derive the step counts, then drives ticks or single steps until a
 * revolution completes. The tests pin the step counts of several orbits, the tick and frame on
 * which a revolution ends, the reference body's phase over two revolutions, the landscape start,
 * and the return to the exact start state after each revolution.
 */
#include "thirdlaw/model/period_law_inputs.h"
#include "thirdlaw/model/period_law_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace thirdlaw {
namespace {

// Counts what the run asks the picture to draw.
struct CountingSink final : PeriodLawSink {
    int frames = 0;
    int marks = 0;
    int ends = 0;
    std::vector<tessmoor::Vec2> markPositions;
    // Must point at the running state before any tick that can call timeMark, which reads the
    // planet from it; ticksToComplete sets it.
    const PeriodLawWindowState* state = nullptr;
    void bodiesStep() override { ++frames; }
    void timeMark() override {
        ++marks;
        // The mark positions are kept so a test can check where the last one fell.
        markPositions.push_back({state->planet.x, state->planet.y});
    }
    void endRevolutionMarker() override { ++ends; }
};

// The speed is position / 20000, so 20000 gives speed 1.
PeriodLawWindowState stateWithSpeedBar(int position) {
    PeriodLawWindowState s;
    SetFromSpeedBar(s, position);
    return s;
}

// Runs ticks until a revolution completes; returns the number of the tick that completed it.
long ticksToComplete(PeriodLawWindowState& s, CountingSink& sink) {
    sink.state = &s;
    s.RunningFlag = tessmoor::kTrue;
    // Ticks are numbered from 1, so the result is the ordinal of the completing tick; after 99999
    // ticks without completion it returns -1, which fails the equality checks instead of looping
    // forever.
    for (long tick = 1; tick < 100000; ++tick) {
        if (PeriodLawTick(s, true, sink) == PeriodLawTickOutcome::completed) return tick;
    }
    return -1;
}

TEST(PeriodLawRun, TheDefaultOrbitEndsInThe943rdTimerEventWithEightTimeMarks) {
    PeriodLawWindowState s;
    SetDefaultOrbit(s);
    ResetPeriodLawRun(s, false);
    // 1414 × 8 = 11312: the default run takes 1414 steps per unit of time over a period of 8
    // units, matching the ElapsedTime of 8 checked below.
    EXPECT_EQ(s.StepsPerUnit, 1414);
    EXPECT_EQ(s.StepsPerRevolution, 11312);
    EXPECT_EQ(s.InnerSteps, 4);
    CountingSink sink;
    // 11312 steps at 4 inner steps per frame make 2828 frames; at 3 frames a tick, that is 942
    // full ticks and 2 frames of the 943rd.
    EXPECT_EQ(ticksToComplete(s, sink), 943);
    // 942 ticks of 3 frames, then the second frame of the 943rd makes the last step.
    EXPECT_EQ(sink.frames, 942 * 3 + 2);
    // 11312 / 8 = 1414: one mark for each unit of time, the eighth on the end point.
    EXPECT_EQ(sink.marks, 8);
    EXPECT_EQ(sink.ends, 1);
    EXPECT_EQ(s.RunningFlag, tessmoor::kFalse);
    EXPECT_EQ(s.RevolutionCount, 1);
    EXPECT_EQ(s.ElapsedTime, 8.0f);
    // The last mark falls on the end point, within the scheme's error of the start (0, 1).
    EXPECT_NEAR(sink.markPositions.back().x, 0, 1e-6);
    EXPECT_NEAR(sink.markPositions.back().y, 1, 1e-6);
    // The planet is back on its exact start state.
    EXPECT_EQ(s.planet.x, 0);
    EXPECT_EQ(s.planet.y, 1);
    EXPECT_EQ(s.planet.vx, s.StartSpeed);
    EXPECT_EQ(s.planet.k, -1);
}

TEST(PeriodLawRun, ASecondRevolutionEndsAtTwiceThePeriodWhileTheReferenceBodyRunsOn) {
    PeriodLawWindowState s;
    SetDefaultOrbit(s);
    ResetPeriodLawRun(s, false);
    CountingSink sink;
    ticksToComplete(s, sink);
    const double phaseAfterFirst = s.ReferencePhase;
    ticksToComplete(s, sink);
    EXPECT_EQ(s.ElapsedTime, 16.0f);
    EXPECT_EQ(s.RevolutionCount, 2);
    // The reference body's phase is not reset at a revolution's end, so after two revolutions it
    // has run twice as far as after one.
    EXPECT_NEAR(s.ReferencePhase, 2 * phaseAfterFirst, 1e-9);
    EXPECT_EQ(s.planet.y, 1);
}

struct StepCountCase {
    const char* name;
    int speedBar;  // v = position / 20000
    int stepsPerUnit;
    long stepsPerRevolution;
    int innerSteps;
};
// Lets gtest name a failing case by its name field instead of printing its bytes.
void PrintTo(const StepCountCase& c, std::ostream* os) { *os << c.name; }

class PeriodLawStepCounts : public ::testing::TestWithParam<StepCountCase> {};

TEST_P(PeriodLawStepCounts, FollowTheOrbitsPeriod) {
    const StepCountCase& c = GetParam();
    PeriodLawWindowState s = stateWithSpeedBar(c.speedBar);
    ResetPeriodLawRun(s, false);
    EXPECT_EQ(s.StepsPerUnit, c.stepsPerUnit);
    EXPECT_EQ(s.StepsPerRevolution, c.stepsPerRevolution);
    EXPECT_EQ(s.InnerSteps, c.innerSteps);
}

// Speed bar positions 7000, 27400 and 20000 give speeds 0.35, 1.37 and 1.
INSTANTIATE_TEST_SUITE_P(Orbits, PeriodLawStepCounts,
                         ::testing::Values(StepCountCase{"SlowestSpeed", 7000, 6416, 2494, 3},
                                           StepCountCase{"FastestSpeed", 27400, 831, 19240, 4},
                                           StepCountCase{"CircularOrbit", 20000, 4000, 4000, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodLawRun, APeriodOfFourTakesThreeInnerStepsAndAnyLongerFour) {
    PeriodLawWindowState s;
    // A period of exactly 4 is the last one run with 3 inner steps; the next case just above it
    // takes 4.
    SetFromInput(s, InputQuantity::period, 4);
    ResetPeriodLawRun(s, false);
    EXPECT_EQ(s.InnerSteps, 3);
    SetFromInput(s, InputQuantity::period, 4.001);
    ResetPeriodLawRun(s, false);
    EXPECT_EQ(s.InnerSteps, 4);
}

TEST(PeriodLawRun, TheCircularOrbitEndsWithBothBodiesAtTheStart) {
    PeriodLawWindowState s = stateWithSpeedBar(20000);
    ResetPeriodLawRun(s, false);
    PeriodLawWindowState beforeEnd = s;
    CountingSink sink;
    sink.state = &s;
    s.RunningFlag = tessmoor::kTrue;
    while (s.StepCount < s.StepsPerRevolution - 1) PeriodLawStep(s), ++s.StepCount;
    beforeEnd = s;
    // The last step is taken on a copy, away from any tick's completion handling, so the
    // integrated position is what gets compared.
    PeriodLawStep(beforeEnd);
    // After 4000 steps of 2 pi/4000 the integrated planet and the reference body meet at (0, 1).
    EXPECT_NEAR(beforeEnd.planet.x, std::sin(beforeEnd.ReferencePhase), 1e-10);
    EXPECT_NEAR(beforeEnd.planet.y, std::cos(beforeEnd.ReferencePhase), 1e-10);
    // A sine near zero shows the reference body itself is back at x = 0.
    EXPECT_NEAR(std::sin(beforeEnd.ReferencePhase), 0, 1e-12);
}

TEST(PeriodLawRun, ALandscapePictureStartsBothBodiesAtTheLeftOfTheUnitCircle) {
    PeriodLawWindowState s;
    SetDefaultOrbit(s);
    ResetPeriodLawRun(s, true);
    // Landscape puts the planet at (-1, 0) moving along +y; a phase whose sine is -1 and cosine 0
    // puts the reference body at the same point.
    EXPECT_EQ(s.planet.x, -1);
    EXPECT_EQ(s.planet.y, 0);
    EXPECT_EQ(s.planet.vx, 0);
    EXPECT_EQ(s.planet.vy, s.StartSpeed);
    EXPECT_NEAR(std::sin(s.ReferencePhase), -1, 1e-15);
    EXPECT_NEAR(std::cos(s.ReferencePhase), 0, 1e-14);
}

TEST(PeriodLawRun, EachRevolutionStartsFromTheExactStartWhateverTheSchemesError) {
    // v = 1.37 ends about 0.004 from its start; the run puts it back exactly.
    PeriodLawWindowState s = stateWithSpeedBar(27400);
    ResetPeriodLawRun(s, false);
    CountingSink sink;
    ticksToComplete(s, sink);
    const PeriodLawWindowState afterFirst = s;
    ticksToComplete(s, sink);
    // Whole-planet equality: the second revolution ends on the same state as the first, so the
    // scheme's error does not build up from one revolution to the next.
    EXPECT_EQ(s.planet, afterFirst.planet);
}

}  // namespace
}  // namespace thirdlaw
