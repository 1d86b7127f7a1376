// lindaro's printed figure on a recording page: the star's symbol half the size of quessel's
// heavy star, and the months marked by the program's time-marks option alone.

#include "threebody/lindaro/draw/lindaro_printed_figure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/core/recording_canvas.h"
#include "threebody/model/run_reset.h"
#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/draw/tests/printed_figure_test_support.h"

namespace threebody {
namespace {

using tessmoor::CanvasOp;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// lindaro as it starts (m/M 1/3, so MassScale = (1/3)^0.4 = 0.6444), its run at time zero,
// shown in one view, with a figure box at the page's top left.
struct StartedFigure {
    explicit StartedFigure(int viewIndex, std::int32_t side = 2000) : box(testing::FigureBox(300, 1000, side, side)) {
        testing::RunStartUp(sim);
        ResetSimulationState(sim.state());
        testing::SelectSingleView(sim.state(), viewIndex);
    }

    // The dialog's Start as far as the figure goes; the number of circles of `radius` the
    // replay's steps drew.
    std::size_t ReplayCircles(tessmoor::RunTime target, double radius) {
        testing::RecordedProgress progress(sim.state());
        const testing::ReplayedFigure replayed = testing::ReplayFigure(figure, sim.state(), page, progress, target);
        const auto first = page.ops().begin();
        return static_cast<std::size_t>(std::count_if(first + static_cast<std::ptrdiff_t>(replayed.afterInitialScene),
                                                      first + static_cast<std::ptrdiff_t>(replayed.afterSteps),
                                                      [&](const CanvasOp& op) {
                                                          return op.kind == OpKind::circle && op.radius == radius;
                                                      }));
    }

    LindaroSim sim;
    tessmoor::PrintFigureBox box;
    LindaroPrintedFigure figure{sim.state(), sim.lindaro(), box};
    RecordingCanvas page{5000, 7000, 2.4};
};

// The star's symbol is round(0.05 FigureScale) within 15..80; the planet's circle
// round(star x MassScale), at least 10; the satellite's round(0.7 planet), at least 7.
TEST(LindaroPrintedFigure, StarSymbolIsAHalfOfQuesselsHeavyStarWithinTheSameLimits) {
    struct Case {
        std::int32_t box;
        float scale;
        PrintedMarkerRadii radii;
        std::int32_t quesselHeavy;
    };
    for (const Case& c : {Case{1000, 500, {25, 16, 11}, 50}, Case{400, 200, {15, 10, 7}, 20},
                          Case{4000, 2000, {80, 52, 36}, 80}}) {
        SCOPED_TRACE(c.box);
        StartedFigure f(view::Cen, c.box);
        f.sim.state().Extents[frame::Centre] = {0.9f, 0.9f, -0.9f, -0.9f};
        f.figure.FitScaleAndOrigin();
        ASSERT_FLOAT_EQ(f.figure.FigureScale(), c.scale);
        EXPECT_EQ(f.figure.Radii().Heavy, c.radii.Heavy);
        EXPECT_EQ(f.figure.Radii().Light, c.radii.Light);
        EXPECT_EQ(f.figure.Radii().Planet, c.radii.Planet);
        PrintedFigure quessel(f.sim.state(), f.box);
        quessel.FitScaleAndOrigin();
        EXPECT_EQ(quessel.Radii().Heavy, c.quesselHeavy);
    }
}

// Three months of the heliocentric figure: each month's mark is a pair of circles about the
// satellite while the time marks are on, none while they are off, whatever quessel's marks
// style says.
TEST(LindaroPrintedFigure, MonthsAreMarkedWhileTheTimeMarksAreOn) {
    for (const bool marks : {true, false}) {
        SCOPED_TRACE(marks);
        StartedFigure f(view::Helio);
        f.sim.lindaro().TimeMarksFlag = AsFlag(marks);
        f.sim.state().MarksStyle = marks ? 0 : 12;
        f.sim.state().OsculOrbitsFlag = kFalse;
        f.figure.FitScaleAndOrigin();
        const std::int32_t satellite = f.figure.Radii().Planet;
        EXPECT_EQ(f.ReplayCircles({0, 3, 300}, satellite), marks ? 3u : 0u);
        EXPECT_EQ(f.ReplayCircles({0, 3, 300}, satellite - 2), marks ? 3u : 0u);
    }
}

}  // namespace
}  // namespace threebody
