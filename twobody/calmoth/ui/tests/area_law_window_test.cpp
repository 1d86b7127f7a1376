// The area-law window: the shared run-window behaviours, start-up, the speed box's limits and
// messages, the examples, Go and Restart around an ended run, pauses that never restart, the
// minimised window, the row of figures and the command line.

#include "common/testing/bar_return_checks.h"
#include "common/testing/box_passage_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/testing/speed_window_fixture.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "twobody/calmoth/ui/area_law_program.h"
#include "common/testing/least_size_checks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>

namespace calmoth {
namespace {

using AreaLawWindowTest = tessmoor::testing::SpeedWindowTest<AreaLawProgram>;

// The menu items and switches the shared behaviour checks look for in this window.
// restartKeepsRunning is false because RestartRun clears run_.Running before its reset and writes
// the Start caption, so a Restart always leaves the run stopped, whatever it was doing before.
const tessmoor::WindowItems kAreaLawItems{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
    .optionItems = {QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Dark"),
                    QStringLiteral("Mnu_Velocity")},
    // The thick trail starts ticked here, which the shared check does not expect: tested below.
    .thickLines = false,
    .about = true,
    .restartKeepsRunning = false};

// Each instance of this fixture runs one shared behaviour check, taken as its test parameter.
class AreaLawBehaviours : public AreaLawWindowTest, public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {};

// The checks get the orbit picture to watch, ToggleRun as the one way to start and pause the run,
// and the options' TraceWidth as the value the thick-trail item is read through.
TESSMOOR_BEHAVIOUR_CHECKS(Form1, AreaLawBehaviours, kAreaLawItems,
                          underTheChecks(kAreaLawItems, {&window().picture()}, [this] { window().ToggleRun(); },
                                         [this] { return window().options().TraceWidth; }));

// Every field of the run's record that the run and its pictures read, save what the run's time
// moves: the speed taken and what the reset derives from it.
QString recordOf(const AreaLawWindow& w) {
    const AreaLawState& r = w.run();
    // Both the window's taken speed and the run's own copy are listed, so a reset that moves one
    // without the other shows as a changed record. Kind is cast to double only to fit the same
    // list of named numbers.
    return tessmoor::namedValues({{"v_taken", w.initialSpeed()},
                                  {"v", r.InitialSpeed},
                                  {"q", r.SpeedSq},
                                  {"kind", static_cast<double>(r.Kind)},
                                  {"p", r.conic.SemiLatus},
                                  {"a", r.conic.SemiMajor},
                                  {"b", r.conic.SemiMinor},
                                  {"e", r.conic.EccSigned},
                                  {"r2", r.conic.OtherApsis},
                                  {"area", r.TheoryArea},
                                  {"area_factor", r.AreaFactor},
                                  {"span", r.TimeSpan},
                                  {"sectors", r.SectorCount},
                                  {"ticks", r.TicksPerSector},
                                  {"steps", r.StepsPerTick},
                                  {"substeps", r.SubstepsPerStep},
                                  {"on_its_side", r.LyingOnItsSide},
                                  {"h", r.step.h}});
}

// The speed box and every command that starts or resets the run: what the box shows is what runs.
class AreaLawEntryCommands : public AreaLawWindowTest,
                             public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    // Describes the window to the shared entry-command checks: its one box, the commands that
    // start or reset the run, its bar, and the hooks the checks call to prepare, run and read the
    // window.
    tessmoor::EntryCommandWindow entryCommandWindow() {
        AreaLawWindow& w = window();
        // The lists start empty and are filled in below, field by field.
        tessmoor::EntryCommandWindow u{.ctx = &ctx_, .window = &w, .boxes = {}, .commands = {}, .prepare = {}};
        // The box's value is read back from run().InitialSpeed, the speed the run uses, not from
        // the box's draft, so a check sees only what a reset actually took.
        u.boxes.push_back(tessmoor::rangeBox(QStringLiteral("Text_Velocity"), kLowestSpeed, kHighestSpeed,
                                             QString::fromUtf8(kSpeedRangeMessage),
                                             [&w] { return w.run().InitialSpeed; }, 1.3, 0.9));
        // Go, Restart and their menu twins start or reset the run. The three options and the
        // background check box each call ResetAreaLaw through the sky and picture settings.
        for (const char* name : {"Command_Go", "Command_Restart", "Menu_StartPause", "Menu_Restart", "Mnu_Stars",
                                 "Mnu_Theor", "Mnu_Dark", "Check_Background"})
            u.commands.push_back({.name = QString::fromUtf8(name)});
        // A running run is paused with ToggleRun, which neither resets nor moves it, so each check
        // begins from the run as it stood.
        u.prepare = [&w] {
            if (w.running()) w.ToggleRun();
        };
        // Running flag, speed, sector and body position: a command that restarts or advances the
        // run changes this text.
        u.runState = [&w] {
            return QStringLiteral("running %1 speed %2 sector %3 at %4 %5")
                .arg(w.running())
                .arg(w.run().InitialSpeed)
                .arg(w.run().SectorIndex)
                .arg(w.run().body.x)
                .arg(w.run().body.y);
        };
        // The bar writes into Text_Velocity, and its effect is judged by the speed the run then
        // holds.
        u.bars = {{.name = QStringLiteral("Scroll_Velocity"), .box = QStringLiteral("Text_Velocity"),
                   .model = [&w] { return w.run().InitialSpeed; }}};
        // Starts a stopped run first, since Tick returns at once while the run is not running.
        u.runAWhile = [this, &w] {
            if (!w.running()) w.ToggleRun();
            ticks(30);
        };
        // Each reason string tells the shared checks why a case they would otherwise run has
        // nothing to test in this window.
        u.noCommandsElsewhere = "calmoth has one window, and no print dialog";
        u.noRefusedTogether = "the speed is the window's only value";
        u.record = [&w] { return recordOf(w); };
        u.noHidePanel = "the speed box lies in the run window itself, with no panel to hide";
        u.noCancelPanel = "the speed box lies in the run window itself, with no panel to cancel";
        u.noWrittenRefusals = "the program writes the speed box only with the record's speed, its start value 1.36 "
                              "and the bar's speeds, all within the box's range";
        // The same as runAWhile but shorter: five ticks, enough to move the body off its start.
        u.tick = [this, &w] {
            if (!w.running()) w.ToggleRun();
            ticks(5);
        };
        return u;
    }
};

// One test per entry-command check, each built on a fresh window.
TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, AreaLawEntryCommands, entryCommandWindow());

// The speed bar moved and moved back: the run it starts afresh takes the speed the box stood for.
class AreaLawBars : public AreaLawWindowTest, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    // The bar is checked over its box with a typed text that has more decimals than the box shows,
    // so a speed kept as typed can be told from one rounded by the bar.
    tessmoor::WindowWithBars bars() {
        AreaLawWindow& w = window();
        return {.ctx = &ctx_,
                .window = &w,
                .bars = {tessmoor::barOverItsBox("Velocity", "1.23456")},
                .prepare =
                    [&w] {
                        // Pause without reset, as in the entry-command checks above.
                        if (w.running()) w.ToggleRun();
                    },
                .values = [&w] {
                    // Seventeen significant digits show a double fully, so a speed changed in its
                    // last bit by a bar round trip still shows.
                    return tessmoor::namedValues({{"v", w.initialSpeed()}, {"q", w.run().SpeedSq}}, 17) +
                           QLatin1Char(' ') + recordOf(w);
                },
                .noSwitches = "the box holds the start speed in one unit, whatever the window's options",
                .restart = [this, &w] {
                    // Restart is clicked as the user would click it, through the scripted context;
                    // a missing button fails the check here instead of crashing later.
                    auto* restart = w.findChild<QPushButton*>(QStringLiteral("Command_Restart"));
                    ASSERT_NE(restart, nullptr) << "no Command_Restart";
                    tessmoor::clickAsTeacher(ctx_.scripted(), *restart);
                }};
    }
};

// One test per bar-return check.
TESSMOOR_BAR_RETURN_CHECKS(Form1, AreaLawBars, bars());

// At start the box shows 1.36 and the bar stands at 1360, where the box's value is: its left arrow
// writes 1.35, its right arrow 1.36 again, and the orbit is the one the window started with, its
// area 2332 (not 1.34, 1.35 and 1805 from a bar left at 1350).
TEST_F(AreaLawWindowTest, TheBarStandsAtTheStartSpeedAndTwoClicksThatCancelOutKeepTheOrbit) {
    // The bar maps speed to thousandths: 1360 stands for 1.36, its range 350 to 1600 for 0.35 to
    // 1.6.
    QScrollBar& bar = *find<QScrollBar>("Scroll_Velocity");
    EXPECT_EQ(box().text(), QStringLiteral("1.36"));
    EXPECT_EQ(bar.value(), 1360);
    const QString started = recordOf(window());
    // One arrow step moves the bar by ten thousandths: 1360 to 1350 writes 1.35 into the box.
    tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(box().text(), QStringLiteral("1.35"));
    tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(box().text(), QStringLiteral("1.36"));
    // 2332 is the theoretical sector area the start speed 1.36 gives, the same figure the row
    // shows.
    EXPECT_EQ(std::lround(window().run().TheoryArea), 2332);
    // The whole record, not just the speed, must match, so a reset with any derived field changed
    // fails here.
    EXPECT_EQ(recordOf(window()).toStdString(), started.toStdString());
}

// A value that ends where it began changes nothing: a paused run's speed box clicked through, or a
// key typed in it and erased, and Go goes on from where the run stood.
TEST_F(AreaLawWindowTest, AClickThroughTheBoxOrAKeyTypedAndErasedLetGoRunOn) {
    AreaLawWindow& w = window();
    tessmoor::expectPassingTheBoxLetsGoRunOn(
        ctx_, {.box = &box(),
               .go = find<QPushButton>("Command_Go"),
               .running = [&w] { return w.running(); },
               .runAWhile = [this] { ticks(60); },
               .runState = [&w] {
                   // resets is listed so that a hidden reset fails the check even if it happened
                   // to rebuild the same orbit.
                   return tessmoor::namedValues({{"resets", static_cast<double>(w.resetCount())},
                                                 {"sector", static_cast<double>(w.run().SectorIndex)},
                                                 {"tick", static_cast<double>(w.run().TickInSector)},
                                                 {"x", w.run().body.x},
                                                 {"y", w.run().body.y}}) +
                          QLatin1Char(' ') + recordOf(w);
               }});
}

// A run moving or paused half-way, then the bar's right arrow: the run starts afresh at the speed
// the box then shows, and Старт runs it from its first sector.
TEST_F(AreaLawWindowTest, TheSpeedBarsArrowStartsTheRunAfreshAtItsSpeed) {
    // The arrow must start afresh both from a moving run and from a paused one.
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused half-way" : "running");
        window().ToggleRun();
        ticks(60);
        // The run must have left sector 0, or the later check for sector 0 would prove nothing.
        ASSERT_GT(window().run().SectorIndex, 0);
        if (pausedFirst) window().ToggleRun();
        tessmoor::clickScrollBarPart(bar(), QStyle::SC_ScrollBarAddLine);
        const double shown = box().text().toDouble();
        EXPECT_FALSE(window().running());
        // The run already holds the bar's new speed before any Go.
        EXPECT_DOUBLE_EQ(window().run().InitialSpeed, shown);
        EXPECT_EQ(window().run().SectorIndex, 0);
        // Go after the arrow runs the fresh run: the speed stays the one shown and no second reset
        // picks another.
        find<QPushButton>("Command_Go")->click();
        EXPECT_TRUE(window().running());
        EXPECT_DOUBLE_EQ(window().run().InitialSpeed, shown);
        // Pause again so the next pass of the loop starts from a paused run.
        window().ToggleRun();
    }
}

TEST_F(AreaLawWindowTest, StartsStoppedAtSpeedOnePointThreeSixWithItsTheoreticalFigure) {
    // The title starts with a space.
    EXPECT_EQ(window().windowTitle(), QStringLiteral(" calmoth"));
    EXPECT_EQ(box().text(), QStringLiteral("1.36"));
    EXPECT_EQ(bar().value(), 1360) << "the bar stands where the box's start speed is";
    // 350 and 1600 are the speed limits in the bar's thousandths, the same limits the range
    // message names.
    EXPECT_EQ(bar().minimum(), 350);
    EXPECT_EQ(bar().maximum(), 1600);
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
    EXPECT_FALSE(window().running());
    EXPECT_EQ(window().figure().row().TheoryText, "Площадь (теор.): 2332");
    EXPECT_EQ(window().run().Kind, OrbitKind::ellipse);
    EXPECT_EQ(window().kit().helpTopic(), kPhysicsHelpTopic);
    // QTimer intervals are in milliseconds.
    EXPECT_EQ(window().kit().timer().interval(), 20);
    // Load starts the timer once; Tick returns at once while the run is stopped.
    EXPECT_TRUE(window().kit().timer().isActive()) << "the timer ticks while the run is stopped";
    EXPECT_TRUE(find<QCheckBox>("Check_Background")->isChecked());
    EXPECT_FALSE(find<QAction>("Mnu_Velocity")->isChecked());
    EXPECT_TRUE(find<QAction>("Mnu_Thick")->isChecked());
    // With Mnu_Thick ticked the trail is two pixels wide.
    EXPECT_EQ(window().options().TraceWidth, 2);
}

// The trail width toggles between 1 and 2 and is taken by later drawing; resetCount shows that no
// reset is made.
TEST_F(AreaLawWindowTest, ThickTrailGivesWidthOneThenTwoWithoutARedraw) {
    const int resets = window().resetCount();
    find<QAction>("Mnu_Thick")->trigger();
    EXPECT_EQ(window().options().TraceWidth, 1);
    find<QAction>("Mnu_Thick")->trigger();
    EXPECT_EQ(window().options().TraceWidth, 2);
    EXPECT_EQ(window().resetCount(), resets);
}

// One typed speed: the text, whether the range message appears, what the box and bar show
// afterwards, and the speed and orbit kind the run takes.
struct TypedSpeedCase {
    std::string name;
    QString typed;
    bool warned;
    QString boxAfter;
    int barAfter;
    double speedAfter;
    OrbitKind kind;
};

class TypingASpeed : public AreaLawWindowTest, public ::testing::WithParamInterface<TypedSpeedCase> {};

// Each case must end in a reset, range message or not.
TEST_P(TypingASpeed, KeepsTheRangeWithItsMessageAndResets) {
    const TypedSpeedCase& c = GetParam();
    const int resets = window().resetCount();
    // The message is expected only for the out-of-range cases; its title is checked as well.
    expectTypedSpeedShown(c.typed, c.warned ? std::optional<std::string_view>(kSpeedRangeMessage) : std::nullopt,
                          QString::fromUtf8(kSpeedRangeTitle), c.boxAfter, c.barAfter);
    EXPECT_EQ(ctx_.beeps(), 0) << "the range message comes without a beep";
    // 1e-12 allows only rounding noise; 1.23456 must not become the shown 1.2346.
    EXPECT_NEAR(window().run().InitialSpeed, c.speedAfter, 1e-12);
    EXPECT_EQ(window().run().Kind, c.kind);
    EXPECT_GT(window().resetCount(), resets);
}

// Worked cases: "2" is above 1.6 and is held at 1.6 with a message; "1.23456" is in range,
// validateSpeed writes it with "0.0###" as 1.2346, puts the bar at nearestInteger(1234.56) = 1235,
// and the run keeps 1.23456; "1.41421" gives the parabola, whose reset writes sqrt 2 back to the
// box as 1.4142 and takes that draft as its speed.
INSTANTIATE_TEST_SUITE_P(
    Limits, TypingASpeed,
    ::testing::Values(
        TypedSpeedCase{"AboveGivesTheFastestHyperbola", "2", true, "1.6", 1600, 1.6, OrbitKind::hyperbola},
        TypedSpeedCase{"BelowGivesAnEllipseFromItsAphelion", "0.3", true, "0.35", 350, 0.35, OrbitKind::ellipse},
        TypedSpeedCase{"InsideMovesTheBar", "1.25", false, "1.25", 1250, 1.25, OrbitKind::ellipse},
        TypedSpeedCase{"ManyDecimalsStayAsTyped", "1.23456", false, "1.2346", 1235, 1.23456, OrbitKind::ellipse},
        TypedSpeedCase{"ParabolaShowsFourDecimals", "1.41421", false, "1.4142", 1414, 1.4142, OrbitKind::parabola},
        TypedSpeedCase{"LowestBoundIsAccepted", "0.35", false, "0.35", 350, 0.35, OrbitKind::ellipse}),
    [](const auto& info) { return info.param.name; });

// The scripted answer closes the range message; the speed held at 0.35 gives a negative signed
// eccentricity, which this test takes as a start at the aphelion.
TEST_F(AreaLawWindowTest, SlowestSpeedStartsAtTheAphelion) {
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    typeSpeed(QStringLiteral("0.3"));
    EXPECT_LT(window().run().conic.EccSigned, 0);
}

// Neither text parses, so speedTyped keeps draftSpeed_ at 1.36, and validateSpeed writes 1.36 back
// and returns before any reset or message.
TEST_F(AreaLawWindowTest, EmptyOrUnreadableSpeedWritesTheLastSpeedBackWithoutAReset) {
    for (const QString& text : {QString(), QStringLiteral(".")}) {
        const int resets = window().resetCount();
        typeSpeed(text);
        EXPECT_EQ(box().text(), QStringLiteral("1.36"));
        EXPECT_DOUBLE_EQ(window().initialSpeed(), 1.36);
        EXPECT_EQ(window().resetCount(), resets);
        EXPECT_TRUE(ctx_.scripted().calls().empty());
    }
}

// Load reads the decimal comma once, so it is set before start. Of the keys "1,5.2," the first
// comma is taken, the point and the second comma are refused, which leaves "1,52".
TEST_F(AreaLawWindowTest, CommaLocaleTakesOneCommaAndRefusesThePoint) {
    ctx_.setDecimalComma(true);
    start();
    box().setFocus();
    box().selectAll();
    for (const QChar key : QStringLiteral("1,5.2,")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(&box(), &press);
    }
    EXPECT_EQ(box().text(), QStringLiteral("1,52"));
    // The check reads the comma text as 1.52 and the run takes it.
    window().speedEntry().validate();
    EXPECT_DOUBLE_EQ(window().initialSpeed(), 1.52);
}

// Both bounds in the message are written with the comma: 0,35 and 1,6.
TEST_F(AreaLawWindowTest, TheSpeedsMessageNamesItsRangeWithTheDecimalComma) {
    ctx_.setDecimalComma(true);
    start();
    tessmoor::expectMessageNamesNumbersWithTheComma(
        ctx_, box(),
        {"Text_Velocity", "2",
         "Допустимые значения начальной скорости лежат в интервале от 0,35 до 1,6 (в единицах круговой скорости)."});
}

// The orbit label follows the same locale as the box.
TEST_F(AreaLawWindowTest, CommaLocaleWritesThePicturesSemiMajorAxisWithItsComma) {
    ctx_.setDecimalComma(true);
    start();
    EXPECT_EQ(box().text(), QStringLiteral("1,36"));
    EXPECT_NE(window().run().Label.find("Большая полуось 6,65"), std::string::npos) << window().run().Label;
}

// One example menu item and what the box, bar, orbit kind and theoretical area must show after it.
struct ExampleCase {
    std::string name;
    const char* item;
    QString boxText;
    int barValue;
    OrbitKind kind;
    std::string theory;
};

class ChoosingAnExample : public AreaLawWindowTest, public ::testing::WithParamInterface<ExampleCase> {};

// Runs a few ticks first, so that the example must pause a moving run and start it again from its
// first tick.
TEST_P(ChoosingAnExample, PausesAndValidatesItsSpeed) {
    const ExampleCase& c = GetParam();
    window().ToggleRun();
    ticks(5);
    find<QAction>(c.item)->trigger();
    EXPECT_FALSE(window().running());
    EXPECT_EQ(box().text(), c.boxText);
    EXPECT_EQ(bar().value(), c.barValue);
    EXPECT_EQ(window().run().Kind, c.kind);
    EXPECT_EQ(window().figure().row().TheoryText, "Площадь (теор.): " + c.theory);
    // ChooseExample resets even when the box's check makes no reset because the speed is
    // unchanged, so the tick count always returns to 0.
    EXPECT_EQ(window().run().TickInSector, 0) << "the example's speed resets the run";
}

// The parabola's speed is sqrt 2 shown with four decimals, 1.4142, and the bar at 1414.
INSTANTIATE_TEST_SUITE_P(
    Examples, ChoosingAnExample,
    ::testing::Values(ExampleCase{"Elliptic", "Mnu_Exampl_Elliptic", "1.25", 1250, OrbitKind::ellipse, "4320"},
                      ExampleCase{"Parabolic", "Mnu_Exampl_Parabolic", "1.4142", 1414, OrbitKind::parabola, "2777"},
                      ExampleCase{"Hyperbolic", "Mnu_Exampl_Hyperbolic", "1.47", 1470, OrbitKind::hyperbola, "4330"}),
    [](const auto& info) { return info.param.name; });

// A full period of the ellipse ends the run on its own, and Tick shows the paused caption.
TEST_F(AreaLawWindowTest, EllipseRunsOnePeriodAndGoAfterTheEndRestartsAndRunsInOneClick) {
    window().ToggleRun();
    EXPECT_EQ(goCaption(), QStringLiteral("&Пауза"));
    EXPECT_EQ(runToStop(), 336);
    EXPECT_EQ(goCaption(), QStringLiteral("&Пуск"));
    // The last figure measured matches the theoretical area 2332 and is marked complete.
    EXPECT_EQ(window().figure().row().LastFigure, "2332");
    EXPECT_TRUE(window().figure().row().LastFigureComplete);

    const int resets = window().resetCount();
    // Go on a finished run calls RestartRun first, hence exactly one reset, and then runs, all in
    // one click.
    window().ToggleRun();
    EXPECT_EQ(window().resetCount(), resets + 1);
    EXPECT_TRUE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Пауза"));
    EXPECT_EQ(window().run().SectorIndex, 0);
}

// RestartRun stops the run, resets it to its first sector with the body at x = 0, and writes the
// Start caption.
TEST_F(AreaLawWindowTest, RestartStopsTheRunWithTheStartCaption) {
    window().ToggleRun();
    ticks(30);
    window().RestartRun();
    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
    EXPECT_EQ(window().run().SectorIndex, 0);
    EXPECT_EQ(window().run().body.x, 0);
}

// Help and the example items pause a run: the run stays where it was, and the next Go goes on
// from there, in the last sector of an open half as anywhere else.
TEST_F(AreaLawWindowTest, PausesForHelpKeepTheRunWhereItWas) {
    // The parabola is chosen so the pause falls in its last sector, tick 7 of sector 15.
    find<QAction>("Mnu_Exampl_Parabolic")->trigger();
    window().ToggleRun();
    while (!(window().run().SectorIndex == 15 && window().run().TickInSector == 7)) ticks(1);
    const int resets = window().resetCount();
    const double x = window().run().body.x;
    for (const char* item : {"Mnu_How", "Mnu_Physics"}) {
        // Each help item pauses without a reset and leaves the body where it was; Go then goes on
        // with no reset, since the run is neither finished nor changed in its box.
        find<QAction>(item)->trigger();
        EXPECT_FALSE(window().running()) << item;
        EXPECT_EQ(goCaption(), QStringLiteral("&Пуск"));
        EXPECT_EQ(window().resetCount(), resets);
        EXPECT_EQ(window().run().body.x, x);
        window().ToggleRun();
        EXPECT_EQ(window().resetCount(), resets);
    }
    // Mnu_Physics was triggered last, so its topic is the last help shown.
    EXPECT_EQ(ctx_.helpTopics().back(), kPhysicsHelpTopic);
}

// Minimising stops and resets the run with the Start caption; restoring makes one more reset.
TEST_F(AreaLawWindowTest, MinimisingARunningWindowPausesAndResetsIt) {
    window().ToggleRun();
    ticks(10);
    window().showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
    EXPECT_EQ(window().run().TickInSector, 0);
    const int resets = window().resetCount();
    window().showNormal();
    QApplication::processEvents();
    EXPECT_GT(window().resetCount(), resets) << "restoring resets again";
}

// The fan of radii sweeps over the sun: its disc, with the axes through it, stays as the start
// drew it, sector boundaries and the run's end included.
TEST_F(AreaLawWindowTest, TheFanOfRadiiLeavesTheSunsDiscWhole) {
    // The sun's disc in the picture is compared before the run and after the run's end.
    const AreaLawLayout& l = window().figure().layout();
    const QImage before = window().picture().snapshot();
    window().ToggleRun();
    while (window().running()) ticks(1);
    const QImage after = window().picture().snapshot();
    int changed = 0;
    // Only pixels strictly inside SunRadius - 1 of the focus are counted; the square loop just
    // bounds them.
    for (int y = l.FocusY - l.SunRadius; y <= l.FocusY + l.SunRadius; ++y)
        for (int x = l.FocusX - l.SunRadius; x <= l.FocusX + l.SunRadius; ++x)
            if (std::hypot(x - l.FocusX, y - l.FocusY) < l.SunRadius - 1 && after.pixel(x, y) != before.pixel(x, y))
                ++changed;
    EXPECT_EQ(changed, 0);
}

// Each of the three options makes exactly one reset, and ResetAreaLaw leaves run_.Running as it
// is, so the run keeps going.
TEST_F(AreaLawWindowTest, OptionsThatRedrawKeepARunRunning) {
    window().ToggleRun();
    ticks(3);
    for (const char* item : {"Mnu_Stars", "Mnu_Theor", "Mnu_Dark"}) {
        const int resets = window().resetCount();
        find<QAction>(item)->trigger();
        EXPECT_EQ(window().resetCount(), resets + 1) << item;
        EXPECT_TRUE(window().running()) << item;
    }
    // Mnu_Dark was toggled off above, and the background check box follows it.
    EXPECT_FALSE(find<QCheckBox>("Check_Background")->isChecked());
}

// After a whole run the row must end at least 100 twips short of the surface's right edge, and
// start in its left half plus one figure, which shows it wrapped back to its caption.
TEST_F(AreaLawWindowTest, TheRowOfFiguresStartsAgainAtItsCaptionWhenFull) {
    window().ToggleRun();
    runToStop();
    const AreaRow& row = window().figure().row();
    // Surface width in twips: pixels times twips per pixel.
    const double width = window().surface().width() * window().surface().twipsPerPixelX();
    EXPECT_LE(row.RowX + row.FigureWidth, width - 100);
    EXPECT_LT(row.RowX, width / 2 + row.FigureWidth) << "sixteen figures do not fit one row of this window";
}

// The window refuses the 50 by 50 size; the bounds allow one pixel, in twips, for rounding.
TEST_F(AreaLawWindowTest, WindowKeepsItsSmallestSize) {
    window().resize(50, 50);
    const double twips = 1440.0 / window().logicalDpiX();
    EXPECT_GE(window().width() * twips, 5280 - 120 - twips);
    EXPECT_GE(window().height() * twips, 4000 - 765 - twips);
}

struct CommandLineCase {
    std::string name;
    QString argument;
    QString boxText;
    int barValue;
    OrbitKind kind;
};

class StartingFromTheCommandLine : public AreaLawWindowTest, public ::testing::WithParamInterface<CommandLineCase> {
protected:
    // SetUp does nothing here, so each case starts the window itself with its own argument.
    void SetUp() override {}
};

TEST_P(StartingFromTheCommandLine, OpensTheExampleOrTheDefaultEllipse) {
    const CommandLineCase& c = GetParam();
    start({c.argument});
    EXPECT_EQ(box().text(), c.boxText);
    EXPECT_EQ(bar().value(), c.barValue);
    EXPECT_EQ(window().run().Kind, c.kind);
    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Старт"));
}

// Only "1" and "2" pick an example; every other argument leaves the start speed 1.36 and its
// ellipse. Load ends with RestartRun, so each case starts stopped with the Start caption.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartingFromTheCommandLine,
    ::testing::Values(CommandLineCase{"Parabolic", "1", "1.4142", 1414, OrbitKind::parabola},
                      CommandLineCase{"Hyperbolic", "2", "1.47", 1470, OrbitKind::hyperbola},
                      CommandLineCase{"Three", "3", "1.36", 1360, OrbitKind::ellipse},
                      CommandLineCase{"Text", "abc", "1.36", 1360, OrbitKind::ellipse},
                      CommandLineCase{"Zero", "0", "1.36", 1360, OrbitKind::ellipse},
                      CommandLineCase{"MinusOne", "-1", "1.36", 1360, OrbitKind::ellipse},
                      CommandLineCase{"MinusTwo", "-2", "1.36", 1360, OrbitKind::ellipse}),
    [](const auto& info) { return info.param.name; });

// A speed typed and not yet checked (the box not left) is the box's own: a running run's ticks,
// a repaint and a resize, which starts the run afresh, leave every field of the run's record as
// it was, with no message, and the box keeps the typed text for the command that checks it.
TEST_F(AreaLawWindowTest, TicksARepaintAndAResizeLeaveTheRecordOfATypedSpeedAsItWas) {
    // Above and below the range, and a speed in range.
    for (const char* typed : {"1.7", "0.1", "9999", "1.2"}) {
        // Typed text is not checked until the box is left, so ResetAreaLaw finds the box edited
        // and the run keeps the speed it took last, whether the text is out of range or in it.
        SCOPED_TRACE(std::string(typed) + " typed");
        // The previous case leaves the run running, so Go is pressed only when needed.
        if (!window().running()) window().ToggleRun();
        ticks(5);
        const QString record = recordOf(window());
        tessmoor::typeAsTeacher(box(), QString::fromLatin1(typed));
        ticks(5);
        window().repaint();
        // The resize calls RestartRun, which resets the run, but with the speed it already had.
        window().resize(window().width() + 40, window().height() + 30);
        QApplication::processEvents();
        ticks(5);
        // recordOf leaves out the fields the run's time moves, so the restart from the resize does
        // not change it.
        EXPECT_EQ(recordOf(window()).toStdString(), record.toStdString());
        EXPECT_EQ(box().text().toStdString(), typed);
        // The box is never checked here, so no range message may appear.
        EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a message with nothing committed";
        // The box back at the speed the run took, for the next case.
        window().speedEntry().setText(QStringLiteral("1.36"));
    }
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, AreaLawWindowTest, AreaLawWindowShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace calmoth
