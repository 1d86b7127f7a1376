// The orbit-shape window: start-up, the shapes with their speed bars and boxes, the speed box's
// limits and messages, Go, pause and restart around open and finished runs, the pauses of help,
// minimising and a shape change, and the command line.

#include "twobody/druvane/ui/tests/orbit_shape_test_support.h"

#include "common/testing/scroll_bar_gestures.h"
#include "common/testing/window_behaviour_checks.h"
#include "twobody/druvane/model/orbit_shape_modes.h"
#include "common/testing/least_size_checks.h"

#include <QApplication>
#include <QPushButton>

#include <cmath>

namespace druvane {
namespace {

// Start-up state before any call: the bar holds the speed times 1000 (1.20 is 1200), and the timer
// is set to a 20 ms interval but stays inactive until a run starts.
TEST_F(OrbitShapeWindowTest, StartsStoppedOnTheEllipseAtSpeedOnePointTwo) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral(" druvane"));
    EXPECT_EQ(combo().count(), 3);
    EXPECT_EQ(combo().currentText(), QStringLiteral("Эллиптическая орбита"));
    EXPECT_EQ(box().text(), QStringLiteral("1.20"));
    EXPECT_EQ(bar().value(), 1200);
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(window().kit().timer().isActive()) << "the timer runs only with the run";
    EXPECT_EQ(window().kit().timer().interval(), 20);
    EXPECT_EQ(window().kit().helpTopic(), kPhysicsHelpTopic);
    EXPECT_EQ(window().run().Speed, 1.2f);
    EXPECT_EQ(window().run().MarksPerRun, 25);
    EXPECT_EQ(find<QLabel>("Label_addition")->text(), QStringLiteral("Сложение расстояний от фокусов"));
    EXPECT_TRUE(find<QAction>("Mnu_Thick")->isChecked());
}

// One row per shape: the bar's state, range and value, the box text, the speed the run must hold,
// whether printing is offered and the chart label. The bar's range and value are read only when
// barEnabled is true, so the parabola row fills them with zeros.
struct ShapeCase {
    const char* name;
    OrbitMode mode;
    bool barEnabled;
    int barMinimum, barMaximum, barValue;
    QString boxText;
    float speed;
    bool printable;
    QString chartLabel;
};

class ChoosingAShape : public OrbitShapeWindowTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ChoosingAShape, SetsTheBarTheBoxTheRunAndThePrintItem) {
    const ShapeCase& c = GetParam();
    // The test starts on another shape (the parabola for the hyperbola row, the hyperbola for the
    // others) so that choosing c.mode is a real change. Choosing the shape already shown only
    // pauses and would keep MarkCount and body.x.
    window().ChooseShape(c.mode == OrbitMode::hyperbola ? OrbitMode::parabola : OrbitMode::hyperbola);
    window().ToggleRun();
    // The run moves first, so the zero MarkCount and body.x below show a fresh start and not an
    // untouched window.
    ticks(15);
    window().ChooseShape(c.mode);
    EXPECT_FALSE(window().running()) << "a shape change pauses";
    // A paused run shows Пуск, unlike the Старт of a window that has not run yet.
    EXPECT_EQ(goCaption(), QStringLiteral("&Пуск"));
    EXPECT_EQ(bar().isEnabled(), c.barEnabled);
    if (c.barEnabled) {
        EXPECT_EQ(bar().minimum(), c.barMinimum);
        EXPECT_EQ(bar().maximum(), c.barMaximum);
        EXPECT_EQ(bar().value(), c.barValue);
    }
    EXPECT_EQ(box().text(), c.boxText);
    EXPECT_EQ(window().run().Speed, c.speed);
    EXPECT_EQ(window().run().MarkCount, 0);
    EXPECT_EQ(window().run().body.x, 0) << "the shape starts afresh";
    EXPECT_EQ(find<QAction>("Mnu_Print")->isEnabled(), c.printable);
    EXPECT_EQ(find<QLabel>("Label_addition")->text(), c.chartLabel);
}

// Ellipse: bar 350..1350 at 1220, shown as 1.22. Hyperbola: bar 1450..1550 at 1500. The parabola's
// bar is disabled and its speed is sqrt(2), shown to three places as 1.414. Only the ellipse may
// be printed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ChoosingAShape,
    ::testing::Values(ShapeCase{"Ellipse", OrbitMode::ellipse, true, 350, 1350, 1220, "1.22", 1.22f, true,
                                "Сложение расстояний от фокусов"},
                      ShapeCase{"Parabola", OrbitMode::parabola, false, 0, 0, 0, "1.414",
                                static_cast<float>(std::sqrt(2.0)), false, " Расстояния от фокусов"},
                      ShapeCase{"Hyperbola", OrbitMode::hyperbola, true, 1450, 1550, 1500, "1.50", 1.5f, false,
                                "Вычитание расстояний от фокусов"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten clicks on the bar's right arrow take the box from 1.20 to 1.30; Старт then draws the 1.30
// ellipse, a = 1 / (2 - 1.69).
TEST_F(OrbitShapeWindowTest, TheSpeedBarsArrowGivesStartTheBoxsSpeed) {
    // Each arrow click adds 10 to the bar, 0.01 in the box: ten clicks take 1200 to 1300.
    for (int i = 0; i < 10; ++i) tessmoor::clickScrollBarPart(bar(), QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(box().text(), QStringLiteral("1.30"));
    find<QPushButton>("Command_Go")->click();
    ASSERT_TRUE(window().running());
    EXPECT_FLOAT_EQ(window().run().Speed, 1.3f);
    // With speed v at unit distance the semi-major axis is 1 / (2 − v²), so 1.3 gives 1 / 0.31 ≈
    // 3.226. The 1e-5 tolerance covers the float speed.
    EXPECT_NEAR(window().run().conic.SemiMajor, 1 / (2 - 1.69), 1e-5);
}

struct BarGesture {
    const char* name;
    std::function<void(QScrollBar&)> act;
};
// Lets gtest print a gesture parameter by its name instead of its bytes.
void PrintTo(const BarGesture& gesture, std::ostream* os) { *os << gesture.name; }

class MovingTheBarOfAPausedRun : public OrbitShapeWindowTest, public ::testing::WithParamInterface<BarGesture> {};

// A run paused half-way, then the bar moved by its arrow, its trough or the wheel: the run
// starts afresh at the bar's new speed, and Старт runs it from the start.
TEST_P(MovingTheBarOfAPausedRun, StartsItAfreshAtTheNewSpeed) {
    // The run is taken 120 ticks in and paused, so it has marks to lose when the bar moves.
    window().ToggleRun();
    ticks(120);
    window().ToggleRun();
    ASSERT_FALSE(window().running());
    ASSERT_GT(window().run().MarkCount, 0);
    GetParam().act(bar());
    // The speed is read back from the box rather than predicted, because each gesture moves the
    // bar by its own step; the check below only asks that it left 1.2.
    const float shown = box().text().toFloat();
    ASSERT_NE(shown, 1.2f) << "the bar moved";
    EXPECT_FLOAT_EQ(window().run().Speed, shown);
    EXPECT_EQ(window().run().MarkCount, 0);
    // Go after the bar's reset must run the fresh run: the mark count stays 0 and the speed stays
    // the bar's.
    find<QPushButton>("Command_Go")->click();
    EXPECT_TRUE(window().running());
    EXPECT_FLOAT_EQ(window().run().Speed, shown);
    EXPECT_EQ(window().run().MarkCount, 0);
}

// A small step up, a page step down and a wheel turn, each applied once.
INSTANTIATE_TEST_SUITE_P(
    Gestures, MovingTheBarOfAPausedRun,
    ::testing::Values(
        BarGesture{"RightArrow", [](QScrollBar& b) { tessmoor::clickScrollBarPart(b, QStyle::SC_ScrollBarAddLine); }},
        BarGesture{"LeftTrough", [](QScrollBar& b) { tessmoor::clickScrollBarPart(b, QStyle::SC_ScrollBarSubPage); }},
        BarGesture{"Wheel", [](QScrollBar& b) { tessmoor::turnWheelOver(b, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing the shape already shown pauses, but neither resets (the reset count is unchanged) nor
// moves the body.
TEST_F(OrbitShapeWindowTest, ChoosingTheShownShapeOnlyPauses) {
    window().ToggleRun();
    ticks(5);
    const int resets = window().resetCount();
    const double x = window().run().body.x;
    window().ChooseShape(OrbitMode::ellipse);
    EXPECT_FALSE(window().running());
    EXPECT_EQ(window().resetCount(), resets);
    EXPECT_EQ(window().run().body.x, x);
}

struct TypedSpeedCase {
    const char* name;
    OrbitMode mode;
    QString typed;
    bool warned;
    QString boxAfter;
    // The parabola rows use 0, as their bar is disabled.
    int barAfter;  // 0: the bar is not read
    // Whether accepting the typed value reset the run.
    bool restarted;
};

class TypingASpeed : public OrbitShapeWindowTest, public ::testing::WithParamInterface<TypedSpeedCase> {};

TEST_P(TypingASpeed, KeepsTheShapesRangeWithItsMessage) {
    const TypedSpeedCase& c = GetParam();
    window().ChooseShape(c.mode);
    const int resets = window().resetCount();
    // The shape's warning is expected only for rejected entries. The helper types the text, checks
    // any message under the title Начальная скорость, and then checks the box text and the bar.
    expectTypedSpeedShown(c.typed, c.warned ? std::optional(SettingsOf(c.mode).Warning) : std::nullopt,
                          QStringLiteral("Начальная скорость"), c.boxAfter, c.barAfter);
    // An accepted speed resets the run; a rejected one leaves it, so the count must grow exactly
    // in the restarted rows.
    EXPECT_EQ(window().resetCount() > resets, c.restarted);
}

// Out-of-range entries snap to the nearest bound: for the ellipse 2 becomes 1.35 and 0.1 becomes
// 0.35; for the hyperbola 1.9 becomes 1.55 and 1.2 becomes 1.45. The parabola keeps 1.4145 but
// turns 1.4146 back to 1.414, so its limit above sqrt(2) ≈ 1.41421 lies between the two.
INSTANTIATE_TEST_SUITE_P(
    Limits, TypingASpeed,
    ::testing::Values(TypedSpeedCase{"EllipseInside", OrbitMode::ellipse, "0.8", false, "0.80", 800, true},
                      TypedSpeedCase{"EllipseAbove", OrbitMode::ellipse, "2", true, "1.35", 1350, false},
                      TypedSpeedCase{"EllipseBelow", OrbitMode::ellipse, "0.1", true, "0.35", 350, false},
                      TypedSpeedCase{"ParabolaUpperTolerance", OrbitMode::parabola, "1.4145", false, "1.4145", 0, true},
                      TypedSpeedCase{"ParabolaTooFast", OrbitMode::parabola, "1.4146", true, "1.414", 0, false},
                      TypedSpeedCase{"HyperbolaAbove", OrbitMode::hyperbola, "1.9", true, "1.55", 1550, false},
                      TypedSpeedCase{"HyperbolaBelow", OrbitMode::hyperbola, "1.2", true, "1.45", 1450, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrbitShapeWindowTest, ALoneSeparatorInTheSpeedBoxShowsTheSpeedItHad) {
    box().setFocus();
    box().setText(QStringLiteral("."));
    window().speedEntry().validate();
    // A lone separator is handled without any message: the scripted context records no call.
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    // The old speed comes back as "1.2", not the start-up "1.20".
    EXPECT_EQ(box().text(), QStringLiteral("1.2"));
    EXPECT_EQ(window().run().Speed, 1.2f);
}

TEST_F(OrbitShapeWindowTest, AnEllipticRunEndsAfterOnePeriodAndGoStartsItAfresh) {
    window().ToggleRun();
    EXPECT_EQ(goCaption(), QStringLiteral("&Пауза"));
    EXPECT_TRUE(window().kit().timer().isActive());
    // runToStop counts the ticks until the run stops by itself; at the start-up speed with 25
    // marks the ellipse takes 276.
    EXPECT_EQ(runToStop(), 250 + 25 + 1);
    EXPECT_EQ(goCaption(), QStringLiteral("&Пуск"));
    EXPECT_TRUE(window().run().Finished);
    const int resets = window().resetCount();
    // Go on a finished run resets it once and runs it from mark zero.
    window().ToggleRun();
    EXPECT_EQ(window().resetCount(), resets + 1);
    EXPECT_TRUE(window().running());
    EXPECT_EQ(window().run().MarkCount, 0);
}

TEST_F(OrbitShapeWindowTest, OpenRunsEndWithTheirOwnCaption) {
    for (const auto& [mode, caption] :
         {std::pair{OrbitMode::parabola, "Пуск"}, std::pair{OrbitMode::hyperbola, "&Пуск"}}) {
        window().ChooseShape(mode);
        window().ToggleRun();
        // Both open shapes stop after 198 ticks at their start-up speeds; each is then checked
        // against its own caption.
        EXPECT_EQ(runToStop(), 2 * 99);
        EXPECT_EQ(goCaption(), QString::fromUtf8(caption));
    }
}

TEST_F(OrbitShapeWindowTest, GoInTheLastUnmarkedIntervalOfAnOpenHalfRestartsAndRuns) {
    window().ChooseShape(OrbitMode::parabola);
    window().ToggleRun();
    while (window().run().MarkCount < 8) window().Tick();
    ticks(3);
    const int resets = window().resetCount();
    window().ToggleRun();
    EXPECT_EQ(window().resetCount(), resets + 1);
    EXPECT_TRUE(window().running());
    EXPECT_EQ(window().run().MarkCount, 0);
}

struct PauseCase {
    const char* name;
    // Any value other than 0 to 2 falls to the switch's default, choosing the shape shown.
    int how;  // 0 how-to help, 1 physics help, 2 minimising, 3 choosing the shape shown
};

class PausingInTheLastOpenInterval : public OrbitShapeWindowTest, public ::testing::WithParamInterface<PauseCase> {};

// Help, minimising and a shape change pause where the run is; they never restart it (Go would,
// in this interval).
TEST_P(PausingInTheLastOpenInterval, KeepsTheRunWhereItWas) {
    window().ChooseShape(OrbitMode::hyperbola);
    // The window is shown so that minimising in case 2 acts on a visible window.
    window().show();
    window().ToggleRun();
    while (window().run().MarkCount < 8) window().Tick();
    ticks(3);
    const int resets = window().resetCount();
    const double x = window().run().body.x;
    switch (GetParam().how) {
        case 0: window().kit().showHowToHelp(); break;
        case 1: window().kit().showPhysicsHelp(); break;
        // Processing events lets the minimise reach the window before the checks.
        case 2: window().showMinimized(); QApplication::processEvents(); break;
        default: window().ChooseShape(OrbitMode::hyperbola); break;
    }
    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Пуск"));
    EXPECT_EQ(window().resetCount(), resets);
    EXPECT_EQ(window().run().body.x, x);
}

INSTANTIATE_TEST_SUITE_P(Pauses, PausingInTheLastOpenInterval,
                         ::testing::Values(PauseCase{"HowToHelp", 0}, PauseCase{"PhysicsHelp", 1},
                                           PauseCase{"Minimising", 2}, PauseCase{"ChoosingTheShapeShown", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrbitShapeWindowTest, OptionsResetWithoutStoppingAndThickLinesOnlyNarrow) {
    window().ToggleRun();
    ticks(12);
    const int resets = window().resetCount();
    find<QAction>("Mnu_Stars")->trigger();
    // The Stars option resets while the run goes on: the tick count is back to 0.
    EXPECT_EQ(window().resetCount(), resets + 1);
    EXPECT_TRUE(window().running()) << "the run goes on from its start";
    EXPECT_EQ(window().run().TickCount, 0);
    find<QAction>("Mnu_Dark")->trigger();
    EXPECT_FALSE(find<QCheckBox>("Check_Background")->isChecked());
    EXPECT_EQ(window().figure().palette().Back, tessmoor::colors::white);
    find<QAction>("Mnu_Thick")->trigger();
    EXPECT_EQ(window().options().TraceWidth, 1);
    // Stars and Thick each reset once; the Dark option between them adds no reset, so the count is
    // resets + 2.
    EXPECT_EQ(window().resetCount(), resets + 2);
}

struct OutOfRangeResetCase {
    tessmoor::testing::ResetPath path;
    OrbitMode mode;
    QString typed;
    // The float speed the run must hold after the reset; shown is the box text.
    float held;
    QString shown;
};

class ResettingWithASpeedOutOfRange : public OrbitShapeWindowTest,
                                      public ::testing::WithParamInterface<OutOfRangeResetCase> {};

// A speed typed but not yet checked never reaches a run outside the shape's range: the reset says
// so and runs at the nearest bound, which the box and the bar show.
TEST_P(ResettingWithASpeedOutOfRange, RunsAtTheNearestBoundAndSaysSo) {
    const OutOfRangeResetCase& c = GetParam();
    window().ChooseShape(c.mode);
    expectResetToHoldTypedSpeed(c.path, c.typed, SettingsOf(c.mode).Warning, c.shown);
    EXPECT_EQ(window().run().Speed, c.held);
}

using tessmoor::testing::ResetPath;
// The ellipse's range is 0.35..1.35 and the hyperbola's tops out at 1.55, so 1.5, 0 and 3 become
// 1.35, 0.35 and 1.55, each by another reset path.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResettingWithASpeedOutOfRange,
    ::testing::Values(OutOfRangeResetCase{ResetPath::ContextRestart, OrbitMode::ellipse, "1.5", 1.35f, "1.35"},
                      OutOfRangeResetCase{ResetPath::StarsOption, OrbitMode::ellipse, "0", 0.35f, "0.35"},
                      OutOfRangeResetCase{ResetPath::SkyBox, OrbitMode::hyperbola, "3", 1.55f, "1.55"}),
    [](const auto& info) { return std::string(tessmoor::testing::resetPathName(info.param.path)); });

TEST_F(OrbitShapeWindowTest, RestoringAMinimisedWindowRestartsTheRun) {
    // The helper starts the run, minimises and restores the window, and counts resets: exactly
    // one, leaving the Старт caption and tick 0.
    EXPECT_EQ(resetsOnRestoringARunningWindow([this] { window().ToggleRun(); }), 1);
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
    EXPECT_EQ(window().run().TickCount, 0);
}

TEST_F(OrbitShapeWindowTest, AnotherSizeRestartsTheRunAndTheWindowKeepsItsSmallestSize) {
    window().show();
    window().ToggleRun();
    ticks(5);
    // A resize below the least size stops the run and shows Старт again.
    window().resize(100, 100);
    QApplication::processEvents();
    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    // The width stays at least 8600 − 120 twips in screen pixels, and the chart picture starts at
    // or right of the orbit picture's right edge.
    EXPECT_GE(window().width(), static_cast<int>(scale.toPixelsX(8600 - 120)));
    EXPECT_GE(window().chartPicture().x(), window().orbitPicture().x() + window().orbitPicture().width());
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, OrbitShapeWindowTest, OrbitShapeWindowShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace druvane
