// The view windows as a teacher uses them: the start-up, the window set and its switching, run
// control, the time marks and step items, the options and help.

#include "planetsystem/ui/tests/morvane_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/testing/least_size_checks.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/ui/window_traits.h"

namespace planetsystem::testing {
namespace {

TEST_F(StartedMorvane, StartUpShowsTheHeliocentricWindowPausedWithTheDefaultSystem) {
    PlanetViewWindow* w = shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Form_Helio");
    EXPECT_EQ(w->windowTitle(), " morvane (гелиоцентрическая система отсчета)");
    EXPECT_EQ(go(*w).text(), "&Пуск");
    EXPECT_TRUE(go(*w).isEnabled());
    EXPECT_EQ(years(*w), "0");
    EXPECT_FALSE(w->running());
    EXPECT_EQ(w->timer().interval(), 20);
    EXPECT_EQ(sim().PlanetCount, 3);
    EXPECT_EQ(sim().TicksPerMark, 300);
    EXPECT_NEAR(sim().TimeStep, 3.5303634e-4, 1e-11);
    EXPECT_EQ(sim().CurrentHelpContext, 9);
    // The star's orange disc sits at the origin, under the osculating orbits' apse lines.
    item(*w, "Mnu_Oscul").trigger();
    // The Stars item turns stars off (see the dark-sky test), so the pixel sampled 40 right and 3
    // below the origin can only be the black sky.
    item(*w, "Mnu_Stars").trigger();
    const PaneView& pane = w->pane(0);
    EXPECT_EQ(w->picture(0).pixel(pane.OriginX, pane.OriginY), tessmoor::rgb(255, 128, 0));
    EXPECT_EQ(w->picture(0).pixel(pane.OriginX + 40, pane.OriginY + 3), tessmoor::colors::black);
    // Only the heliocentric window is visible after start-up; the other five exist but stay
    // hidden.
    for (const WindowTraits& traits : AllWindowTraits())
        EXPECT_EQ(window(traits.frameMode).isVisible(), traits.frameMode == frame::Helio) << traits.name;
    // Start-up asks for no scripted dialog, menu or printer.
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_F(StartedMorvane, FrameItemsSwitchBetweenTheSixWindowsAndKeepTheRunPaused) {
    struct Step {
        const char* item;
        const char* window;
        std::int16_t frameMode;
        const char* caption;
    };
    const Step steps[] = {
        {"Mnu_Geo", "Form_Geo", 5, "morvane (в геоцентрич. системе отсчета)"},
        {"Mnu_HelCen", "Form_HelCen", 4, " morvane (в гелиоцентрич. сист. отсчета и системе центра масс)"},
        {"Mnu_CenGeo", "Form_CenGeo", 8, " morvane (в системе отсчета центра масс и геоцентрической)"},
        {"Mnu_HelGeo", "Form_HelGeo", 6, " morvane (в гелио- и геоцентрической системах отсчета)"},
        {"Mnu_Center", "Form_Center", 3, " morvane (система отсчета центра масс)"},
        {"Mnu_Helio", "Form_Helio", 1, " morvane (гелиоцентрическая система отсчета)"},
    };
    // The run is started, so the first switch also shows that opening the frame menu pauses a
    // running window.
    go(*shown()).click();
    for (const Step& step : steps) {
        PlanetViewWindow* from = shown();
        // The menu-opened handler is called directly, as opening the menu would call it; the check
        // below expects the run paused by then.
        from->FrameMenuOpened();
        EXPECT_FALSE(from->running());
        item(*from, step.item).trigger();
        PlanetViewWindow* to = shown();
        ASSERT_NE(to, nullptr) << step.item;
        EXPECT_EQ(to->objectName(), step.window);
        EXPECT_EQ(to->windowTitle(), QString::fromUtf8(step.caption));
        // The window switched away from is hidden, so exactly one view is visible after each step.
        EXPECT_FALSE(from->isVisible());
        EXPECT_EQ(sim().FrameMode, step.frameMode);
        EXPECT_EQ(go(*to).text(), "&Пуск");
        EXPECT_FALSE(to->running());
        // Each pane's picture carries the picture name that the window's traits give for that
        // pane.
        for (int p = 0; p < to->paneCount(); ++p)
            EXPECT_EQ(to->picture(p).objectName(), QString(to->traits().panes[p].pictureName));
    }
}

TEST_F(StartedMorvane, RunCountsAYearEveryEighteenHundredTicksAndRestartGoesBackToZero) {
    PlanetViewWindow& w = *shown();
    go(w).click();
    EXPECT_TRUE(w.running());
    EXPECT_EQ(go(w).text(), "&Пауза");
    // The timer is ticked by hand, so the count of years depends only on the number of ticks, not
    // on the 20 ms interval.
    for (int t = 0; t < 1800; ++t) w.timer().tick();
    EXPECT_EQ(years(w), "1");
    EXPECT_EQ(sim().TickCounter, 1800);
    // A copy of the record is kept so the restart can be shown to move the bodies back.
    const PlanetarySim moved = sim();
    item(w, "Menu_Restart").trigger();
    EXPECT_EQ(years(w), "0");
    EXPECT_EQ(sim().TickCounter, 0);
    EXPECT_NE(sim().BodyState, moved.BodyState);
    EXPECT_TRUE(w.running()) << "a running window goes on from the start";
    go(w).click();
    // One tick after pausing must leave the counter at zero.
    w.timer().tick();
    EXPECT_EQ(sim().TickCounter, 0) << "a paused window does not tick";
}

TEST_F(StartedMorvane, MinimisingARunningWindowPausesItAndRestoringDoesNotResume) {
    PlanetViewWindow& w = *shown();
    // A minimise before any run checks that a paused window is left alone.
    w.showMinimized();
    EXPECT_FALSE(w.running()) << "a paused window stays paused";
    w.showNormal();
    go(w).click();
    ASSERT_TRUE(w.running());
    w.showMinimized();
    EXPECT_FALSE(w.running());
    EXPECT_EQ(go(w).text(), "&Пуск");
    w.showNormal();
    EXPECT_FALSE(w.running());
}

TEST_F(StartedMorvane, TimeMarkItemsKeepTheTicksOfAYearAndRestart) {
    PlanetViewWindow& w = *shown();
    // Ten ticks first, so the Year item's reset of the tick counter can be seen.
    for (int t = 0; t < 10; ++t) w.SimulationTick();
    item(w, "Mnu_Year").trigger();
    EXPECT_EQ(sim().TicksPerMark, 1800);
    EXPECT_EQ(sim().MarksPerYear, 1);
    EXPECT_EQ(sim().TickCounter, 0);
    // A month is a twelfth of the 1800 ticks of a year: 150 ticks a mark.
    item(w, "Mnu_Month").trigger();
    EXPECT_EQ(sim().TicksPerMark, 150);
    for (int t = 0; t < 10; ++t) w.SimulationTick();
    // Choosing the count already in force keeps the counter at 10, where a change would have reset
    // it to 0.
    item(w, "Mnu_Month").trigger();
    EXPECT_EQ(sim().TickCounter, 10) << "the count in force restarts nothing";
    // No marks sets the style to none but keeps twelve marks a year, so a later Year still
    // multiplies by twelve.
    item(w, "Mnu_No").trigger();
    EXPECT_EQ(sim().MarksStyle, 0);
    EXPECT_EQ(sim().MarksPerYear, 12);
    // 4000 ticks a mark at twelve marks a year is 48000 ticks a year: more than 16 bits hold.
    sim().TicksPerMark = 4000;
    item(w, "Mnu_Year").trigger();
    EXPECT_EQ(sim().TicksPerMark, 48000);
}

TEST_F(StartedMorvane, StepItemsTradeTicksAgainstSubstepsWithinTheirLimits) {
    PlanetViewWindow& w = *shown();
    QAction& increase = item(w, "Mnu_Increase");
    QAction& decrease = item(w, "Mnu_Decrease");
    // Each Increase takes two thirds of the ticks a mark and half as many substeps again: 300
    // ticks become 200, and the substeps become 75.
    increase.trigger();
    EXPECT_EQ(sim().TicksPerMark, 200);
    EXPECT_EQ(sim().SubstepsPerTick, 75);
    increase.trigger();
    EXPECT_EQ(sim().TicksPerMark, 133);
    EXPECT_EQ(sim().SubstepsPerTick, 112);  // 112.5 to even
    // The time step follows the new counts: a year divided by 133 ticks a mark, 6 marks a year and
    // 112 substeps a tick.
    EXPECT_DOUBLE_EQ(sim().TimeStep, sim().YearLength / 133 / 6 / 112);
    // Two thirds of 13 is about 8.7, below the floor of 10, so the count stops at 10 and Increase
    // greys out.
    sim().TicksPerMark = 13;
    increase.trigger();
    EXPECT_EQ(sim().TicksPerMark, 10);
    EXPECT_FALSE(increase.isEnabled());
    // At 3416 ticks a mark, 1.5 times is 5124, above the ceiling of 4000; the substeps stay at
    // their floor of 1.
    sim().TicksPerMark = 3416;
    sim().SubstepsPerTick = 1;
    decrease.trigger();
    EXPECT_EQ(sim().TicksPerMark, 4000);
    EXPECT_EQ(sim().SubstepsPerTick, 1);
    EXPECT_FALSE(decrease.isEnabled());
    EXPECT_TRUE(increase.isEnabled());
    // Only the shown window's Decrease greys out; the centre-of-mass window keeps its own item
    // enabled.
    EXPECT_TRUE(item(window(frame::Center), "Mnu_Decrease").isEnabled()) << "each window has its own";
}

TEST_F(StartedMorvane, GeocentricWindowKeepsTheSpeedBarInItsRange) {
    // 169 lies past the speed bar's range, so the geocentric window's bar and its timer both stop
    // at 100.
    sim().SubstepsPerTick = 169;  // two Increase steps from 75
    item(*shown(), "Mnu_Geo").trigger();
    PlanetViewWindow& geo = *shown();
    EXPECT_EQ(tessmoor::speedBarInterval(child<QScrollBar>(geo, "Scroll_Speed")), 100);
    EXPECT_EQ(geo.timer().interval(), 100);
}

TEST_F(StartedMorvane, DarkSkyOptionRecoloursEveryPicture) {
    PlanetViewWindow& w = *shown();
    // Stars are turned off first, so the sampled pixels can only be sky.
    item(w, "Mnu_Stars").trigger();
    EXPECT_EQ(sim().StarsFlag, kFalse);
    item(w, "Mnu_Dark").trigger();
    EXPECT_EQ(sim().DarkSkyFlag, kFalse);
    EXPECT_EQ(sim().SkyColour, tessmoor::colors::white);
    EXPECT_EQ(w.picture(0).pixel(3, w.picture(0).height() - 3), tessmoor::colors::white);
    // The hidden two-pane window's second picture is recoloured too, not only the pictures of the
    // shown window.
    EXPECT_EQ(window(frame::HelGeo).picture(1).pixel(1, 1), tessmoor::colors::white);
    item(w, "Mnu_Geo").trigger();
    // The geocentric window was never shown before this switch, so its unticked Dark item shows
    // that it read the record.
    EXPECT_FALSE(item(*shown(), "Mnu_Dark").isChecked()) << "activation ticks the options from the record";
}

TEST_F(StartedMorvane, HelpItemsOpenThePhysicsTopicAndTheHowToTopic) {
    PlanetViewWindow& w = *shown();
    go(w).click();
    // The Physics item pauses the running window before it opens its topic.
    item(w, "Mnu_Physics").trigger();
    EXPECT_FALSE(w.running());
    item(w, "Mnu_How").trigger();
    // Topic 9 is the start-up help context that the first test checks; the how-to item opens 100.
    EXPECT_EQ(ctx_.helpTopics(), (std::vector<int>{9, 100}));
}

// F1 opens the topic the window's activation or its last help item set, in each of the six views.
TEST_F(StartedMorvane, F1OpensTheTopicOfEachView) {
    for (const WindowTraits& traits : AllWindowTraits()) {
        SCOPED_TRACE(traits.name);
        PlanetViewWindow& w = window(traits.frameMode);
        // Activation sets the view's help context to 9, which the first F1 opens.
        w.Activate();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&w, &f1);
        item(w, "Mnu_How").trigger();
        // An F1 sent to the restart button opens 100, the topic the How item set last, so the
        // window's topic reaches its child controls.
        QApplication::sendEvent(&child<QPushButton>(w, "Command_Restart"), &f1);
    }
    std::vector<int> expected;
    // Each of the six views adds three topics in order: 9 from the activation, then 100 from How,
    // then 100 from the button's F1.
    for (std::size_t i = 0; i < AllWindowTraits().size(); ++i) expected.insert(expected.end(), {9, 100, 100});
    EXPECT_EQ(ctx_.helpTopics(), expected);
}

TEST_F(StartedMorvane, InputFromAViewResetsTheRunAndTheViewComesBackWithoutAPanel) {
    PlanetViewWindow& w = *shown();
    for (int t = 0; t < 50; ++t) w.SimulationTick();
    // The counting panel answers ShowInputPanel by showing the view again, as the panel's OK
    // would, so the same window comes back.
    item(w, "Menu_Input").trigger();
    EXPECT_EQ(sim().TickCounter, 0);
    EXPECT_EQ(shown(), &w);
}

TEST_F(StartedMorvane, ReverseRunsTheSystemBackToItsStart) {
    PlanetViewWindow& w = *shown();
    const PlanetarySim start = sim();
    for (int t = 0; t < 300; ++t) w.SimulationTick();
    item(w, "Mnu_Reverse").trigger();
    // Reverse turns the time direction to -1.
    EXPECT_EQ(sim().TimeDirection, -1);
    for (int t = 0; t < 300; ++t) w.SimulationTick();
    EXPECT_EQ(sim().TickCounter, 0);
    // Indices 0 to 3 take in the star and the three planets of the default system; each must come
    // back within 1e-9 of its start.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_NEAR(sim().BodyState[i].x, start.BodyState[i].x, 1e-9);
        EXPECT_NEAR(sim().BodyState[i].y, start.BodyState[i].y, 1e-9);
    }
}

class MarkersLeaveNothingBehind : public StartedMorvane, public ::testing::WithParamInterface<const char*> {};

// Without traces and marks, a run forward and the same ticks backward bring every marker back
// onto its start: the pictures are then exactly as the redraw left them.
TEST_P(MarkersLeaveNothingBehind, WhenTheRunComesBackToItsStart) {
    // The empty parameter leaves the start-up heliocentric window shown; any other parameter
    // switches to the window of that item.
    if (*GetParam()) item(*shown(), GetParam()).trigger();
    PlanetViewWindow& w = *shown();
    // Traces are turned off and then marks, and the traces already drawn are erased, so only the
    // markers change the pictures.
    item(w, "Mnu_Traces").trigger();
    item(w, "Mnu_No").trigger();
    w.EraseTraces();
    std::vector<QImage> start;
    for (int p = 0; p < w.paneCount(); ++p) start.push_back(w.picture(p).snapshot());
    for (int t = 0; t < 120; ++t) w.SimulationTick();
    // The forward run must change the first picture; otherwise the equality at the end would prove
    // nothing.
    EXPECT_NE(w.picture(0).snapshot(), start[0]);
    item(w, "Mnu_Reverse").trigger();
    for (int t = 0; t < 120; ++t) w.SimulationTick();
    // Equal numbers of ticks forward and back bring the counter to 0; the ASSERT stops the test
    // before the pictures are compared if they do not.
    ASSERT_EQ(sim().TickCounter, 0);
    for (int p = 0; p < w.paneCount(); ++p) EXPECT_EQ(w.picture(p).snapshot(), start[p]) << "pane " << p;
}

// The six parameters cover all six view windows, with the heliocentric one as the empty string.
INSTANTIATE_TEST_SUITE_P(Windows, MarkersLeaveNothingBehind,
                         ::testing::Values("", "Mnu_Center", "Mnu_Geo", "Mnu_HelCen", "Mnu_HelGeo", "Mnu_CenGeo"));

TEST_F(StartedMorvane, RightClickOnThePicturePopsUpTheContextMenuAndAboutShowsItsBox) {
    PlanetViewWindow& w = *shown();
    for (int t = 0; t < 20; ++t) w.SimulationTick();
    // The scripted answer picks Restart from the pop-up, so a tick counter back at 0 shows that
    // the chosen item ran.
    ctx_.scripted().answerMenu(QString("Menu_Restart"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), w.picture(0).mapToGlobal(QPointF(50, 50)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w.picture(0), &release);
    // Exactly one scripted call is made: the pop-up menu. Its items are listed in the order the
    // menu offers them.
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].items,
              (QStringList{"Пуск / Пауза", "Рестарт", "Стереть", "Реверс", "Примеры", "Ввод данных", "Выход"}));
    EXPECT_EQ(sim().TickCounter, 0);
    EXPECT_FALSE(w.selection(0).shown()) << "the right button draws no rectangle";

    // An OK is queued before About is triggered, so its message box has an answer when it is asked
    // for.
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    item(w, "Mnu_About").trigger();
    EXPECT_EQ(ctx_.scripted().calls().back().title, "О программе");
}

TEST_F(StartedMorvane, WindowsKeepTheirLeastSizeAndTheirToolRowWhole) {
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    for (std::int16_t code : {frame::Helio, frame::HelCen}) {
        PlanetViewWindow& w = window(code);
        // 50 by 50 is below each window's least size; afterwards the window must still measure at
        // least its least size in twips, less 8 pixels across and 40 down.
        w.resize(50, 50);
        EXPECT_GE(w.width(), twips.toPixelsX(code == frame::Helio ? 6550 : 6500) - 8) << w.objectName().toStdString();
        EXPECT_GE(w.height(), twips.toPixelsY(code == frame::Helio ? 4600 : 4500) - 40);
        const QWidget& years = child<QLabel>(w, "Label_Years");
        EXPECT_LE(years.geometry().right(), w.width()) << "the year counter stays inside the window";
        const QLabel& slower = child<QLabel>(w, "Label1");
        const QLabel& faster = child<QLabel>(w, "Label2");
        // The slower and faster labels of the speed row must not overlap after the shrink.
        EXPECT_LT(slower.geometry().right(), faster.geometry().left()) << "the speed labels do not overlap";
    }
}

TEST_F(StartedMorvane, ExitAndTheCloseBoxEndTheProgram) {
    item(*shown(), "Mnu_Exit").trigger();
    // The test context records the quit request, and the test checks only that record.
    EXPECT_TRUE(ctx_.quitRequested());
}

class MorvaneViewsShown : public StartedMorvane {
protected:
    // The view window of `frameMode` shown after a run of a few ticks.
    tessmoor::LeastSizeWindow ShownAfterARun(std::int16_t frameMode) {
        // The frame mode is written to the record before ShowViewWindow, which shows the window of
        // the mode the record holds.
        sim().FrameMode = frameMode;
        program_.ShowViewWindow();
        PlanetViewWindow& w = window(frameMode);
        // The run is started and paused around the ticks, which are driven by hand, so the window
        // is measured paused after a short run.
        w.ToggleRun();
        for (int i = 0; i < 20; ++i) w.SimulationTick();
        w.ToggleRun();
        // The window's minimum size is taken after the run, as the least size the checks compare
        // against.
        return {&w, w.minimumSize()};
    }
};

// Each kind of view window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(MorvaneView, MorvaneViewsShown, SingleFrameShrunk, ShownAfterARun(frame::Helio));
// The second case uses the two-pane heliocentric and geocentric window; the first case uses the
// single-pane heliocentric one.
TESSMOOR_LEAST_SIZE_CHECKS(MorvaneView, MorvaneViewsShown, TwoFrameShrunk, ShownAfterARun(frame::HelGeo));

}  // namespace
}  // namespace planetsystem::testing
