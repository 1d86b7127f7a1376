/*
 * Checks the program's start and the passage between the main window and its orbit-set windows, on
 * the fixture that starts the program on a test context. Each test reads the started window's
 * labels, geometry and run state, or restarts it through start() with a command-line argument or a
 * screen size, then drives menus and close actions and checks which window shows, what it holds
 * and the exit code. Deleted windows are checked only after the posted DeferredDelete events are
 * sent, because a closed window that goes away does so through that queue. Parameterised suites
 * cover the command-line arguments and the two sequential orbit-set kinds.
 */
#include "thirdlaw/ui/tests/period_law_test_support.h"

#include "common/ui/window_kit.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "common/testing/least_size_checks.h"
#include "common/testing/named_child.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace thirdlaw {
namespace {

// The shown numbers agree with one another: axis 4 gives period 4^(3/2) = 8, and the bar holds
// 20000 times the speed label, 26457 / 20000 = 1.32285, shown as 1.323 (the run tests set 20000
// and read 1.000).
TEST_F(PeriodLawWindowTest, StartsReadyWithAxisFourAndPeriodEight) {
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("  sarnith"));
    EXPECT_EQ(text("LabelM"), QString::fromUtf8("Большая полуось:"));
    EXPECT_EQ(box().text(), QStringLiteral("4.000"));
    EXPECT_EQ(text("LabelA"), QString::fromUtf8("Скорость:"));
    EXPECT_EQ(text("LabelAA"), QStringLiteral("1.323"));
    EXPECT_EQ(text("LabelB"), QString::fromUtf8("Период: "));
    EXPECT_EQ(text("LabelBB"), QStringLiteral("8.000"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пуск"));
    EXPECT_EQ(find<QScrollBar>("Scroll_Velocity")->value(), 26457);
    // The first reset came with the first resize.
    EXPECT_EQ(state().StepsPerRevolution, 11312);
    EXPECT_EQ(state().StepCount, 0);
    EXPECT_FALSE(window().velocityEntry().changedSinceUsed());
    EXPECT_EQ(window().kit().helpTopic(), 3);
}

// The fixture's screen is 1024 x 768 pixels at 96 dpi, 15 twips to a pixel, so 15360 x 11520
// twips; the left edge, for one, is 0.05 x 15360 = 768 twips, about 51 pixels.
TEST_F(PeriodLawWindowTest, IsPlacedAtFivePercentOfTheScreenWithItsShareOfTheSize) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const QRect expected = scale.toPixels(0.05 * 15360, 0.05 * 11520, 0.45 * 15360, 0.85 * 11520);
    EXPECT_EQ(window().geometry(), expected);
}

TEST_F(PeriodLawWindowTest, AScreenWiderThanSixteenBitsOfTwipsStartsNormally) {
    // 2560 x 1440 pixels at 96 dpi is 38400 x 21600 twips, past 32767.
    start({}, tessmoor::ScreenTwips{38400, 21600});
    // The twips are read back whole, not cut to 16 bits, and the same shares of the larger screen
    // set the geometry.
    EXPECT_EQ(window().screenTwips().width, 38400);
    EXPECT_EQ(window().screenTwips().height, 21600);
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    EXPECT_EQ(window().geometry(), scale.toPixels(0.05 * 38400, 0.05 * 21600, 0.45 * 38400, 0.85 * 21600));
    EXPECT_TRUE(window().isVisible());
}

// One command-line argument and what it must show; name becomes the test's suffix and its printed
// form.
struct CommandLineCase {
    const char* name;
    const char* argument;
    const char* shownWindow;  // null: the main window
};
// Lets the test output name a failing case by its name instead of the struct's bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class PeriodLawCommandLine : public PeriodLawCases<CommandLineCase> {};

// A kind with no window made counts as not shown, so only the window the case names may be
// visible, and the main window shows exactly when none is named.
TEST_P(PeriodLawCommandLine, OpensTheOrbitSetWindowItNamesOrElseTheMainWindow) {
    const CommandLineCase& c = GetParam();
    start({QString::fromUtf8(c.argument)});
    EXPECT_EQ(window().isVisible(), c.shownWindow == nullptr);
    for (OrbitSetKind kind : {OrbitSetKind::CPseq, OrbitSetKind::CPsim, OrbitSetKind::ARseq, OrbitSetKind::ARsim}) {
        OrbitSetWindow* w = program_->orbitSetWindow(kind);
        const bool shouldShow = c.shownWindow && orbitSetWindowName(kind) == QString::fromUtf8(c.shownWindow);
        EXPECT_EQ(w && w->isVisible(), shouldShow) << orbitSetWindowName(kind).toStdString();
    }
}

// Arguments 1 to 5 open a set, 3 and 5 the same window; 0, 6, a negative, a word or 3.7 leave the
// main window, while +3 and 3.0 are read as 3.
INSTANTIATE_TEST_SUITE_P(Arguments, PeriodLawCommandLine,
                         ::testing::Values(CommandLineCase{"MultiplePeriods", "1", "Form_CPsim"},
                                           CommandLineCase{"EqualPeriods", "2", "Form_ARsim"},
                                           CommandLineCase{"CircularOrbits", "3", "Form_ARsim"},
                                           CommandLineCase{"LongPeriods", "4", "Form_CPsim"},
                                           CommandLineCase{"ArbitraryDefaultSet", "5", "Form_ARsim"},
                                           CommandLineCase{"Six", "6", nullptr},
                                           CommandLineCase{"Zero", "0", nullptr},
                                           CommandLineCase{"NoNumber", "abc", nullptr},
                                           CommandLineCase{"NoWholeNumber", "3.7", nullptr},
                                           CommandLineCase{"SignedNumber", "+3", "Form_ARsim"},
                                           CommandLineCase{"WholeNumberWithAPoint", "3.0", "Form_ARsim"},
                                           CommandLineCase{"Negative", "-1", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The argument 3 opens Form_ARsim with the main window hidden; closing it by its own menu ends the
// program with code 0 and the main window is never shown.
TEST_F(PeriodLawWindowTest, TheWindowTheCommandLineOpenedEndsTheProgramWhenClosed) {
    start({QStringLiteral("3")});
    OrbitSetWindow* arsim = program_->orbitSetWindow(OrbitSetKind::ARsim);
    ASSERT_NE(arsim, nullptr);
    arsim->findChild<QAction*>(QStringLiteral("Mnu_Close"))->trigger();
    EXPECT_EQ(ctx_.exitCode(), 0);
    EXPECT_FALSE(window().isVisible());
}

// Emitting aboutToShow stands for the menu's opening, which alone must pause the run before any
// item is chosen.
TEST_F(PeriodLawWindowTest, TheOrbitsMenuPausesTheRunAndItsWindowsComeBackToTheMainWindow) {
    window().Go();
    window().timer().tick();
    const PeriodLawWindowState paused = state();
    auto* orbits = find<QMenu>("Mnu_Orbits");
    emit orbits->aboutToShow();
    EXPECT_FALSE(tessmoor::IsSet(state().RunningFlag));
    find<QAction>("Mnu_ARseq")->trigger();
    EXPECT_FALSE(window().isVisible());
    OrbitSetWindow* arseq = program_->orbitSetWindow(OrbitSetKind::ARseq);
    ASSERT_NE(arseq, nullptr);
    EXPECT_TRUE(arseq->isVisible());
    // The orbit-set window takes the main window's size, so the two swap in the same place.
    EXPECT_EQ(arseq->size(), window().size());
    arseq->close();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(ctx_.quitRequested());
    // The run is as it was left.
    EXPECT_EQ(state().StepCount, paused.StepCount);
    EXPECT_EQ(state().planet, paused.planet);
    // The sequential windows load afresh; the simultaneous ones stay loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program_->orbitSetWindow(OrbitSetKind::ARseq), nullptr);
    find<QAction>("Mnu_CPsim")->trigger();
    OrbitSetWindow* cpsim = program_->orbitSetWindow(OrbitSetKind::CPsim);
    cpsim->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program_->orbitSetWindow(OrbitSetKind::CPsim), cpsim);
    EXPECT_TRUE(window().isVisible());
}

// Parameterised by the orbit-set kind, on the started program.
class OrbitSetWindowClosed : public PeriodLawWindowTest, public ::testing::WithParamInterface<OrbitSetKind> {};

TEST_P(OrbitSetWindowClosed, ByItsOwnCloseKeepsItsListAndOptions) {
    const OrbitSetKind kind = GetParam();
    // Only the two sequential kinds are instantiated, so any other kind is taken as ARseq here.
    const char* item = kind == OrbitSetKind::CPseq ? "Mnu_CPseq" : "Mnu_ARseq";
    find<QAction>(item)->trigger();
    auto* form = static_cast<OrbitSetForm*>(program_->orbitSetWindow(kind));
    ASSERT_NE(form, nullptr);
    // The added orbit has period 5, built from a common point or from perihelion with eccentricity
    // 0.2, as the kind starts.
    const SetOrbit added = StartsAtCommonPoint(kind) ? CommonPointFromPeriod(5) : PerihelionFromPeriod(5, 0.2);
    AddOrbit(form->orbitList(), added, InputQuantity::period);
    const int count = form->orbitList().count();
    auto* marks = form->findChild<QAction*>(QStringLiteral("Mnu_Marks"));
    marks->trigger();
    ASSERT_FALSE(marks->isChecked());

    // Unlike close() in the test above, which leaves no ARseq window after the deletes, the
    // window's own close item only hides it.
    form->findChild<QAction*>(QStringLiteral("Menu_CloseWindow"))->trigger();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(form->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    find<QAction>(item)->trigger();
    // The same object comes back, so its added orbit and its Marks option, unchecked both in the
    // menu and in its run, are kept.
    ASSERT_EQ(program_->orbitSetWindow(kind), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->orbitList().count(), count);
    EXPECT_FALSE(marks->isChecked());
    EXPECT_FALSE(tessmoor::IsSet(form->run().MarksFlag));
}

INSTANTIATE_TEST_SUITE_P(SequentialWindows, OrbitSetWindowClosed,
                         ::testing::Values(OrbitSetKind::CPseq, OrbitSetKind::ARseq),
                         [](const auto& info) { return orbitSetWindowName(info.param).toStdString(); });

// The decimal comma is set before start() so the restarted program reads it when it formats
// numbers.
TEST_F(PeriodLawWindowTest, TheArbitraryWindowShowsItsStartTimeInTheLocalesNumbers) {
    ctx_.setDecimalComma(true);
    start();
    find<QAction>("Mnu_ARsim")->trigger();
    OrbitSetWindow* arsim = program_->orbitSetWindow(OrbitSetKind::ARsim);
    ASSERT_NE(arsim, nullptr);
    EXPECT_EQ(arsim->findChild<QLabel*>(QStringLiteral("Label_time"))->text(), QStringLiteral("0,000"));
}

TEST_F(PeriodLawWindowTest, ClosingTheMainWindowEndsTheProgram) {
    window().close();
    EXPECT_EQ(ctx_.exitCode(), 0);
}

// The main window maximised by the window manager, then Орбиты > С общей точкой >
// Последовательный старт, which hides it, and the orbit-set window's Закрыть, which shows it again.
TEST_F(PeriodLawWindowTest, AMaximisedMainWindowComesBackMaximisedFromAnOrbitSetWindow) {
    // The helper maximises the window, runs the first action, which hides it, and the second,
    // which shows it again, then checks the state.
    tessmoor::expectMaximisedStateKeptThroughTheProgramsHideAndShow(
        window(), [this] { find<QAction>("Mnu_CPseq")->trigger(); },
        [this] {
            OrbitSetWindow* orbitSet = program_->orbitSetWindow(OrbitSetKind::CPseq);
            ASSERT_NE(orbitSet, nullptr);
            tessmoor::testing::requireChild<QAction>(*orbitSet, "Menu_CloseWindow").trigger();
        });
}

// The main window maximised by the window manager, then Орбиты > С общей точкой >
// Последовательный старт.
TEST_F(PeriodLawWindowTest, AnOrbitSetWindowOpenedFromAMaximisedMainWindowRestoresOnTheScreen) {
    // The helper returns the window the action opened so it can check that window's own state on
    // the screen.
    tessmoor::expectWindowOpenedFromAMaximisedOneRestoresOnTheScreen(window(), [this]() -> QWidget* {
        find<QAction>("Mnu_CPseq")->trigger();
        return program_->orbitSetWindow(OrbitSetKind::CPseq);
    });
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(FormM, PeriodLawWindowTest, FormMShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace thirdlaw
