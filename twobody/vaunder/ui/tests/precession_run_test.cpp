// The run in the window: the shared behaviours, the fall, the pause's conics, the options, the
// bright point, the zoom and the window's least size.

#include "twobody/vaunder/ui/tests/precession_test_support.h"

#include "common/testing/window_behaviour_checks.h"

#include <cmath>

namespace vaunder {
namespace {

// Drives the precession window through its public calls, menu actions and timer ticks, then reads
// back labels, run state and pixel snapshots of the picture. The shared window checks are
// instantiated with kForm1Items and the fixture built by underTest(). The other tests each cover
// one path: time stepping, a fall that disables Go until Restart, the grey conic drawn on pause,
// the arrow drawn on resume, the bright-point marker, which options wipe the trace, zoom, and the
// restarts caused by minimising or resizing.
const tessmoor::WindowItems kForm1Items{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
    .optionItems = {QStringLiteral("Mnu_Marks"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Oscul"),
                    QStringLiteral("Mnu_Dark"), QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Head")},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = false};

class PrecessionBehaviours : public PrecessionWindowTest,
                             public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {
protected:
    // Both lambdas capture this and read the window when the shared checks call them, so each
    // query sees the run's current state and trace width rather than a copy taken here.
    tessmoor::WindowUnderTest underTest() {
        return tessmoor::runWindowUnderTest(ctx_, window(), kForm1Items, {&window().picture()},
                                            [this] { return window().running(); },
                                            [this] { return run().TraceWidth; });
    }
};

TESSMOOR_BEHAVIOUR_CHECKS(Form1, PrecessionBehaviours, kForm1Items, underTest());

TEST_F(PrecessionWindowTest, OneTickIsTwelveCallsOfAThousandthPeriod) {
    window().Go();
    ticks(1);
    EXPECT_FLOAT_EQ(run().Time, 0.012f);
    // The label rounds to two decimals, so a time of 0.012 reads "0.01".
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.01"));
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пауза"));
}

TEST_F(PrecessionWindowTest, AfterSixtyPeriodsTheTimeReadsSixty) {
    window().Go();
    // 60 * 1000 / 12 = 5000 ticks; at 0.012 per tick that is 5000 * 0.012 = 60.0, shown as
    // "60.00".
    ticks(60 * 1000 / 12);
    EXPECT_EQ(text("Label_time"), QStringLiteral("60.00"));
}

TEST_F(PrecessionWindowTest, AFallStopsTheRunWithItsMessageUntilRestart) {
    find<QAction>("Mnu_Input")->trigger();
    // An oblateness of -1 with a start speed of 0.35 makes the run fall; the scripted Ok on the
    // next line answers the warning shown when Ok is pressed.
    type("Text_Oblat", QStringLiteral("-1"));
    type("Text_Velocity", QStringLiteral("0.35"));
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);  // it will fall: go on
    find<QPushButton>("Command_Ok")->click();
    window().Go();
    // Capped at 2000 ticks, so a run that never falls fails the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 2000 && window().running(); ++i) ticks(1);
    ASSERT_FALSE(window().running());
    EXPECT_FALSE(find<QPushButton>("Command_Go")->isEnabled());
    // The message, white on the black sky, starts at (0, 20).
    bool white = false;
    for (int x = 0; x < 30 && !white; ++x)
        for (int y = 20; y < 36 && !white; ++y) white = window().picture().pixel(x, y) == tessmoor::rgb(255, 255, 255);
    EXPECT_TRUE(white);
    // The time is recorded so the checks below can show that neither idle ticks nor a Go call
    // advance a fallen run.
    const double time = run().Time;
    ticks(5);  // the timer runs on, idle
    window().Go();  // Go is disabled, and so is its context item's way
    EXPECT_FALSE(window().running());
    EXPECT_EQ(run().Time, time);
    find<QPushButton>("Command_Restart")->click();
    EXPECT_TRUE(find<QPushButton>("Command_Go")->isEnabled());
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Старт"));
}

TEST_F(PrecessionWindowTest, ThePauseDrawsTheConicThroughTheState) {
    window().Go();
    ticks(20);
    const QImage before = window().picture().snapshot();
    window().Go();
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пуск"));
    EXPECT_EQ(find<QPushButton>("Command_Restart")->text(), QString::fromUtf8("&Рестарт"));
    // The conic's grey now stands where the unperturbed orbit's teal or the sky was.
    const QImage after = window().picture().snapshot();
    // Counts pixels that differ from the running picture and have red and green both at 128; blue
    // is not checked.
    int greyed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && qRed(after.pixel(x, y)) == 128 &&
                qGreen(after.pixel(x, y)) == 128)
                ++greyed;
    EXPECT_GT(greyed, 200);
}

TEST_F(PrecessionWindowTest, AResumeAtATimeMarkDrawsNoArrowAndAnyOtherResumeOne) {
    window().Go();
    ticks(3);
    window().Go();
    QImage paused = window().picture().snapshot();
    // Three ticks leave a nonzero call counter, so this resume is not at a time mark.
    window().Go();  // counter 36: the arrow
    EXPECT_NE(window().picture().snapshot(), paused);
    window().Go();
    window().run().CallCounter = 0;  // as a pause right at a time mark leaves it
    paused = window().picture().snapshot();
    window().Go();
    EXPECT_EQ(window().picture().snapshot(), paused);
}

TEST_F(PrecessionWindowTest, TheBrightPointSwapsTheOneMarkerWhilePaused) {
    window().Go();
    ticks(4);
    window().Go();
    const QImage plain = window().picture().snapshot();
    find<QAction>("Mnu_Head")->trigger();
    const QImage bright = window().picture().snapshot();
    // Only the marker changed: its fill from red to white (an exclusive-or difference of
    // (0, 255, 255)) and its ring gone; nothing else on the picture.
    const tessmoor::PixelPoint cell = window().figure().satelliteCell();
    const int ring = window().figure().geometry().RingRadius;
    EXPECT_EQ(plain.pixel(cell.X, cell.Y) ^ bright.pixel(cell.X, cell.Y), 0x00FFFFu);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != bright.pixel(x, y)) {
                // Every changed pixel must lie within the ring radius plus one pixel of the
                // satellite's cell; the first pixel outside that stops the test and reports its
                // coordinates.
                ASSERT_LE(std::hypot(x - cell.X, y - cell.Y), ring + 1.0) << x << ", " << y;
            }
    find<QAction>("Mnu_Head")->trigger();
    // Toggling the item back must restore the picture exactly, pixel for pixel.
    EXPECT_EQ(window().picture().snapshot(), plain);
}

TEST_F(PrecessionWindowTest, SomeOptionsRedrawAndOthersKeepTheTrace) {
    struct Option {
        const char* item;
        bool redraws;
    };
    // Pure yellow (0xFFFF00, alpha masked off) is taken as the trace's colour.
    const auto tracePixels = [this] {
        const QImage image = window().picture().snapshot();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00 ? 1 : 0;
        return n;
    };
    for (const Option o : {Option{"Mnu_Marks", false}, Option{"Mnu_Oscul", false}, Option{"Mnu_Theor", true},
                           Option{"Mnu_Stars", true}, Option{"Mnu_Dark", true}}) {
        // Restart at the top of each case, so a trace left or wiped by the previous option cannot
        // affect this one.
        window().Restart();
        window().Go();
        ticks(10);
        const int traced = tracePixels();
        ASSERT_GT(traced, 20) << o.item;
        find<QAction>(o.item)->trigger();
        EXPECT_EQ(tracePixels() == 0, o.redraws) << o.item;
        // The second trigger puts the option back, so each case starts from the same option flags.
        find<QAction>(o.item)->trigger();
    }
}

TEST_F(PrecessionWindowTest, ZoomingInAndOutComesBackToTheScaleAndClearsTheTrace) {
    const float scale = window().figure().geometry().Scale;
    const int planet = window().figure().geometry().PlanetRadius;
    window().Go();
    ticks(5);
    find<QAction>("Mnu_Zoom_In")->trigger();
    // Zooming in multiplies the scale by 1.25 and zooming out divides it back; FLOAT_EQ allows the
    // rounding of the round trip.
    EXPECT_FLOAT_EQ(window().figure().geometry().Scale, scale * 1.25f);
    EXPECT_EQ(window().figure().geometry().PlanetRadius, planet);  // sizes wait for the next reset
    find<QAction>("Mnu_Zoom_Out")->trigger();
    EXPECT_FLOAT_EQ(window().figure().geometry().Scale, scale);
    find<QAction>("Mnu_Rescale")->trigger();
    // Rescale clears the trace by resetting the time, and leaves the run going.
    EXPECT_EQ(run().Time, 0);
    EXPECT_TRUE(window().running());
}

TEST_F(PrecessionWindowTest, MinimisingOrRestoringClosesThePanelAndStartsAgain) {
    window().Go();
    ticks(5);
    find<QAction>("Mnu_Input")->trigger();
    ASSERT_TRUE(panelShown());
    window().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(run().Time, 0);
    // The run can be started while the window is minimised; only the state changes reset it.
    window().Go();  // started again while minimised
    ticks(5);
    ASSERT_GT(run().Time, 0);
    window().setWindowState(Qt::WindowNoState);
    EXPECT_EQ(run().Time, 0);
}

TEST_F(PrecessionWindowTest, TheWindowKeepsItsLeastSizeAndAResizeStartsAgain) {
    window().Go();
    ticks(5);
    window().resize(100, 100);
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    // The least size is given in twips and converted with the screen's own scale, so the bound
    // holds whatever the screen's dpi.
    EXPECT_GE(window().width(), scale.toPixelsX(5280 - 120));
    EXPECT_GE(window().height(), scale.toPixelsY(6000 - 765));
    EXPECT_FALSE(window().running());
    EXPECT_EQ(run().Time, 0);
}

}  // namespace
}  // namespace vaunder
