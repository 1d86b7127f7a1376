// The runs of the orbit-set windows driven through their buttons, menus and timer.

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "common/core/numbers.h"
#include "common/ui/picture_box.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"

using namespace thirdlaw;

namespace {
// The four window kinds, which each parameterised suite below runs over.
const OrbitSetKind kAll[] = {OrbitSetKind::CPsim, OrbitSetKind::CPseq, OrbitSetKind::ARsim, OrbitSetKind::ARseq};
// ARsim shows its time in "Label_time" and the other three kinds use "Label_PrintTime", so the
// time checks can be shared across all kinds.
QString TimeText(OrbitSetHarness& h) {
    return h.child<QLabel>(h.window->kind() == OrbitSetKind::ARsim ? "Label_time" : "Label_PrintTime").text();
}
}  // namespace

class OrbitSetRunControls : public testing::TestWithParam<OrbitSetKind> {};

// Go is pressed three times: to start, to pause, then to resume. A paused window's timer leaves
// the elapsed time alone, and resuming leaves the picture unchanged until the next tick.
TEST_P(OrbitSetRunControls, GoStartsPausesAndResumesWhereItStopped) {
    OrbitSetHarness h(GetParam());
    const QImage ready = h.window->picture().snapshot();
    h.button("Command_Go").click();
    EXPECT_TRUE(h.window->isRunning());
    EXPECT_EQ(h.goCaption(), "Пауза");
    h.ticks(20);
    EXPECT_NE(h.window->picture().snapshot(), ready);
    const double t = h.window->run().ElapsedTime;
    EXPECT_GT(t, 0.0);
    // The label carries the run's elapsed time in the "##0.000" format, that is, three decimals.
    EXPECT_EQ(TimeText(h).toStdString(), tessmoor::formatNumber(t, "##0.000", false));

    h.button("Command_Go").click();
    EXPECT_FALSE(h.window->isRunning());
    EXPECT_EQ(h.goCaption(), "Пуск");
    h.window->timer().tick();  // a stopped window's timer does no work
    EXPECT_EQ(h.window->run().ElapsedTime, t);

    const QImage paused = h.window->picture().snapshot();
    h.button("Command_Go").click();
    EXPECT_EQ(h.window->picture().snapshot(), paused) << "resuming draws nothing";
    h.ticks(1);
    EXPECT_GT(h.window->run().ElapsedTime, t);
}

// Menu_CloseWindow pauses the run and reports the window's kind exactly once through the harness's
// closed list.
TEST_P(OrbitSetRunControls, ClosingPausesTheRunAndHandsBackToTheProgram) {
    OrbitSetHarness h(GetParam());
    h.window->go();
    h.action("Menu_CloseWindow").trigger();
    EXPECT_FALSE(h.window->isRunning());
    ASSERT_EQ(h.closed.size(), 1u);
    EXPECT_EQ(h.closed.front(), GetParam());
}

// The close box must act like the menu item: it stops the run and reports exactly one close, for
// this kind.
TEST_P(OrbitSetRunControls, TheCloseBoxPausesTheRunAndHandsBackToTheProgram) {
    OrbitSetHarness h(GetParam());
    h.window->go();
    h.window->close();
    EXPECT_FALSE(h.window->isRunning());
    EXPECT_EQ(h.closed, std::vector<OrbitSetKind>{GetParam()});
}

// Minimising pauses every kind. Kinds for which StartsAtCommonPoint is true also reset their
// elapsed time to 0, while the others keep the time they reached.
TEST_P(OrbitSetRunControls, MinimisingPausesAndTheCommonPointWindowsStartAfresh) {
    OrbitSetHarness h(GetParam());
    h.window->go();
    h.ticks(5);
    const double t = h.window->run().ElapsedTime;
    ASSERT_GT(t, 0.0);
    h.window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(h.window->isRunning());
    EXPECT_EQ(h.window->run().ElapsedTime, StartsAtCommonPoint(GetParam()) ? 0.0 : t);
}

// Opening the panel pauses the run, and the Go caption then depends on StartsAtCommonPoint.
// Clicking Go hides the panel and runs the accepted list from elapsed time 0.
TEST_P(OrbitSetRunControls, OpeningThePanelPausesAndGoAcceptsItFirst) {
    OrbitSetHarness h(GetParam());
    h.window->go();
    h.ticks(3);
    h.action("Mnu_Change").trigger();
    EXPECT_TRUE(h.window->panel().isVisible());
    EXPECT_FALSE(h.window->isRunning());
    const bool commonPoint = StartsAtCommonPoint(GetParam());
    EXPECT_EQ(h.goCaption(), commonPoint ? "&Go" : "Пуск");
    h.button("Command_Go").click();
    EXPECT_FALSE(h.window->panel().isVisible());
    EXPECT_TRUE(h.window->isRunning());
    EXPECT_EQ(h.window->run().ElapsedTime, 0.0f) << "the accepted list starts from its setup";
}

INSTANTIATE_TEST_SUITE_P(Windows, OrbitSetRunControls, testing::ValuesIn(kAll),
                         [](const auto& info) { return KindName(info.param); });

// One row per window that can run its orbits one after another. startsNextAtOnce says whether
// Restart pressed mid-run leaves the next orbit running.
struct SequentialCase {
    const char* name;
    OrbitSetKind kind;
    bool startsNextAtOnce;  // Restart of a running window
};

// ARsim is switched to running its orbits in turn through the panel's Option_Seq and Ok. CPseq and
// ARseq are used as built.
class SequentialWindow : public testing::TestWithParam<SequentialCase> {
protected:
    void SetUp() override {
        h = std::make_unique<OrbitSetHarness>(GetParam().kind);
        if (GetParam().kind == OrbitSetKind::ARsim) {
            h->action("Mnu_Change").trigger();
            h->child<QRadioButton>("Option_Seq").click();
            h->button("Command_Ok").click();
        }
    }
    std::unique_ptr<OrbitSetHarness> h;
};

// Each orbit in turn is started with Go and ticked to the end of one revolution. The run then
// stops with its period on the time label, and the Restart caption goes from "След." to "Рестарт".
TEST_P(SequentialWindow, EachOrbitRunsOnePeriodThenTheNextWaitsAndTheFirstComesBack) {
    const int n = h->window->run().List.count();
    for (int k = 1; k <= n; ++k) {
        ASSERT_EQ(h->window->run().List.CurrentOrbit, k);
        EXPECT_EQ(h->goCaption(), k == 1 ? "Пуск" : "След.");
        h->button("Command_Go").click();
        EXPECT_EQ(h->restartCaption(), "След.");
        const SetOrbit& orbit = h->window->run().List.current();
        h->ticksToRevolutionEnd();
        EXPECT_FALSE(h->window->isRunning());
        EXPECT_EQ(h->restartCaption(), "Рестарт");
        // The time the orbit closed with: its period, to the whole steps it takes.
        EXPECT_NEAR(TimeText(*h).toDouble(), orbit.Period, 2e-3) << "orbit " << k;
    }
    // After the last orbit has run, the list wraps back to the first and the Go caption returns to
    // "Пуск".
    EXPECT_EQ(h->window->run().List.CurrentOrbit, 1);
    EXPECT_EQ(h->goCaption(), "Пуск");
}

// Restart pressed while running moves on to orbit 2 and clears StepCount; whether the run goes on
// depends on the window kind.
TEST_P(SequentialWindow, RestartDuringARunGoesOnToTheNextOrbit) {
    h->button("Command_Go").click();
    h->ticks(5);
    h->button("Command_Restart").click();
    EXPECT_EQ(h->window->run().List.CurrentOrbit, 2);
    EXPECT_EQ(h->window->isRunning(), GetParam().startsNextAtOnce);
    EXPECT_EQ(h->window->run().StepCount, 0);
    // Restart of a stopped window goes back to the first orbit.
    if (h->window->isRunning()) h->button("Command_Go").click();
    // The window is now stopped, so Restart returns to orbit 1.
    h->button("Command_Restart").click();
    EXPECT_EQ(h->window->run().List.CurrentOrbit, 1);
    EXPECT_EQ(h->goCaption(), "Пуск");
}

INSTANTIATE_TEST_SUITE_P(Windows, SequentialWindow,
                         testing::Values(SequentialCase{"ARsimInTurn", OrbitSetKind::ARsim, false},
                                         SequentialCase{"CPseq", OrbitSetKind::CPseq, true},
                                         SequentialCase{"ARseq", OrbitSetKind::ARseq, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mnu_Auto starts a stopped CPseq. After n revolutions the list is back at orbit 1, and one more
// revolution leaves orbit 2 current, with the run never stopping.
TEST(OrbitSetAutostart, StartsAStoppedWindowAndRunsTheOrbitsInTurnWithoutEnd) {
    OrbitSetHarness h(OrbitSetKind::CPseq);
    h.action("Mnu_Auto").trigger();
    EXPECT_TRUE(h.window->isRunning());
    const int n = h.window->run().List.count();
    for (int i = 0; i < n + 1; ++i) h.ticksToRevolutionEnd();
    EXPECT_TRUE(h.window->isRunning());
    EXPECT_EQ(h.window->run().List.CurrentOrbit, 2);
}

// Each example menu item replaces the running list with ExampleOrbits. ARsim stops when it loads
// the new set, while CPsim keeps running it. The list widget shows one row per orbit, and after
// 200 more ticks there is one body per orbit.
TEST(OrbitSetExamples, EachPreparedExampleOpensAndRuns) {
    struct Case {
        OrbitSetKind kind;
        const char* item;
        OrbitExample example;
    };
    for (const Case& c : {Case{OrbitSetKind::CPsim, "Mnu_Multiple", OrbitExample::MultiplePeriods},
                          Case{OrbitSetKind::CPsim, "Mnu_Long", OrbitExample::LongPeriods},
                          Case{OrbitSetKind::ARsim, "Mnu_Ex_Equal", OrbitExample::EqualPeriods},
                          Case{OrbitSetKind::ARsim, "Mnu_Ex_Circular", OrbitExample::CircularMultiples}}) {
        OrbitSetHarness h(c.kind);
        h.window->go();
        h.ticks(2);
        h.action(c.item).trigger();
        // ARsim stops for its example; CPsim runs on with the new set.
        EXPECT_EQ(h.window->isRunning(), c.kind == OrbitSetKind::CPsim) << c.item;
        const OrbitList expected = ExampleOrbits(c.example);
        ASSERT_EQ(h.window->run().List.count(), expected.count()) << c.item;
        auto& list = h.child<QListWidget>("List1");
        ASSERT_EQ(list.count(), expected.count());
        EXPECT_EQ(list.item(0)->text().toStdString(), OrbitRow(c.kind, expected.orbit(1), false));
        // A stopped window is started again so that the 200 ticks below advance the run.
        if (!h.window->isRunning()) h.window->go();
        h.ticks(200);
        EXPECT_TRUE(h.window->isRunning()) << c.item;
        EXPECT_EQ(h.window->run().Bodies.size(), std::size_t(expected.count())) << c.item;
    }
}

// Harness argument 2 opens a three-orbit set. Three periods are 9000 steps, which is exactly 500
// ticks of 18 steps; one period is 166.7 ticks and two are 333.3.
TEST(OrbitSetExamples, EqualPeriodsComeBackToTheirStartPointsTogetherInTheWindow) {
    OrbitSetHarness h(OrbitSetKind::ARsim, 2);
    ASSERT_EQ(h.window->run().List.count(), 3);
    const auto& scene = h.window->scene();
    const std::vector<PixelPos> starts = scene.Current;
    h.window->go();
    // A tick makes 18 steps and a period 3000, so every third period ends with a tick.
    for (int periods = 3; periods <= 6; periods += 3) {
        // The loop ticks until a tick lands on a mark with the elapsed time past periods − 0.5.
        // The half-unit margin keeps float drift from missing the mark.
        while (h.window->run().StepsSinceMark != 0 || h.window->run().ElapsedTime < periods - 0.5f)
            h.window->timer().tick();
        for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(scene.Current[i], starts[i]) << "orbit " << i + 1;
        EXPECT_EQ(scene.ReferenceCurrent, ScreenPointOf(scene.Geometry, 0, 1));
    }
}

// Harness argument 3 opens three orbits, and the third row lists its values in three fixed
// columns.
TEST(OrbitSetExamples, CommandLineThreeOpensTheCircularOrbitsWithTheirRatios) {
    OrbitSetHarness h(OrbitSetKind::ARsim, 3);
    auto& list = h.child<QListWidget>("List1");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text(), "4.000        0.000        8.000");
    // The ratios are written in the picture's text colour at its top left.
    const QImage top = h.window->picture().snapshot().copy(0, 0, 200, 12);
    // Any white pixel in the top-left 200×12 strip counts as the ratios text.
    bool text = false;
    for (int y = 0; y < top.height() && !text; ++y)
        for (int x = 0; x < top.width() && !text; ++x) text = top.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(text);
}

// Expected results of a resize for each kind. runsOn means the run continues after the resize;
// setUpNew means the elapsed time goes back to 0.
struct ResizeCase {
    const char* name;
    OrbitSetKind kind;
    bool runsOn;    // ARseq resumes its run
    bool setUpNew;  // the CP windows set up anew
};

class ResizedWindow : public testing::TestWithParam<ResizeCase> {};

// After five ticks the window is resized by +40 in width and −40 in height. Only ARseq keeps
// running, the CP kinds reset their time, and ARsim keeps its time while paused.
TEST_P(ResizedWindow, PausesAndThenRestartsResumesOrWaitsByWindow) {
    const ResizeCase& c = GetParam();
    OrbitSetHarness h(c.kind);
    h.window->go();
    h.ticks(5);
    const double t = h.window->run().ElapsedTime;
    h.window->resize(h.window->width() + 40, h.window->height() - 40);
    EXPECT_EQ(h.window->isRunning(), c.runsOn);
    EXPECT_EQ(h.window->run().ElapsedTime, c.setUpNew ? 0.0 : t);
}

INSTANTIATE_TEST_SUITE_P(Windows, ResizedWindow,
                         testing::Values(ResizeCase{"CPsim", OrbitSetKind::CPsim, false, true},
                                         ResizeCase{"CPseq", OrbitSetKind::CPseq, false, true},
                                         ResizeCase{"ARsim", OrbitSetKind::ARsim, false, false},
                                         ResizeCase{"ARseq", OrbitSetKind::ARseq, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 560×400 the picture is wider than it is high, so Landscape is set. The first body starts at
// (−1, 0) with its whole velocity in +y, and the reference phase is −π/2.
TEST(ResizedWindow, AWindowWiderThanHighStartsItsOrbitsOnTheLeftOfTheSun) {
    OrbitSetHarness h(OrbitSetKind::CPsim);
    h.window->resize(560, 400);
    ASSERT_GT(h.window->picture().width(), h.window->picture().height());
    EXPECT_TRUE(h.window->scene().Geometry.Landscape);
    const auto& body = h.window->run().Bodies.front();
    EXPECT_EQ(body.x, -1.0);
    EXPECT_EQ(body.y, 0.0);
    EXPECT_EQ(body.vx, 0.0);
    EXPECT_GT(body.vy, 0.0);
    EXPECT_EQ(h.window->run().ReferencePhase, -tessmoor::kPi / 2);
}
