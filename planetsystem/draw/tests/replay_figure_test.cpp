#include "planetsystem/draw/replay_figure.h"

#include <gtest/gtest.h>

#include "common/core/recording_canvas.h"
#include "planetsystem/examples/morvane_sets.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/model/print_replay.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tests/window_run.h"

namespace planetsystem {
namespace {

using tessmoor::OpKind;

// The heliocentric window's rule: m_l <= m_h takes over, the ticks per mark rescaled.
MergeRule HelioRule() {
    MergeRule rule;
    rule.rescalesTicksPerMark = true;
    return rule;
}

struct NoProgress : tessmoor::ReplayProgress {
    int calls = 0;
    void advanceProgress() override { ++calls; }
};

PlanetarySim ExampleSystem(int number) {
    PlanetarySim s = testing::StartedSystem();
    const ShippedExample& e = ShippedSets()[1].examples[static_cast<std::size_t>(number - 1)];
    EXPECT_FALSE(ApplyExampleRecord(s, e.record).has_value());
    AssignPlanetColours(s);
    ResetSimulation(s);
    ComputeYear(s);
    s.ViewNormScale = {0.2f, 0.5f, 0.52f};
    return s;
}

class Replay {
public:
    explicit Replay(PlanetarySim& s) : run(s), figure(s), s_(s) {}

    // The dialog's Start: accept, fit, reset, initial scene, steps until the target.
    void Print(std::int16_t frameMode, const MergeRule& rule) {
        run.Accept(rule);
        figure.Accept(frameMode);
        run.SetTarget({s_.YearCounter, s_.MarkCounter, s_.TickCounter});
        run.RestoreStartSet();
        figure.FitScaleAndOrigin({600, 1200, 2835, 2362});
        run.ResetBodies();
        figure.StartAtTimeZero();
        figure.PrintScene(page, 2);
        run.ClearRunCounters();
        while (run.Step(figure.Drawing(page, 2), progress)) {
        }
        figure.MapBodiesToPage();
        figure.PrintScene(page, 2);
    }

    PrintReplay run;
    ReplayFigure figure;
    tessmoor::RecordingCanvas page{5000, 7000, 2.4};
    NoProgress progress;

private:
    PlanetarySim& s_;
};

TEST(ReplayFigure, AfterMergesTheReplayIsTheRunTheScreenShowed) {
    // Two planets merge about a third of a year in; the heliocentric window rescales its marks.
    PlanetarySim s = ExampleSystem(4);
    const PlanetarySim start = s;
    testing::RunTicksAsTheWindow(s, s.TicksPerMark * s.MarksPerYear, HelioRule());
    ASSERT_EQ(s.PlanetCount, 2);
    ASSERT_GT(s.TicksPerMark, start.TicksPerMark);
    const PlanetarySim screen = s;

    Replay replay(s);
    replay.Print(frame::Helio, HelioRule());
    EXPECT_EQ(s.TickCounter, screen.TickCounter);
    EXPECT_EQ(s.PlanetCount, screen.PlanetCount);
    EXPECT_EQ(s.TicksPerMark, screen.TicksPerMark);
    for (int i = 0; i <= s.PlanetCount; ++i) EXPECT_EQ(s.BodyState[i], screen.BodyState[i]) << "body " << i;
    // The merge left a ring where the removed planet was.
    EXPECT_EQ(replay.figure.Geometry().ReplayMarkerRadius.size(), 3u);

    replay.run.ResetAfterPrint();
    EXPECT_EQ(s.PlanetCount, 3);
    EXPECT_EQ(s.TicksPerMark, start.TicksPerMark);
    EXPECT_EQ(s.TickCounter, 0);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(s.BodyMass[i], start.BodyMass[i]);
        EXPECT_EQ(s.BodyState[i], start.BodyState[i]);
    }
}

TEST(ReplayFigure, TheStartsTicksPerMarkAreFoundBehindTheRescales) {
    // Three planets at the start: 300 becomes 450, 675, then 1012 (1012.5 to even).
    EXPECT_EQ(TicksPerMarkBeforeMerges(1012, 3, 3), 300);
    EXPECT_EQ(TicksPerMarkBeforeMerges(450, 1, 3), 300);
    EXPECT_EQ(TicksPerMarkBeforeMerges(139, 0, 3), 139);
}

TEST(ReplayFigure, StopsAtTheAcceptedTickAndDrawsTracesMarksAndBothScenes) {
    PlanetarySim s = ExampleSystem(2);  // two planets, no merge, heliocentric
    testing::RunTicksAsTheWindow(s, 2 * s.TicksPerMark * s.MarksPerYear + 3 * s.TicksPerMark + 7, MergeRule{});
    const std::int32_t ticks = s.TickCounter;
    Replay replay(s);
    replay.Print(frame::Helio, MergeRule{});
    EXPECT_EQ(s.TickCounter, ticks);
    EXPECT_EQ(s.YearCounter, 2);
    EXPECT_EQ(s.MarkCounter, 3);
    // Heliocentric: the star leaves no trace; each planet's trace runs between the marks as one
    // polyline, its points at least a pixel apart, its length the path's.
    const auto traces = replay.page.opsOfKind(OpKind::polyline);
    EXPECT_GE(traces.size(), 2u * 15);
    double length = 0;
    for (const auto& op : traces) {
        EXPECT_EQ(op.state.penWidth, 2);
        for (std::size_t k = 1; k < op.points.size(); ++k) {
            length += std::hypot(op.points[k].x - op.points[k - 1].x, op.points[k].y - op.points[k - 1].y);
        }
    }
    // Planets at 1 and 1.587 AU for 2.5 years of the inner one: 2.5 x 2 pi + 2.5 / 2 x 2 pi x 1.587 AU,
    // at 0.2 x 2362 pixels an AU.
    const double expected = (2.5 * 2 * M_PI + 2.5 / 2 * 2 * M_PI * 1.5874) * 0.2 * 2362;
    EXPECT_NEAR(length / expected, 1, 0.05);
    // Marks: two rings a body inside the box at each of the 15 marks; two scenes of star and planets.
    const auto circles = replay.page.opsOfKind(OpKind::circle);
    EXPECT_GE(circles.size(), 15u * 2 * 2);
    // The bar moves every tenth of the interval; the last tenth ends the replay instead.
    EXPECT_GE(replay.progress.calls, 9);
    EXPECT_LE(replay.progress.calls, 10);
}

TEST(ReplayFigure, AtTimeZeroTheSheetShowsTheStartTwice) {
    PlanetarySim s = ExampleSystem(6);  // the heavy planet, centre-of-mass frame
    Replay replay(s);
    replay.Print(frame::Center, MergeRule{});
    EXPECT_EQ(s.TickCounter, 0);
    // Each scene: two axes, the star's eight rays, one conic of 500 chords (inside the box).
    const auto lines = replay.page.opsOfKind(OpKind::line);
    EXPECT_GT(lines.size(), 2u * (2 + 8 + 400));
    const auto rays = std::count_if(lines.begin(), lines.end(), [](const auto& op) { return op.state.penWidth == 3; });
    EXPECT_EQ(rays, 8);
}

}  // namespace
}  // namespace planetsystem
