// The run's clock: ticks, marks, revolutions, the restart past the limit, and how a run ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

using testing::AboutCentre;
using testing::Started;
using testing::TicksPerRevolution;

// Small counts so that a revolution is a few dozen ticks: 4 ticks a mark, 3 marks.
ThreeBodyState SmallCounts(ThreeBodyState s) {
    s.TicksPerMark = 4;
    s.MarksPerPeriod = 3;
    s.SubstepsPerTick = 200;
    return Started(s);
}

std::vector<ThreeBodyTickOutcome> Events(ThreeBodyState& s, std::int64_t ticks, const ClockRules& rules = {}) {
    std::vector<ThreeBodyTickOutcome> events;
    for (std::int64_t i = 0; i < ticks; ++i) events.push_back(ThreeBodyTick(s, rules));
    return events;
}

TEST(RunClock, CountsMarksAndRevolutionsAndColoursEachRevolutionsTraces) {
    ThreeBodyState s = SmallCounts(ThreeBodyState{});
    const std::vector<ThreeBodyTickOutcome> events = Events(s, 2 * TicksPerRevolution(s));

    using enum ThreeBodyTickOutcome;
    const std::vector<ThreeBodyTickOutcome> revolution{Moved, Moved, Moved, Mark, Moved, Moved, Moved, Mark,
                                            Moved, Moved, Moved, Revolution};
    std::vector<ThreeBodyTickOutcome> expected = revolution;
    expected.insert(expected.end(), revolution.begin(), revolution.end());
    EXPECT_EQ(events, expected);
    EXPECT_EQ(s.TickCount, 24);
    EXPECT_EQ(s.PeriodCount, 2);
    EXPECT_EQ(s.MarkCount, 0);
    EXPECT_EQ(s.PlanetTraceColor, s.PeriodPalette[2]);
    EXPECT_EQ(s.StarTraceColor, s.PeriodPalette[4]);
    EXPECT_EQ(s.HeavyTraceColor, s.PeriodPalette[4]);
}

// What a view's picture is shown of each tick: the step always; then at a due mark the mark,
// after it was counted (the revolution's trace colours already set); at the end the ending.
TEST(RunClock, ThePictureSeesTheStepThenTheMarkOrTheEnding) {
    struct Recording final : ThreeBodySink {
        explicit Recording(const ThreeBodyState& s) : s(s) {}
        void Stepped() override { calls.push_back("step t" + std::to_string(s.TickCount)); }
        void TimeMark() override {
            calls.push_back("mark m" + std::to_string(s.MarkCount) + " p" + std::to_string(s.PeriodCount));
        }
        void RunEnded() override { calls.push_back("end"); }
        const ThreeBodyState& s;
        std::vector<std::string> calls;
    };
    ThreeBodyState s = SmallCounts(ThreeBodyState{});
    Recording picture(s);
    for (int i = 0; i < 12; ++i) ThreeBodyTick(s, {}, picture);
    const std::vector<std::string> last(picture.calls.end() - 3, picture.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"step t11", "step t12", "mark m0 p1"}));
    EXPECT_EQ(std::count(picture.calls.begin(), picture.calls.end(), "mark m1 p0"), 1);

    ThreeBodyState falling;
    falling.InputDistance = 0.05;
    falling.InputSpeed = 0;
    falling = Started(falling);
    Recording fall(falling);
    ThreeBodyTickOutcome event = ThreeBodyTickOutcome::Moved;
    for (int i = 0; i < 2000 && event != ThreeBodyTickOutcome::Ended; ++i) event = ThreeBodyTick(falling, {}, fall);
    ASSERT_EQ(event, ThreeBodyTickOutcome::Ended);
    EXPECT_EQ(std::vector<std::string>(fall.calls.end() - 2, fall.calls.end()),
              (std::vector<std::string>{"step t" + std::to_string(falling.TickCount), "end"}));
}

// After one binary period the stars are back at their start apse (a closed orbit), and the
// clock says so with the revolution's count.
TEST(RunClock, OneRevolutionOfTheClockIsOneBinaryPeriod) {
    ThreeBodyState s;
    s.StarSpeed = 1.2;
    s = Started(s);
    const std::vector<ThreeBodyTickOutcome> events = Events(s, TicksPerRevolution(s));
    EXPECT_EQ(events.back(), ThreeBodyTickOutcome::Revolution);
    EXPECT_EQ(s.PeriodCount, 1);
    testing::ExpectNear(s.StarSeparation, {0, 1}, 1e-5);
    testing::ExpectNear(s.RelativeVelocity, {1.2, 0}, 1e-5);
}

TEST(RunClock, RevolutionClosingPastTheLimitStartsTheRunAfresh) {
    ThreeBodyState s = SmallCounts(ThreeBodyState{});
    const ThreeBodyState start = s;
    ClockRules rules;
    rules.RestartLimit = 13;  // passed during the second revolution
    std::vector<ThreeBodyTickOutcome> events = Events(s, TicksPerRevolution(s), rules);
    EXPECT_EQ(events.back(), ThreeBodyTickOutcome::Revolution);
    events = Events(s, TicksPerRevolution(s), rules);
    EXPECT_EQ(events.back(), ThreeBodyTickOutcome::Restarted);
    EXPECT_EQ(s.TickCount, 0);
    EXPECT_EQ(s.PeriodCount, 0);
    EXPECT_EQ(s.MarkCount, 0);
    EXPECT_EQ(s.TestBodyState, start.TestBodyState);
    EXPECT_EQ(s.StarSeparation, start.StarSeparation);
}

// Going back in time the counters run down: the marks fall where they fell going forwards, the
// revolution is counted off where it was counted, and time zero closes a revolution uncounted.
TEST(RunClock, ReversedRunCountsTheMarksBackDown) {
    ThreeBodyState s = SmallCounts(ThreeBodyState{});
    Events(s, 18);  // one revolution and two marks of the next, halfway to the third
    EXPECT_EQ(s.PeriodCount, 1);
    EXPECT_EQ(s.MarkCount, 1);
    ReverseTime(s);
    const std::vector<ThreeBodyTickOutcome> back = Events(s, 18);
    EXPECT_EQ(s.TickCount, 0);
    EXPECT_EQ(s.PeriodCount, 0);
    EXPECT_EQ(s.MarkCount, 0);
    EXPECT_EQ(back.back(), ThreeBodyTickOutcome::Revolution);
    EXPECT_EQ(std::count(back.begin(), back.end(), ThreeBodyTickOutcome::Mark), 3);
    EXPECT_EQ(std::count(back.begin(), back.end(), ThreeBodyTickOutcome::Revolution), 2);
}

struct EndingCase {
    const char* name;
    bool escape;      // an escaping start, else a fall on the light star
    bool escapeEnds;  // the rules
    bool ends;
};

class RunEnding : public ::testing::TestWithParam<EndingCase> {};

// A fall always ends the run at its tick; an escape only where the rules say so.
TEST_P(RunEnding, FallAlwaysEndsEscapeByTheRules) {
    const EndingCase& c = GetParam();
    ThreeBodyState s;
    if (c.escape) {
        s = Started(AboutCentre(19.9, 0, 3, 0));  // straight out at thrice the circular speed
    } else {
        s.InputDistance = 0.05;
        s.InputSpeed = 0;
        s = Started(s);
    }
    ClockRules rules;
    rules.EscapeEnds = c.escapeEnds;
    std::int64_t ticks = 0;
    AdvanceOutcome outcome = AdvanceOutcome::Moved;
    while (ticks < 2000 && outcome != AdvanceOutcome::Ended && !RunHasEnded(s)) {
        outcome = AdvanceTick(s, rules);
        ++ticks;
    }
    ASSERT_TRUE(RunHasEnded(s)) << "the start falls or escapes within 2000 ticks";
    EXPECT_EQ(outcome == AdvanceOutcome::Ended, c.ends);
    EXPECT_EQ(PlanetFell(s), !c.escape);
    EXPECT_EQ(s.TickCount, ticks);
}

INSTANTIATE_TEST_SUITE_P(Endings, RunEnding,
                         ::testing::Values(EndingCase{"fall", false, true, true},
                                           EndingCase{"fallWhereEscapesGoOn", false, false, true},
                                           EndingCase{"escape", true, true, true},
                                           EndingCase{"escapeThatGoesOn", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each tick grows the chosen frames' extents by the planet's position there, and no other; the
// planet's position relative to the stars is brought up to date whatever the rules.
TEST(RunClock, GrowsOnlyTheChosenFramesExtents) {
    ThreeBodyState s = Started(ThreeBodyState{});
    s.Extents = {};
    ClockRules rules;
    rules.GrownExtents[frame::Heavy] = true;
    for (int i = 0; i < 300; ++i) AdvanceTick(s, rules);
    EXPECT_EQ(s.Extents[frame::Centre], FrameExtents{});
    EXPECT_EQ(s.Extents[frame::Light], FrameExtents{});
    EXPECT_GT(s.Extents[frame::Heavy].MaxY, 1.0f);
    const Vec2 r = s.StarSeparation;
    EXPECT_EQ(s.PlanetFromHeavy.x, s.TestBodyState.x + s.LightShare * r.x);
    EXPECT_EQ(s.PlanetFromLight.y, s.PlanetFromHeavy.y - r.y);
}

// The print replay's drawing as the clock calls it: what the state held at each drawn tick.
class RecordedReplay final : public ReplayDrawing {
public:
    struct Tick {
        std::int64_t tickCount = 0;
        std::int32_t markCount = 0;
        bool atMark = false;
        friend bool operator==(const Tick&, const Tick&) = default;
    };

    RecordedReplay(const ThreeBodyState& s, bool hasFigure) : s_(s), hasFigure_(hasFigure) {}
    bool HasFigure() const override { return hasFigure_; }
    void DrawTick(bool atMark) override { ticks.push_back({s_.TickCount, s_.MarkCount, atMark}); }
    void EndOfReplay() override { ++ends; }

    std::vector<Tick> ticks;
    int ends = 0;

private:
    const ThreeBodyState& s_;
    bool hasFigure_;
};

class CountedProgress final : public tessmoor::ReplayProgress {
public:
    void advanceProgress() override { ++count; }
    int count = 0;
};

int ReplayToTheEnd(ThreeBodyState& s, ReplayDrawing& drawing, tessmoor::ReplayProgress& progress) {
    int steps = 0;
    s.Print.PrintActive = true;
    while (s.Print.PrintActive) {
        ReplayStep(s, drawing, progress);
        ++steps;
    }
    return steps;
}

// 4 ticks a mark; the target's tick 9 lies after the second mark. A mark is drawn before it is
// counted, as the time mark of the page's first revolution needs the counts of the screen's.
TEST(ReplayClock, DrawsEveryTickToTheTargetAndEachMarkBeforeItIsCounted) {
    ThreeBodyState s = SmallCounts(ThreeBodyState{});
    s.Print.PrintTargetTime = {0, 2, 9};
    RecordedReplay drawing(s, true);
    CountedProgress progress;
    EXPECT_EQ(ReplayToTheEnd(s, drawing, progress), 9);
    EXPECT_EQ(s.TickCount, 9);
    EXPECT_EQ(s.MarkCount, 2);
    ASSERT_EQ(drawing.ticks.size(), 9u);
    using Tick = RecordedReplay::Tick;
    EXPECT_EQ(drawing.ticks[0], (Tick{1, 0, false}));
    EXPECT_EQ(drawing.ticks[3], (Tick{4, 0, true}));
    EXPECT_EQ(drawing.ticks[7], (Tick{8, 1, true}));
    EXPECT_EQ(drawing.ticks[8], (Tick{9, 2, false}));
    EXPECT_EQ(drawing.ends, 1);
    EXPECT_EQ(progress.count, 8) << "every tick before the target: a tenth of 9 ticks rounds to 1";
}

TEST(ReplayClock, WithoutAFigureEndsAtOnceAndLeavesTheRunWhereItStood) {
    ThreeBodyState s = SmallCounts(ThreeBodyState{});
    s.Print.PrintTargetTime = {0, 2, 9};
    const PhasePoint planet = s.TestBodyState;
    RecordedReplay drawing(s, false);
    CountedProgress progress;
    EXPECT_EQ(ReplayToTheEnd(s, drawing, progress), 1);
    EXPECT_EQ(s.TickCount, 0);
    EXPECT_EQ(s.TestBodyState.x, planet.x);
    EXPECT_EQ(s.TestBodyState.y, planet.y);
    EXPECT_TRUE(drawing.ticks.empty());
    EXPECT_EQ(drawing.ends, 1);
    EXPECT_EQ(progress.count, 0);
}

}  // namespace
}  // namespace threebody
