// hestrin's main window offscreen: start-up and command line, menus, the panel's limits and
// messages, and Go's captions.

#include "twobody/hestrin/ui/hestrin_program.h"

#include "common/testing/message_numbers_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"
#include "common/ui/picture_box.h"
#include "twobody/hestrin/ui/binary_relative_window.h"
#include "common/testing/least_size_checks.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace hestrin {
namespace {

class HestrinWindowTest : public ::testing::Test {
protected:
    // Sets the arguments before the program is built, because the program reads them while it is
    // constructed or in Main. Calling it a second time replaces the program, and the unique_ptr
    // destroys the old one.
    void start(QStringList arguments = {}) {
        ctx.setArguments(arguments);
        program = std::make_unique<HestrinProgram>(ctx);
        program->Main(tessmoor::ScreenTwips{15360, 11520});
    }
    // Searches only under the main window, and QString::fromUtf8 lets a name be non-ASCII. A name
    // that is not found gives null, and the callers dereference the result unchecked, so every
    // name a test passes must exist in the window.
    template <class T>
    T* child(const char* name) const {
        return program->window().findChild<T*>(QString::fromUtf8(name));
    }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    // Acts as the teacher replacing a box's text. The box takes the focus for a mouse reason,
    // select-all and Delete empty it, and keyClicks then types one key at a time so the box's edit
    // handlers see each key. Given "", only the clearing happens. The focus stays in the box, so
    // no range check runs until the focus moves elsewhere.
    void type(const char* box, const char* text) {
        auto* b = child<QLineEdit>(box);
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, QString::fromUtf8(text));
    }
    // Leaves the box for another control of the window.
    void leave() { child<QLineEdit>("Text_Angle")->setFocus(Qt::TabFocusReason); }

    // Declared before program, so it is destroyed after it; the program is built on this context
    // and uses it up to its own destruction.
    tessmoor::TestAppContext ctx;
    std::unique_ptr<HestrinProgram> program;
};

// Without arguments, the start state is the centre-of-mass frame, stopped at time 0.000, with Go
// captioned to start. The centre-speed label reads 0.00 in that frame.
TEST_F(HestrinWindowTest, StartsResetInTheCentreOfMassFrameAtTheDefaults) {
    start();
    EXPECT_EQ(program->window().objectName(), "Form1");
    EXPECT_EQ(program->window().windowTitle(), " hestrin");
    EXPECT_EQ(label("Label_ratio"), "0.50");
    EXPECT_EQ(label("Label_relat"), "1.22");
    EXPECT_EQ(label("Label_center"), "0.00");
    EXPECT_EQ(label("Label_angle"), "00.0");
    EXPECT_EQ(label("Label_time"), "0.000");
    EXPECT_EQ(child<QPushButton>("Command_Go")->text(), "&Старт");
    EXPECT_FALSE(program->window().running());
    EXPECT_TRUE(child<QAction>("Mnu_Center")->isChecked());
    EXPECT_FALSE(child<QAction>("Mnu_Head")->isChecked());
    EXPECT_EQ(program->window().kit().helpTopic(), 7);
}

// name becomes the suffix of the test's name through the generator below, so it must be unique
// among the cases and use only letters, digits and underscores.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    bool arbitrary;
    bool relative;  // the relative window in the frame of m
};

class CommandLineTest : public HestrinWindowTest, public ::testing::WithParamInterface<CommandLineCase> {};

// In the arbitrary frame the centre-speed and angle labels show 0.20 and -30.0, and in the centre
// frame they show 0.00 and 00.0. The relative window's title is checked only when the argument
// shows that window.
TEST_P(CommandLineTest, NumberChoosesTheFrame) {
    start(GetParam().arguments);
    EXPECT_EQ(!tessmoor::IsSet(program->window().run().CentreFrameFlag), GetParam().arbitrary);
    EXPECT_EQ(child<QAction>("Mnu_Center")->isChecked(), !GetParam().arbitrary);
    EXPECT_EQ(label("Label_center"), GetParam().arbitrary ? "0.20" : "0.00");
    EXPECT_EQ(label("Label_angle"), GetParam().arbitrary ? "-30.0" : "00.0");
    BinaryRelativeWindow& rel = program->window().relativeWindow();
    EXPECT_EQ(rel.isVisible(), GetParam().relative);
    EXPECT_EQ(tessmoor::IsSet(program->shared().RelWindowShown), GetParam().relative);
    if (GetParam().relative) {
        EXPECT_TRUE(tessmoor::IsSet(program->shared().Star1Frame));
        EXPECT_TRUE(rel.windowTitle().startsWith("Система отсчета тела m (")) << rel.windowTitle().toStdString();
        EXPECT_TRUE(rel.windowTitle().endsWith(" : 1)"));
    }
}

// "1" picks the arbitrary frame, "2" shows the frame of star m, and "3" does both. "4", a word and
// no argument all leave the defaults.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CommandLineTest,
    ::testing::Values(CommandLineCase{"OneIsTheArbitraryFrame", {"1"}, true, false},
                      CommandLineCase{"TwoIsTheFrameOfStarM", {"2"}, false, true},
                      CommandLineCase{"ThreeIsBoth", {"3"}, true, true},
                      CommandLineCase{"FourDoesNothing", {"4"}, false, false},
                      CommandLineCase{"WordDoesNothing", {"abc"}, false, false},
                      CommandLineCase{"NoneDoesNothing", {}, false, false}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    const char* box;
    const char* typed;
    const char* message;  // empty: accepted
    const char* title;
    const char* shown;    // the box's text afterwards
    const char* bar;
    // The bar's value after leaving the box, in that bar's own units as the cases show: a speed of
    // 1.3 gives 13000, while an angle of -160.0 gives -16000.
    int barValue;
    // Whether the box holds the focus after the check. A warning can send it back, but the
    // centre-speed case keeps it on the control it moved to.
    bool focusBack;
};

class PanelLimitTest : public HestrinWindowTest, public ::testing::WithParamInterface<LimitCase> {};

// The answer to the message is scripted before the focus moves, because moving it to
// Command_Default is what leaves the box and runs its check.
TEST_P(PanelLimitTest, BoxLeftIsCheckedClampedAndMovesItsBar) {
    const LimitCase& c = GetParam();
    start();
    program->window().ShowInput();
    program->window().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&program->window()));
    type(c.box, c.typed);
    if (*c.message) ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    child<QPushButton>("Command_Default")->setFocus(Qt::TabFocusReason);
    if (*c.message) {
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(ctx.scripted().calls()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(ctx.scripted().calls()[0].icon, tessmoor::Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(ctx.scripted().calls().empty());
    }
    EXPECT_EQ(child<QLineEdit>(c.box)->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(child<QScrollBar>(c.bar)->value(), c.barValue);
    EXPECT_EQ(child<QLineEdit>(c.box)->hasFocus(), c.focusBack);
}

// 150 is clamped to 100.0 with the bar at 10000, while 50 is taken as typed and still puts the
// mass bar at 10000. Angle 200 is folded to 200 - 360 = -160.0 with no message.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PanelLimitTest,
    ::testing::Values(
        LimitCase{"MassAboveAHundred", "Text_Mass", "150", "Допустимые значения лежат в интервале от 0 до 100",
                  "Отношение масс  m/M", "100.0", "Scroll_Mass", 10000, true},
        LimitCase{"MassFiftyHoldsTheBarAtItsEnd", "Text_Mass", "50", "", "", "50.0", "Scroll_Mass", 10000, false},
        LimitCase{"SpeedBelowItsRange", "Text_Velocity", "0.3", "Допустимые значения лежат в интервале от 0.4 до 1.3",
                  "Трансверсальная относительная скорость", "0.4", "Scroll_Velocity", 4000, true},
        LimitCase{"SpeedAboveItsRange", "Text_Velocity", "1.5", "Допустимые значения лежат в интервале от 0.4 до 1.3",
                  "Трансверсальная относительная скорость", "1.3", "Scroll_Velocity", 13000, true},
        LimitCase{"CentreSpeedAboveTwoKeepsTheFocusWhereItWent", "Text_Velcen", "3",
                  "Допустимые значения лежат в интервале от 0 до 2.0", "Скорость центра масс", "2.0", "Scroll_Velcen",
                  20000, false},
        LimitCase{"AngleIsFolded", "Text_Angle", "200", "", "", "-160.0", "Scroll_Angle", -16000, false}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// With the decimal comma, a box's message names both ends of its range as the box takes them typed.
TEST_F(HestrinWindowTest, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    // Set before start, so the program takes the decimal comma from its first moment.
    ctx.setDecimalComma(true);
    start();
    program->window().ShowInput();
    const tessmoor::RefusedTyping cases[] = {
        {"Text_Velocity", "1,5", "Допустимые значения лежат в интервале от 0,4 до 1,3"},
        {"Text_Velcen", "3", "Допустимые значения лежат в интервале от 0 до 2,0"},
    };
    for (const tessmoor::RefusedTyping& c : cases)
        tessmoor::expectMessageNamesNumbersWithTheComma(ctx, *child<QLineEdit>(c.box), c);
}

// Each box is typed into, emptied and then left. The box shows the last value typed again, in the
// form it was typed, and no message is raised.
TEST_F(HestrinWindowTest, ABoxLeftEmptyShowsTheValueLastTypedIntoIt) {
    start();
    program->window().ShowInput();
    program->window().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&program->window()));
    struct Emptied {
        const char* box;
        const char* typed;
        const char* shown;  // the stored value in the box's format for a restored text
    };
    for (const Emptied c : {Emptied{"Text_Mass", "0.75", "0.75"}, Emptied{"Text_Velocity", "1.1", "1.1"},
                            Emptied{"Text_Velcen", "0.35", "0.35"}}) {
        type(c.box, c.typed);
        type(c.box, "");
        child<QPushButton>("Command_Default")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(child<QLineEdit>(c.box)->text(), QString::fromUtf8(c.shown)) << c.box;
    }
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

TEST_F(HestrinWindowTest, DefaultsButtonRestoresTheValuesAndTheCentreFrame) {
    start({"1"});
    program->window().ShowInput();
    child<QScrollBar>("Scroll_Mass")->setValue(3000);
    child<QPushButton>("Command_Default")->click();
    EXPECT_EQ(child<QLineEdit>("Text_Mass")->text(), "0.500");
    EXPECT_EQ(child<QLineEdit>("Text_Velocity")->text(), "1.22");
    EXPECT_EQ(child<QLineEdit>("Text_Velcen")->text(), "0.2");
    EXPECT_EQ(child<QLineEdit>("Text_Angle")->text(), "-30.0");
    EXPECT_TRUE(child<QRadioButton>("Option_Center")->isChecked());
    EXPECT_EQ(program->shared().MassRatio, 0.5);
}

// A box that never lost the focus is applied unchecked by the context menu's Start/Pause: a
// speed of 0 would divide by zero in the layout and send the stars through each other.
// Boxes typed into and not left are checked as leaving them would, each with its message, before
// the context menu's Start applies them.
// Each unchecked box warns in turn, and the item stops at each warning; once every box holds its
// bound, the item runs them.
TEST_F(HestrinWindowTest, UncheckedPanelValuesAreHeldToTheirBoundsWithTheirMessagesWhenTheContextMenuAppliesThem) {
    // The speed of 0 and the mass of 150 stay typed into their boxes without either box being
    // left.
    start();
    program->window().ShowInput();
    type("Text_Velocity", "0");
    type("Text_Mass", "150");
    // Typed and not committed, the values are the panel's own: the run keeps what it took.
    ASSERT_EQ(program->shared().RelativeSpeed, 1.22);
    ASSERT_EQ(program->shared().MassRatio, 0.5);
    QStringList messages;
    // Each trigger raises exactly one warning and stops there. The order of the two warnings is
    // not fixed, so the texts are sorted before they are compared.
    for (int i = 0; i < 2; ++i) {
        ctx.scripted().clearCalls();
        ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
        child<QAction>("Menu_StartPause")->trigger();
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        messages << ctx.scripted().calls()[0].text;
        EXPECT_FALSE(program->window().running()) << "the item went on after a box's warning";
    }
    messages.sort();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Допустимые значения лежат в интервале от 0 до 100"),
                                     QStringLiteral("Допустимые значения лежат в интервале от 0.4 до 1.3")}));
    ctx.scripted().clearCalls();
    // Both boxes now hold their bounds (0.4 and 100), so this third trigger raises no message and
    // the run starts.
    child<QAction>("Menu_StartPause")->trigger();
    EXPECT_TRUE(ctx.scripted().calls().empty());
    EXPECT_TRUE(program->window().running());
    EXPECT_EQ(program->shared().RelativeSpeed, 0.4);
    EXPECT_EQ(program->shared().MassRatio, 100);
    EXPECT_EQ(label("Label_relat"), "0.40");
    // After 20 ticks at speed 0.4, the position and the figure's scale stay finite and the stars
    // stay more than 0.1 apart.
    for (int i = 0; i < 20; ++i) program->window().Tick();
    const tessmoor::KeplerBody& r = program->window().run().rel;
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
    EXPECT_GT(std::hypot(r.x, r.y), 0.1);
    EXPECT_TRUE(std::isfinite(program->window().figure().screen().map.Scale));
}

// The caption cycles through start, pause and go on. Opening the input panel drops the & shortcut
// while the run stands still, Ok brings the shortcut back, and Restart returns to the start
// caption.
TEST_F(HestrinWindowTest, GoCaptionsFollowTheRun) {
    start();
    auto* go = child<QPushButton>("Command_Go");
    go->click();
    EXPECT_EQ(go->text(), "&Пауза");
    go->click();
    EXPECT_EQ(go->text(), "&Пуск");
    child<QAction>("Mnu_Input")->trigger();
    EXPECT_EQ(go->text(), "Пуск");
    EXPECT_FALSE(program->window().running());
    child<QPushButton>("Command_Ok")->click();
    EXPECT_EQ(go->text(), "&Пуск");
    EXPECT_FALSE(program->window().running());
    child<QPushButton>("Command_Restart")->click();
    EXPECT_EQ(go->text(), "&Старт");
}

// One period ends the run at 1.000 and resets StepCount to 0, and Go then runs a second period up
// to 2.000. The ticks counter is shared, so both loops together stop after 20000 ticks at most.
TEST_F(HestrinWindowTest, RunEndsAfterOnePeriodAndGoesOnWithGo) {
    start();
    BinaryStarRun& run = program->window().run();
    program->window().ToggleRun();
    int ticks = 0;
    while (program->window().running() && ticks < 10000) {
        program->window().Tick();
        ++ticks;
    }
    EXPECT_EQ(label("Label_time"), "1.000");
    EXPECT_EQ(child<QPushButton>("Command_Go")->text(), "&Пуск");
    EXPECT_EQ(run.StepCount, 0);
    program->window().ToggleRun();
    while (program->window().running() && ticks < 20000) {
        program->window().Tick();
        ++ticks;
    }
    EXPECT_EQ(label("Label_time"), "2.000");
}

// Mnu_Center2 switches to the arbitrary frame and unchecks both centre items. Mnu_Center then
// checks Mnu_Center2 as well, so the two menus stay in step.
TEST_F(HestrinWindowTest, CentreFrameItemsOfBothMenusSwitchTheFrame) {
    start();
    child<QAction>("Mnu_Center2")->trigger();
    EXPECT_FALSE(tessmoor::IsSet(program->window().run().CentreFrameFlag));
    EXPECT_FALSE(child<QAction>("Mnu_Center")->isChecked());
    EXPECT_FALSE(child<QAction>("Mnu_Center2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option_Arbitrary")->isChecked());
    EXPECT_EQ(label("Label_center"), "0.20");
    child<QAction>("Mnu_Center")->trigger();
    EXPECT_TRUE(child<QAction>("Mnu_Center2")->isChecked());
}

// The Dark item toggles the sky while the run goes on; from the dark default it gives the light
// sky with star2 drawn green. Mnu_Marks instead stops the run and resets Go to start.
TEST_F(HestrinWindowTest, OptionsThatRedrawKeepTheRunGoingAndThoseThatRestartStopIt) {
    start();
    program->window().ToggleRun();
    child<QAction>("Mnu_Dark")->trigger();
    EXPECT_TRUE(program->window().running());
    EXPECT_FALSE(tessmoor::IsSet(program->shared().DarkSkyFlag));
    // the light sky
    EXPECT_EQ(program->window().figure().palette().star2, tessmoor::rgb(0, 255, 0));
    child<QAction>("Mnu_Marks")->trigger();
    EXPECT_FALSE(program->window().running());
    EXPECT_EQ(child<QPushButton>("Command_Go")->text(), "&Старт");
}

TEST_F(HestrinWindowTest, RunningTickDrawsTheMovingStarsOnThePicture) {
    start();
    tessmoor::PictureBox& picture = program->window().picture();
    const QImage before = picture.snapshot();
    program->window().ToggleRun();
    for (int i = 0; i < 30; ++i) program->window().Tick();
    EXPECT_NE(picture.snapshot(), before);
    // pausing and going on draws no start images again: the XOR markers stay where they are
    program->window().ToggleRun();
    const QImage paused = picture.snapshot();
    // The two toggles, with no Tick between them, resume and pause again, so any change in the
    // image could come only from the toggles themselves.
    program->window().ToggleRun();
    program->window().ToggleRun();
    EXPECT_EQ(picture.snapshot(), paused);
}

// Mnu_Frame2 shows the frame of star M. During 40 ticks that star's origin stays put while the
// other star moves. Mnu_Close only hides the window and clears both flags.
TEST_F(HestrinWindowTest, RelativeWindowKeepsItsReferenceStarStillAndClosesByHiding) {
    start();
    child<QAction>("Mnu_Frame2")->trigger();
    BinaryRelativeWindow& rel = program->window().relativeWindow();
    ASSERT_TRUE(rel.isVisible());
    EXPECT_TRUE(program->window().running());  // its showing rang the doorbell: restart and run
    EXPECT_TRUE(rel.windowTitle().startsWith("Система отсчета тела M ("));
    const tessmoor::PixelPoint reference = program->window().figure().relativeMap().Origin;
    const tessmoor::PixelPoint before = program->window().figure().relativeOther();
    for (int i = 0; i < 40; ++i) program->window().Tick();
    EXPECT_EQ(program->window().figure().relativeMap().Origin, reference);
    EXPECT_NE(program->window().figure().relativeOther(), before);
    rel.findChild<QAction*>(QStringLiteral("Mnu_Close"))->trigger();
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(tessmoor::IsSet(program->shared().RelWindowShown));
    EXPECT_FALSE(tessmoor::IsSet(program->shared().Star2Frame));
}

// Minimising stops the run. A run started again while minimised is reset by showNormal to stopped
// at step 0 and time 0.000, with the start caption.
TEST_F(HestrinWindowTest, RestoringAMinimisedWindowStartsTheRunAgain) {
    start();
    program->window().ToggleRun();
    for (int i = 0; i < 30; ++i) program->window().Tick();
    ASSERT_NE(program->window().run().StepCount, 0);
    program->window().showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(program->window().running());
    for (int i = 0; i < 30; ++i) program->window().Tick();
    program->window().ToggleRun();  // started again while minimised
    for (int i = 0; i < 30; ++i) program->window().Tick();
    program->window().showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(program->window().running());
    EXPECT_EQ(program->window().run().StepCount, 0);
    EXPECT_EQ(label("Label_time"), "0.000");
    EXPECT_EQ(child<QPushButton>("Command_Go")->text(), "&Старт");
}

// Turned to from the relative window, the main window closes its open panel without taking its
// values; a box it opened itself and closed leaves the panel open.
TEST_F(HestrinWindowTest, TurningBackFromTheRelativeWindowClosesTheOpenPanel) {
    // QApplication::setActiveWindow stands in for the window manager's activation. Only activation
    // that comes from the relative window closes the panel and brings back kHelpTopic.
    start();
    child<QAction>("Mnu_Frame2")->trigger();
    BinaryRelativeWindow& rel = program->window().relativeWindow();
    ASSERT_TRUE(rel.isVisible());
    QApplication::setActiveWindow(&program->window());
    child<QAction>("Mnu_Input")->trigger();
    auto* panel = child<QGroupBox>("Panel_Settings");
    ASSERT_TRUE(panel->isVisible());
    type("Text_Mass", "0.9");
    // A modal dialog parented to the main window. Its showing and hiding must not count as a turn
    // from another window.
    QDialog box(&program->window());
    box.setModal(true);
    box.show();
    QApplication::setActiveWindow(&box);
    box.hide();
    QApplication::setActiveWindow(&program->window());
    EXPECT_TRUE(panel->isVisible()) << "a closed box of the window's own is no turn";
    QApplication::setActiveWindow(&rel);
    QApplication::setActiveWindow(&program->window());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(program->window().kit().helpTopic(), kHelpTopic);
    EXPECT_EQ(label("Label_ratio"), "0.50") << "the panel's values are not taken";
}

// Starts the program in SetUp, because the least-size checks expect a window that is already
// shown.
class HestrinWindowStarted : public HestrinWindowTest {
protected:
    void SetUp() override { start(); }
};

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, HestrinWindowStarted, HestrinWindowShrunk,
                           tessmoor::LeastSizeWindow{&program->window(), program->window().minimumSize()});

// Shows the relative window in SetUp. rel() is evaluated inside each generated test, after SetUp
// has run.
class HestrinRelativeShown : public HestrinWindowTest {
protected:
    void SetUp() override {
        start();
        program->window().ShowRelativeFrame(true);
    }
    BinaryRelativeWindow& rel() { return program->window().relativeWindow(); }
};

// The relative window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form_Rel, HestrinRelativeShown, RelativeWindowShrunk,
                           tessmoor::LeastSizeWindow{&rel(), rel().minimumSize()});

}  // namespace
}  // namespace hestrin
