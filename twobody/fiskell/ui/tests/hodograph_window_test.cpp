// The hodograph window: start-up, the kinds of motion with their speed bars, the speed box's
// limits and messages, and Go and Restart around a finished run.

#include "twobody/fiskell/ui/tests/hodograph_test_support.h"

#include "common/testing/patient_wait.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/testing/window_behaviour_checks.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "common/testing/least_size_checks.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace fiskell {
namespace {

// Load sets TraceWidth to 2, so the Thick item starts checked; each trigger flips the width
// between 1 and 2.
TEST_F(HodographWindowTest, ThickCurvesStartTickedAndGiveWidthOneThenTwo) {
    auto* thick = find<QAction>("Mnu_Thick");
    EXPECT_TRUE(thick->isChecked());
    EXPECT_EQ(window().options().TraceWidth, 2);
    thick->trigger();
    EXPECT_EQ(window().options().TraceWidth, 1);
    thick->trigger();
    EXPECT_EQ(window().options().TraceWidth, 2);
}

TEST_F(HodographWindowTest, StartsPausedOnTheEllipseAtSpeedOnePointTwo) {
    EXPECT_EQ(combo().currentText(), QStringLiteral("Эллиптическая орбита"));
    EXPECT_EQ(combo().count(), 3);
    EXPECT_EQ(box().text(), QStringLiteral("1.20"));
    EXPECT_EQ(bar().value(), 1200);
    EXPECT_EQ(bar().minimum(), 350);
    EXPECT_EQ(bar().maximum(), 1350);
    EXPECT_EQ(goCaption(), QStringLiteral("&Пуск"));
    EXPECT_FALSE(window().running());
    EXPECT_DOUBLE_EQ(window().run().StartSpeed, 1.2);
    EXPECT_EQ(window().kit().helpTopic(), kPhysicsHelpTopic);
    EXPECT_EQ(window().windowTitle(), QStringLiteral(" fiskell"));
    EXPECT_TRUE(window().kit().timer().isActive()) << "the timer ticks while the run is paused";
}

// barMinimum, barMaximum and barValue are read only when barEnabled is true.
struct ModeCase {
    std::string name;
    HodographMode mode;
    bool barEnabled;
    int barMinimum, barMaximum, barValue;
    QString boxText;
    double speed;
    int segments;
};

class ChoosingAMode : public HodographWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ChoosingAMode, SetsTheBarTheBoxAndTheRun) {
    const ModeCase& c = GetParam();
    // First switches to a mode other than c.mode (parabola when c.mode is hyperbola, hyperbola
    // otherwise), because ChooseMode returns early when the mode is already the run's. Go then
    // starts the run, so the switch below has a running run to pause.
    window().ChooseMode(HodographMode::hyperbola == c.mode ? HodographMode::parabola : HodographMode::hyperbola);
    window().Go();
    window().ChooseMode(c.mode);
    // ChooseMode calls Go on a running run, and Go on a running run pauses it.
    EXPECT_FALSE(window().running()) << "a mode change pauses";
    EXPECT_EQ(bar().isEnabled(), c.barEnabled);
    if (c.barEnabled) {
        EXPECT_EQ(bar().minimum(), c.barMinimum);
        EXPECT_EQ(bar().maximum(), c.barMaximum);
        EXPECT_EQ(bar().value(), c.barValue);
    }
    EXPECT_EQ(box().text(), c.boxText);
    EXPECT_NEAR(window().run().StartSpeed, c.speed, 1e-12);
    EXPECT_EQ(window().run().SegmentCount, c.segments);
    EXPECT_EQ(window().run().SegmentsDone, 0);
}

// Each mode writes its chosen speed to the box in the 0.000 format and, where the bar is enabled,
// at lround(speed × 1000): 1.22 gives bar 1220 and 1.550 gives 1550 within 1450 to 1750. The
// parabola disables its bar and shows 1.414 for √2. Segment counts 24, 8 and 5 come from the reset
// of each mode's run.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChoosingAMode,
    ::testing::Values(ModeCase{"Ellipse", HodographMode::ellipse, true, 350, 1350, 1220, "1.220", 1.22, 24},
                      ModeCase{"Parabola", HodographMode::parabola, false, 0, 0, 0, "1.414", std::sqrt(2.0), 8},
                      ModeCase{"Hyperbola", HodographMode::hyperbola, true, 1450, 1750, 1550, "1.550", 1.55, 5}),
    [](const auto& info) { return info.param.name; });

struct TypedSpeedCase {
    std::string name;
    HodographMode mode;
    QString typed;
    bool warned;
    QString boxAfter;
    int barAfter;  // 0: the bar is not read
    double speedAfter;
};

class TypingASpeed : public HodographWindowTest, public ::testing::WithParamInterface<TypedSpeedCase> {};

TEST_P(TypingASpeed, KeepsTheModesRangeWithItsMessage) {
    const TypedSpeedCase& c = GetParam();
    window().ChooseMode(c.mode);
    const int resetsBefore = window().resetCount();
    expectTypedSpeedShown(c.typed, c.warned ? std::optional(SettingsOf(c.mode).Warning) : std::nullopt,
                          QStringLiteral("Начальная скорость"), c.boxAfter, c.barAfter);
    // An out-of-range speed takes validateSpeed through holdSpeedInRange and then Restart, so at
    // least one reset follows the warning.
    if (c.warned) {
        EXPECT_GT(window().resetCount(), resetsBefore) << "the run is reset";
    }
    // The run takes the checked speed at its next reset.
    window().Restart();
    // The parabola is expected to run at √2 even after the accepted 1.4142, and ResetHodograph
    // copies that StartSpeed back into InitialSpeed.
    const double runs = c.mode == HodographMode::parabola ? std::sqrt(2.0) : c.speedAfter;
    EXPECT_NEAR(window().run().StartSpeed, runs, 1e-12);
    EXPECT_NEAR(program_->shared().InitialSpeed, runs, 1e-12);
}

// The ellipse keeps 0.35 to 1.35, so 2 becomes 1.35 and 0.1 becomes 0.35. An accepted 1.2345 shows
// and runs as 1.234 with the bar at 1234. The hyperbola keeps 1.45 to 1.75.
INSTANTIATE_TEST_SUITE_P(
    Limits, TypingASpeed,
    ::testing::Values(
        TypedSpeedCase{"EllipseInside", HodographMode::ellipse, "0.8", false, "0.80", 800, 0.8},
        TypedSpeedCase{"EllipseRoundsToTheBar", HodographMode::ellipse, "1.2345", false, "1.234", 1234, 1.234},
        TypedSpeedCase{"EllipseAbove", HodographMode::ellipse, "2", true, "1.35", 1350, 1.35},
        TypedSpeedCase{"EllipseBelow", HodographMode::ellipse, "0.1", true, "0.35", 350, 0.35},
        TypedSpeedCase{"ParabolaWithinItsTolerance", HodographMode::parabola, "1.4142", false, "1.4142", 0, 1.4142},
        TypedSpeedCase{"ParabolaTooFast", HodographMode::parabola, "1.5", true, "1.414", 0, std::sqrt(2.0)},
        TypedSpeedCase{"HyperbolaAbove", HodographMode::hyperbola, "1.9", true, "1.75", 1750, 1.75},
        TypedSpeedCase{"HyperbolaBelow", HodographMode::hyperbola, "1.2", true, "1.45", 1450, 1.45}),
    [](const auto& info) { return info.param.name; });

// Clearing the box leaves speedDraft_ at 1.2, because speedTyped ignores text that parses to no
// number. validate then finds an in-range draft and an empty box, so it writes the speed back
// without any message.
TEST_F(HodographWindowTest, AnEmptySpeedBoxKeepsTheSpeed) {
    box().setFocus();
    box().clear();
    EXPECT_DOUBLE_EQ(program_->shared().InitialSpeed, 1.2);
    window().speedEntry().validate();
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    window().Restart();
    EXPECT_DOUBLE_EQ(window().run().StartSpeed, 1.2);
}

// Ten clicks on the bar's arrow take the box from 1.20 to 1.30; Go then runs at 1.30, whose
// hodograph has its centre at 0.69 of its radius from the origin.
TEST_F(HodographWindowTest, TheSpeedBarsArrowGivesTheRunTheBoxsSpeed) {
    // Each arrow step moves the speed by 0.01: ten steps take 1.20 to 1.30, and the single step
    // back below gives 1.29.
    for (int i = 0; i < 10; ++i) tessmoor::clickScrollBarPart(bar(), QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(box().text(), QStringLiteral("1.30"));
    // The box holds a speed the run has not used, so Go resets first and the run takes 1.30.
    find<QPushButton>("Command_Go")->click();
    ASSERT_TRUE(window().running());
    EXPECT_DOUBLE_EQ(window().run().StartSpeed, 1.3);
    const SpeedCircle circle = HodographCircleOf(window().run());
    // The hodograph's centre sits (v0 − va)/2 from the origin and its radius is (v0 + va)/2, so
    // the ratio is the eccentricity. That is v0² − 1 = 0.69 for v0 = 1.3 started at r = 1 in units
    // of circular speed.
    EXPECT_NEAR(circle.Centre / circle.Radius, 0.69, 0.005);

    // While the run runs, the arrow starts it again at the new speed and it goes on.
    for (int i = 0; i < 20; ++i) window().kit().timer().tick();
    // A bar change during a run restarts it from frame 0 at the new speed, and the run keeps
    // running.
    tessmoor::clickScrollBarPart(bar(), QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(box().text(), QStringLiteral("1.29"));
    EXPECT_TRUE(window().running());
    EXPECT_EQ(window().run().FrameCounter, 0);
    EXPECT_DOUBLE_EQ(window().run().StartSpeed, 1.29);
}

struct OutOfRangeResetCase {
    tessmoor::testing::ResetPath path;
    QString typed;
    double held;
    QString shown;
};

class ResettingWithASpeedOutOfRange : public HodographWindowTest,
                                      public ::testing::WithParamInterface<OutOfRangeResetCase> {};

// A speed typed but not yet checked never reaches a run outside the mode's range: the reset says
// so and runs at the nearest bound, which the box and the bar show.
TEST_P(ResettingWithASpeedOutOfRange, RunsAtTheNearestBoundAndSaysSo) {
    const OutOfRangeResetCase& c = GetParam();
    // The typed speed has not been checked when each path resets. The reset must show the
    // ellipse's warning and put the nearest bound in the box.
    expectResetToHoldTypedSpeed(c.path, c.typed, SettingsOf(HodographMode::ellipse).Warning, c.shown);
    EXPECT_DOUBLE_EQ(window().run().StartSpeed, c.held);
    EXPECT_DOUBLE_EQ(program_->shared().InitialSpeed, c.held);
}

using tessmoor::testing::ResetPath;
INSTANTIATE_TEST_SUITE_P(
    Paths, ResettingWithASpeedOutOfRange,
    ::testing::Values(OutOfRangeResetCase{ResetPath::ContextRestart, "1.5", 1.35, "1.35"},
                      OutOfRangeResetCase{ResetPath::ContextRestart, "0", 0.35, "0.35"},
                      OutOfRangeResetCase{ResetPath::StarsOption, "1.5", 1.35, "1.35"},
                      OutOfRangeResetCase{ResetPath::SkyBox, "0", 0.35, "0.35"}),
    [](const auto& info) {
        // held above 1 can only be the upper bound 1.35, which names the case TooFast; 0.35 gives
        // TooSlow.
        return std::string(tessmoor::testing::resetPathName(info.param.path)) +
               (info.param.held > 1 ? "TooFast" : "TooSlow");
    });

class LeavingAnUnreadableSpeed : public HodographWindowTest, public ::testing::WithParamInterface<const char*> {};

// Enter in a box that holds no number shows the speed the run keeps using.
TEST_P(LeavingAnUnreadableSpeed, ShowsTheStoredSpeedAgain) {
    // The window must be active for focus and the Return key to reach the box.
    window().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    box().setFocus(Qt::MouseFocusReason);
    box().selectAll();
    box().insert(QString::fromLatin1(GetParam()));
    // Return runs the speedEnterPressed hook, which moves focus to Restart, so the box is left and
    // validated.
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    // Neither text parses, so speedDraft_ stays 1.2 and validateSpeed rewrites it in the 0.00####
    // format as 1.20.
    EXPECT_EQ(box().text(), QStringLiteral("1.20"));
    window().Restart();
    EXPECT_DOUBLE_EQ(window().run().StartSpeed, 1.2);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeavingAnUnreadableSpeed, ::testing::Values("", "."),
                         [](const auto& info) { return std::string(*info.param ? "LoneSeparator" : "Empty"); });

// Restoring a minimised running window resets exactly once and puts the body back at its start, x
// = 0.
TEST_F(HodographWindowTest, RestoringAMinimisedWindowRestartsTheRun) {
    EXPECT_EQ(resetsOnRestoringARunningWindow([this] { window().Go(); }), 1);
    EXPECT_EQ(window().run().FrameCounter, 0);
    EXPECT_EQ(window().run().body.x, 0);
}

TEST_F(HodographWindowTest, AFinishedRunEndsWithItsStatementAndGoStartsItAfresh) {
    window().Go();
    EXPECT_EQ(goCaption(), QStringLiteral("&Пауза"));
    EXPECT_EQ(runToStop(), 24 * 11);
    EXPECT_EQ(goCaption(), QStringLiteral("Пуск"));
    auto* label = find<QLabel>("Label7");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QString::fromUtf8(kEllipseDoneText));
    EXPECT_EQ(window().run().SegmentsDone, 24);

    // A finished run makes Go reset once before running. The reset also hides Label7.
    const int resets = window().resetCount();
    window().Go();
    EXPECT_EQ(window().resetCount(), resets + 1);
    EXPECT_TRUE(window().running());
    EXPECT_EQ(window().run().SegmentsDone, 0);
    EXPECT_TRUE(label->isHidden());
}

// Each open orbit beeps once, on the turned tick outcome, and completed() shows its own text.
TEST_F(HodographWindowTest, OpenRunsBeepAtTheTurnAndNameTheirCircle) {
    for (const auto& [mode, text] : {std::pair{HodographMode::parabola, kParabolaDoneText},
                                     std::pair{HodographMode::hyperbola, kHyperbolaDoneText}}) {
        window().ChooseMode(mode);
        const int beeps = ctx_.beeps();
        window().Go();
        runToStop();
        EXPECT_EQ(ctx_.beeps(), beeps + 1);
        EXPECT_EQ(find<QLabel>("Label7")->text(), QString::fromUtf8(text));
    }
}

// Stops at frame 3 after eight segments are done, then pauses and resumes. The run is neither
// finished nor holding an unused speed, so Go does not reset and the body stays where it was.
TEST_F(HodographWindowTest, PausingInTheLastSegmentOfAnOpenHalfGoesOnWhereItWas) {
    window().ChooseMode(HodographMode::parabola);
    window().Go();
    while (!(window().run().SegmentsDone == 8 && window().run().FrameCounter == 3)) window().kit().timer().tick();
    const int resets = window().resetCount();
    const double x = window().run().body.x;
    window().Go();
    window().Go();
    EXPECT_EQ(window().resetCount(), resets);
    EXPECT_EQ(window().run().body.x, x);
}

// Restart pauses, resets once, then runOn keeps the run going from the start.
TEST_F(HodographWindowTest, RestartWhileRunningGoesOnFromTheStartWithOneReset) {
    window().Go();
    for (int i = 0; i < 30; ++i) window().kit().timer().tick();
    const int resets = window().resetCount();
    window().Restart();
    EXPECT_EQ(window().resetCount(), resets + 1);
    EXPECT_TRUE(window().running());
    EXPECT_EQ(window().run().FrameCounter, 0);
    EXPECT_EQ(window().run().body.x, 0);
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, HodographWindowTest, HodographWindowShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace fiskell
