// Runs of the main window: launches one after another and all at once, landings and escapes,
// Start/Pause and Restart in each state, and the picture kept right across redraws and resizes.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "ballistics/draw/tests/launch_builders.h"
#include "ballistics/model/launch_list.h"
#include "common/ui/utf8_text.h"

#include <QApplication>
#include <QImage>

namespace ballistics {
namespace {

using tessmoor::utf8;

class VarnokRunTest : public VarnokWindowTest {
protected:
    // Counts the snapshot's pixels whose RGB equals c exactly, scanning every row and column. Any
    // other layer drawn in the same colour is counted too, so most checks compare the count with a
    // lower bound.
    int pixelsOf(tessmoor::Color c) {
        const QImage image = window().picture().snapshot();
        const QRgb wanted = qRgb(c.r, c.g, c.b);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
        return n;
    }
    // Launches are numbered from 1 here, as the tests pass 1 to 5 for the five default launches.
    tessmoor::Color traceOf(int launch) { return window().figure().palette().traceOf(launch); }
    // Order matters: the new list goes into the model first, the scale is then fitted to it, and
    // Restart comes last so the run starts from the replaced launches at that scale.
    void replaceLaunches(const std::vector<LaunchRecord>& launches) {
        ReplaceLaunches(model(), launches);
        window().ComputeScale();
        window().Restart();
    }
};

// Go toggles: the first press starts launch 1 and swaps both captions, and the second pauses it.
// The third resumes, and runToStop ticks until the landing, after which the current launch has
// moved on to 2.
TEST_F(VarnokRunTest, SequentialLaunchesFlyOneAfterAnotherAndEndOnTheGround) {
    window().Go();
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    EXPECT_EQ(restartCaption(), utf8("&Пуск"));
    window().Go();
    EXPECT_EQ(goCaption(), utf8("&Пуск"));
    EXPECT_EQ(restartCaption(), utf8("&Рестарт"));
    EXPECT_FALSE(window().running());

    window().Go();
    EXPECT_GT(runToStop(), 0);
    EXPECT_EQ(model().run.LastEnd, LaunchEnd::Landed);
    EXPECT_EQ(shared().CurrentLaunch, 2);
    EXPECT_EQ(goCaption(), utf8("&Пуск"));
    EXPECT_EQ(restartCaption(), utf8("&Рестарт"));
    EXPECT_NE(text("Label_time"), QStringLiteral("0.000"));
    // sequentialPixel is read after the stop, so it is where the body came down, and the head's
    // fill is left there.
    const Pixel end = window().figure().sequentialPixel();
    EXPECT_EQ(window().picture().pixel(end.x, end.y), window().figure().palette().HeadFill);
    EXPECT_GT(pixelsOf(traceOf(1)), 20);

    window().Go();  // launch 2, over the trace of launch 1
    runToStop();
    EXPECT_EQ(shared().CurrentLaunch, 3);
    EXPECT_GT(pixelsOf(traceOf(1)), 20);
    EXPECT_GT(pixelsOf(traceOf(2)), 20);
}

// Restart during a flight keeps running and moves to the next launch without clearing the picture,
// unlike Restart while paused further down.
TEST_F(VarnokRunTest, RestartWhileALaunchFliesStartsTheNextOverTheOldTraces) {
    window().Go();
    for (int i = 0; i < 40; ++i) window().Tick();
    // The trace after 40 ticks is the baseline, and the next start's marks may cover part of it,
    // so the later check only asks that more than half survives.
    const int traced = pixelsOf(traceOf(1));
    ASSERT_GT(traced, 40);
    window().Restart();
    EXPECT_TRUE(window().running());
    EXPECT_EQ(shared().CurrentLaunch, 2);
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    // The next start's marker and arrow cover the trace's first pixels only.
    EXPECT_GT(pixelsOf(traceOf(1)), traced / 2);

    // Setting the field directly puts the run at the fifth and last default launch, so the next
    // Restart has no later launch to go to.
    shared().CurrentLaunch = 5;
    window().Restart();
    EXPECT_EQ(shared().CurrentLaunch, 1);  // past the last launch: the first again

    window().Go();  // pause, then Restart clears the picture and goes back to launch 1
    window().Restart();
    EXPECT_FALSE(window().running());
    EXPECT_EQ(shared().CurrentLaunch, 1);
    // A paused Restart brings back Go's startup caption, not the one shown after a landing above,
    // and wipes launch 1's trace.
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_EQ(pixelsOf(traceOf(1)), 0);
}

TEST_F(VarnokRunTest, AllLaunchesFlyAtOnceUntilEveryBodyHasLanded) {
    find<QAction>("Mnu_Simultaneous")->trigger();
    ASSERT_FALSE(tessmoor::IsSet(shared().SequentialFlag));
    EXPECT_EQ(goCaption(), utf8("&Пуск"));
    // Head-fill pixels already on screen before the start are counted, so the check after the run
    // measures only what the landings added.
    const int endMarksBefore = pixelsOf(window().figure().palette().HeadFill);
    window().Go();
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    runToStop();
    // Every body ended and the run waits prepared again over the traces, showing its flight time.
    EXPECT_EQ(model().run.LandedCount, 0);
    EXPECT_EQ(goCaption(), utf8("&Пуск"));
    EXPECT_NE(text("Label_time"), QStringLiteral("0.000"));
    for (int i = 1; i <= 5; ++i) EXPECT_GT(pixelsOf(traceOf(i)), 10) << "launch " << i;
    // Five end marks of more than 20 pixels each mean that, with 5 launches, the count must grow
    // by over 100.
    EXPECT_GT(pixelsOf(window().figure().palette().HeadFill), endMarksBefore + 5 * 20);
}

// The two launches here replace the defaults. With sounds on, the first one's escape gives exactly
// one beep and still advances the run to launch 2.
TEST_F(VarnokRunTest, AFastLaunchEscapesAndBeepsWithSoundsOn) {
    replaceLaunches({launchOf(0, 0.5, 1.5, 45), launchOf(0, 0, 0.5, 30)});
    find<QAction>("Mnu_Sounds")->trigger();
    window().Go();
    runToStop();
    EXPECT_EQ(model().run.LastEnd, LaunchEnd::Escaped);
    EXPECT_EQ(ctx_.beeps(), 1);
    // Escape is judged by distance: the body's radius ends past EscapeRadius.
    EXPECT_GT(static_cast<float>(model().run.Body.R), model().run.EscapeRadius);
    EXPECT_EQ(shared().CurrentLaunch, 2);
}

// A resize mid-flight does more than pause. The run goes back to launch 1 with a cleared picture
// and Go's startup caption, as after a paused Restart.
TEST_F(VarnokRunTest, ResizingDuringALaunchPausesItAndRedrawsAtTheNewScale) {
    window().Go();
    for (int i = 0; i < 5; ++i) window().Tick();
    window().resize(window().size() + QSize(60, 40));
    EXPECT_FALSE(window().running());
    EXPECT_EQ(shared().CurrentLaunch, 1);
    EXPECT_EQ(pixelsOf(traceOf(1)), 0);
    EXPECT_EQ(goCaption(), utf8("&Старт"));
}

// Stars and traces start checked, so these triggers turn them off, leaving the head as the only
// drawing that could stay near the start.
TEST_F(VarnokRunTest, AMidRunRedrawLeavesNoHeadBehindAtTheStart) {
    find<QAction>("Mnu_Stars")->trigger();
    find<QAction>("Mnu_Traces")->trigger();
    window().Go();
    window().Tick();
    QAction* autoscaling = find<QAction>("Mnu_Autoscaling");
    // Autoscaling starts checked, so the first trigger turns it off and the second on again,
    // forcing a refit and a full redraw.
    autoscaling->trigger();
    autoscaling->trigger();  // on again: the scene is fitted and drawn anew while the launch flies
    ASSERT_TRUE(window().running());
    const Pixel start = window().figure().sequentialPixel();
    // With MarkRadius 4, r is 5: the compared square is 11 by 11 pixels around the start, and
    // ticking stops once the head is more than 15 pixels away on either axis or the run ends.
    const int r = window().figure().geometry().MarkRadius + 1;
    const QRect around(start.x - r, start.y - r, 2 * r + 1, 2 * r + 1);
    const QImage before = window().picture().snapshot().copy(around);
    while (window().running()) {
        window().Tick();
        const Pixel at = window().figure().sequentialPixel();
        if (std::abs(at.x - start.x) > 3 * r || std::abs(at.y - start.y) > 3 * r) break;
    }
    // The square must match its pixels from before the head left, so the redraw left no copy of
    // the head at the start.
    EXPECT_EQ(window().picture().snapshot().copy(around), before);
}

// Six menu items start checked and five unchecked, and the sequential box is checked, mirroring
// Mnu_Simultaneous being off.
TEST_F(VarnokRunTest, TheOptionsStartAsTheProgramSetsThem) {
    for (const char* name : {"Mnu_Autoscaling", "Mnu_Dark", "Mnu_Stars", "Mnu_Theor", "Mnu_Head", "Mnu_Traces"})
        EXPECT_TRUE(find<QAction>(name)->isChecked()) << name;
    for (const char* name : {"Mnu_Simultaneous", "Mnu_Marks", "Mnu_Thick", "Mnu_Sounds", "Mnu_Auto"})
        EXPECT_FALSE(find<QAction>(name)->isChecked()) << name;
    EXPECT_TRUE(find<QCheckBox>("Check_Sequential")->isChecked());
}

// The menu item and the check box show the same mode inverted, each switch updating the other.
// Switching modes leaves the run on launch 1.
TEST_F(VarnokRunTest, TheLaunchModeItemIsCheckedWhileLaunchesFlyAtOnce) {
    QAction* item = find<QAction>("Mnu_Simultaneous");
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Sequential")->isChecked());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check_Sequential")->isChecked());
    EXPECT_EQ(shared().CurrentLaunch, 1);
}

// The first trigger checks Auto and starts the stopped run, the second unchecks it without
// stopping the run, and the third checks it again. The loop then ticks, at most 100000 times,
// until launch 3 is current, so each landing started the next launch by itself.
TEST_F(VarnokRunTest, AutomaticStartStartsAStoppedRunAndTheNextLaunches) {
    QAction* automatic = find<QAction>("Mnu_Auto");
    automatic->trigger();
    EXPECT_TRUE(window().running());
    automatic->trigger();
    EXPECT_TRUE(window().running());
    automatic->trigger();
    for (int i = 0; i < 100000 && shared().CurrentLaunch < 3; ++i) window().Tick();
    EXPECT_EQ(shared().CurrentLaunch, 3);
    EXPECT_TRUE(window().running());
}

// Mnu_Head starts checked, so the first trigger turns the bright point off: the head redraws at
// once with radius MarkRadius - 1 and a different pixel at its place. The second trigger restores
// the exact former pixel.
TEST_F(VarnokRunTest, TheBrightPointOptionRestylesTheHeadWhereItStands) {
    window().Go();
    for (int i = 0; i < 3; ++i) window().Tick();
    const Pixel at = window().figure().sequentialPixel();
    const auto bright = window().picture().pixel(at.x, at.y);
    find<QAction>("Mnu_Head")->trigger();
    EXPECT_EQ(window().figure().headRadius(), window().figure().geometry().MarkRadius - 1);
    EXPECT_NE(window().picture().pixel(at.x, at.y), bright);
    find<QAction>("Mnu_Head")->trigger();
    EXPECT_EQ(window().picture().pixel(at.x, at.y), bright);
}

// Launch 4 is picked directly. After 60 ticks the pause draws the osculating conic, adding more
// than 50 pixels of the Oscul colour.
TEST_F(VarnokRunTest, APauseShowsTheOsculatingConicOfTheFlyingBody) {
    find<QAction>("Mnu_Stars")->trigger();
    shared().CurrentLaunch = 4;
    window().Go();
    for (int i = 0; i < 60; ++i) window().Tick();
    const int before = pixelsOf(window().figure().palette().Oscul);
    window().Go();
    EXPECT_GT(pixelsOf(window().figure().palette().Oscul), before + 50);
    EXPECT_EQ(restartCaption(), utf8("&Рестарт"));
}

// At 96 dpi, with 1440 twips an inch, a pixel is 15 twips. So 5310 - 120 = 5190 twips gives a
// least width of 346 pixels, and 8055 - 765 = 7290 twips gives a least height of 486 while the
// panel is open. Ok closes the panel and restores the former height.
TEST_F(VarnokRunTest, TheWindowKeepsItsLeastSizeTallerWhileThePanelIsOpen) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const int least = window().minimumHeight();
    EXPECT_EQ(window().minimumWidth(), scale.toPixelsX(5310 - 120));
    window().ShowInputPanel();
    EXPECT_EQ(window().minimumHeight(), scale.toPixelsY(8055 - 765));
    EXPECT_GT(window().minimumHeight(), least);
    find<QPushButton>("Command_Ok")->click();
    EXPECT_EQ(window().minimumHeight(), least);
}

// Events are processed after each step so that the resize caused by opening the panel is handled.
// That resize must not close the panel the way a user's resize does.
TEST_F(VarnokRunTest, TheInputPanelStaysOpenWhenOpeningItEnlargesTheWindow) {
    window().resize(window().minimumSize());
    QApplication::processEvents();
    window().ShowInputPanel();
    QApplication::processEvents();
    EXPECT_TRUE(find<QWidget>("Panel_Settings")->isVisible());
    EXPECT_GE(window().height(), window().minimumHeight());
}

// Stars and Thick are the user's own choices and must survive the example. The flags set on shared
// play the example's part, so after applying, the menus, check box and unit option show them, the
// run stops at launch 1 and help follows context 7.
TEST_F(VarnokRunTest, AnAppliedExampleShowsItsOptionsAndKeepsTheUsersOwn) {
    find<QAction>("Mnu_Stars")->trigger();
    find<QAction>("Mnu_Thick")->trigger();
    window().Go();
    ReplaceLaunches(model(), {launchOf(0, 0.1, 0.8, 20), launchOf(30, 0.2, 0.9, 60)});
    shared().TheoreticalFlag = kFalse;
    shared().BrightPointFlag = kFalse;
    shared().SequentialFlag = kFalse;
    shared().TimeMarksFlag = kTrue;
    shared().NaturalUnitsFlag = kFalse;
    shared().CurrentHelpContext = 7;
    window().ApplyExampleOrPrintStart();

    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_EQ(shared().CurrentLaunch, 1);
    EXPECT_FALSE(find<QAction>("Mnu_Theor")->isChecked());
    EXPECT_FALSE(find<QAction>("Mnu_Head")->isChecked());
    EXPECT_TRUE(find<QAction>("Mnu_Simultaneous")->isChecked());
    EXPECT_TRUE(find<QAction>("Mnu_Marks")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Sequential")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option_SI")->isChecked());
    EXPECT_FALSE(find<QAction>("Mnu_Stars")->isChecked());
    EXPECT_TRUE(find<QAction>("Mnu_Thick")->isChecked());
    EXPECT_EQ(window().kit().helpTopic(), 7);
    EXPECT_EQ(model().run.Bodies.size(), 2u);
}

// With stars off, pixel (1, 1) shows the dark sky in black; unchecking Mnu_Dark redraws the whole
// picture on white.
TEST_F(VarnokRunTest, TheLightSkyRedrawsThePictureOnWhite) {
    find<QAction>("Mnu_Stars")->trigger();
    EXPECT_EQ(window().picture().pixel(1, 1), tessmoor::rgb(0, 0, 0));
    find<QAction>("Mnu_Dark")->trigger();
    EXPECT_EQ(window().picture().pixel(1, 1), tessmoor::rgb(255, 255, 255));
}

}  // namespace
}  // namespace ballistics
