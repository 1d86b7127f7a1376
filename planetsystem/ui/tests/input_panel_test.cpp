/*
 * Tests the initial-configuration panel against a fake host. SetUp builds the panel with a
 * callback that counts how often the example manager would be shown, shows the panel and clears
 * the scripted dialogs, so that each test sees only its own messages. Helpers find children by
 * object name ("Text_" and "Scroll_" plus a row key), type into a box and press Enter, and select
 * list rows. The tests cover the opening values, range refusals, key filtering, Add, Remove and
 * Up, the frame checks of OK and Close, the preview, help, and shared checks built from
 * descriptions of the panel's boxes, commands and bars.
 */
#include "planetsystem/ui/input_panel.h"

#include "common/testing/menu_key_checks.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "common/core/recording_canvas.h"
#include "common/testing/bar_return_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/help_key_checks.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/patient_wait.h"
#include "common/ui/picture_box.h"
#include "planetsystem/draw/input_preview.h"
#include "planetsystem/model/substeps.h"
#include "planetsystem/ui/tests/panel_test_support.h"

namespace planetsystem {
namespace {

using tessmoor::DialogCall;
using tessmoor::Dialogs;
using testing::Child;

class InputPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback passed to the panel only counts; MenusHelpExamplesAndTheCloseBox and the
        // entry-command run state read examplesShown.
        panel = std::make_unique<InputPanel>(host, [this] { ++examplesShown; });
        panel->ShowPanel();
        // Showing the panel can itself leave dialog calls behind; they are cleared so that
        // Messages() returns only what the test provoked.
        host.ctx.scripted().clearCalls();
    }

    QLineEdit& Box(const char* key) { return Child<QLineEdit>(*panel, (std::string("Text_") + key).c_str()); }
    QScrollBar& Bar(const char* key) { return Child<QScrollBar>(*panel, (std::string("Scroll_") + key).c_str()); }
    QString Label(const char* name) { return Child<QLabel>(*panel, name).text(); }
    QPushButton& Button(const char* name) { return Child<QPushButton>(*panel, name); }
    QListWidget& List() { return Child<QListWidget>(*panel, "List1"); }

    // Types `text` into a box in place of its content and presses Enter.
    void Enter(const char* key, const QString& text) {
        QLineEdit& box = Box(key);
        // The content is removed with selectAll and Backspace, as key events, so that the box's
        // key filter sees every character typed after it; Return then triggers the box's own check
        // of the value.
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // The rows go into the record through a command of the panel: Примеры takes them and only
    // shows the manager.
    void TakeRows() { Child<QAction>(*panel, "Mnu_Examples").trigger(); }

    void ClickRow(int row) {
        QListWidget& list = List();
        // setCurrentRow by itself does not run the panel's click handler, so ListClicked is called
        // directly to update the Up and Remove buttons.
        list.setCurrentRow(row);
        panel->ListClicked();
    }

    // The scripted dialogs record each message in order, with its title, text and icon.
    std::vector<DialogCall> Messages() { return host.ctx.scripted().calls(); }

    testing::FakeMorvaneHost host;
    std::unique_ptr<InputPanel> panel;
    int examplesShown = 0;
};

// Each bar holds its box's value times a fixed scale: mass 0.0022 x 10000 = 22, distance 1.85 x
// 2000 = 3700, position 60 x 100 = 6000, velocity 0.75 x 10000 = 7500, planet radius 0.1 x 10000 =
// 1000, star radius 0.03 x 100000 = 3000.
TEST_F(InputPanelTest, OpensOnTheDefaultSystemWithPlanetThreeInTheRows) {
    EXPECT_EQ(panel->windowTitle(), " morvane -- начальная конфигурация");
    EXPECT_EQ(Box("Mass").text(), "0.0022");
    EXPECT_EQ(Box("Distance").text(), "1.85");
    EXPECT_EQ(Box("Position").text(), "60.0");
    EXPECT_EQ(Box("Velocity").text(), "0.75");
    EXPECT_EQ(Box("Angle").text(), "-90.0");
    EXPECT_EQ(Box("Radius").text(), "0.1");
    EXPECT_EQ(Box("SunRadius").text(), "0.03");
    EXPECT_EQ(Bar("Mass").value(), 22);
    EXPECT_EQ(Bar("Distance").value(), 3700);
    EXPECT_EQ(Bar("Position").value(), 6000);
    EXPECT_EQ(Bar("Velocity").value(), 7500);
    EXPECT_EQ(Bar("Angle").value(), -9000);
    EXPECT_EQ(Bar("Radius").value(), 1000);
    EXPECT_EQ(Bar("SunRadius").value(), 3000);
    EXPECT_EQ(host.s.PlanetInputs.Mass, 0.0022);
    EXPECT_EQ(host.s.PlanetInputs.Speed, 0.75);
    EXPECT_EQ(Label("Label_Major"), "1.287");
    EXPECT_EQ(Label("Label_Apogee"), "1.850");
    EXPECT_EQ(Label("Label_Perigee"), "0.724");
    EXPECT_EQ(Label("Label_Period"), "1.460");
    // Row 0 is planet 1 of the default system: mass 0.006, distance 2.000, position 000.0, speed
    // 1.150 and direction -090.0, in the order of the boxes.
    ASSERT_EQ(List().count(), 3);
    EXPECT_EQ(List().item(0)->text(), "0.006      2.000       000.0       1.150       -090.0");
    EXPECT_TRUE(Child<QCheckBox>(*panel, "Check_Helio").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*panel, "Check_Center").isChecked());
    EXPECT_FALSE(Button("Command_MoveUp").isEnabled());
    EXPECT_FALSE(Button("Command_Remove").isEnabled());
    // Showing the panel hid the view windows exactly once.
    EXPECT_EQ(host.hides, 1);
}

// One typed value and what the box, its bar and the record's entry hold afterwards.
struct LimitCase {
    const char* name;
    const char* key;
    const char* typed;
    const char* title;  // the warning's title; empty when the value is taken
    const char* shown;  // the box afterwards
    int bar;            // the bar afterwards
    double value;       // the entry value afterwards
};

class InputPanelLimits : public InputPanelTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputPanelLimits, RefuseOrTakeTheTypedValue) {
    const LimitCase& c = GetParam();
    // An answer is queued only when a warning is expected; an unexpected message then shows up in
    // the empty check.
    if (*c.title) host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Enter(c.key, QString::fromUtf8(c.typed));
    if (*c.title) {
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(Messages()[0].icon, Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_EQ(Box(c.key).text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(Bar(c.key).value(), c.bar);
    // The record takes the draft only through a panel command, so Примеры is triggered before
    // reading PlanetInputs.
    TakeRows();
    // values and keys follow the same order, so only the entry named by c.key is compared.
    const double values[] = {host.s.PlanetInputs.Mass,     host.s.PlanetInputs.Distance,    host.s.PlanetInputs.Position,
                             host.s.PlanetInputs.Speed,    host.s.PlanetInputs.Direction,   host.s.PlanetInputs.RadiusRatio,
                             host.s.PlanetInputs.StarRadius};
    const char* keys[] = {"Mass", "Distance", "Position", "Velocity", "Angle", "Radius", "SunRadius"};
    for (int i = 0; i < 7; ++i) {
        if (std::string(keys[i]) == c.key) {
            EXPECT_DOUBLE_EQ(values[i], c.value);
        }
    }
}

// Bars stop at their own ends even when the box takes more: distance 25 is taken but the bar sits
// at its maximum 20000, and speed 2.5 pins the bar at 13000. Angles wrap by a turn: 540 - 360 =
// 180 and -190 + 360 = 170.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputPanelLimits,
    ::testing::Values(
        LimitCase{"mass_above_one", "Mass", "1.5", "Mass Ratio", "1.0", 10000, 1},
        LimitCase{"mass_taken", "Mass", "0.25", "", "0.25", 2500, 0.25},
        // The message promises 40 AU; the distance becomes 40, not the bar's 10.
        LimitCase{"distance_above_forty", "Distance", "45", "Расстояние", "40.0", 20000, 40},
        LimitCase{"distance_below_a_fifth", "Distance", "0.1", "Расстояние", "0.2", 400, 0.2},
        LimitCase{"distance_beyond_the_bar", "Distance", "25", "", "25.0", 20000, 25},
        LimitCase{"speed_above_three", "Velocity", "4", "Начальная скорость:", "3.0", 13000, 3},
        LimitCase{"speed_beyond_the_bar", "Velocity", "2.5", "", "2.5", 13000, 2.5},
        LimitCase{"radius_below", "Radius", ".01", "Радиус планеты", "0.05", 500, 0.05},
        LimitCase{"radius_above", "Radius", "2", "Радиус планеты", "1.0", 5000, 1},
        LimitCase{"star_radius_below", "SunRadius", ".004", "Радиус звезды", "0.010", 1000, 0.01},
        LimitCase{"star_radius_above", "SunRadius", ".07", "Радиус звезды", "0.050", 5000, 0.05},
        // A valid star radius moves the bar to it, so that its arrows step from it.
        LimitCase{"star_radius_taken", "SunRadius", ".045", "", "0.045", 4500, 0.045},
        LimitCase{"position_past_half_a_turn", "Position", "540", "", "180.0", 18000, 180},
        LimitCase{"position_below_half_a_turn", "Position", "-190", "", "170.0", 17000, 170},
        LimitCase{"direction_taken", "Angle", "-45", "", "-45.0", -4500, -45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputPanelTest, MessagesOfTheLimitsReadAsTheProgramWordsThem) {
    // One Ok is queued for each of the five out-of-range entries; the expected texts keep the
    // program's double spaces after "от".
    for (int i = 0; i < 5; ++i) host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Enter("Mass", "3");
    Enter("Distance", "50");
    Enter("Velocity", "9");
    Enter("Radius", "3");
    Enter("SunRadius", "1");
    const auto calls = Messages();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].text, "Допустимые значения отношения масс m/M лежат в интервале от  0 до 1.");
    EXPECT_EQ(calls[1].text, "Допустимые значения лежат в интервале от  0.2 до 40 астрономических единиц.");
    EXPECT_EQ(calls[2].text,
              "Допустимые значения лежат в интервале от  0.0 до 3.0 единиц невозмущенной круговой скорости.");
    EXPECT_EQ(calls[3].text,
              "Допустимые значения радиуса планеты лежат в интервале от  0.05 до 1.0 радиуса звезды.");
    EXPECT_EQ(calls[4].text,
              "Допустимые значения радиуса звезды лежат в интервале от 0.01 до 0.05 астрономических единиц.");
}

// The mass box drops the minus, so "-0.5" reads "0.5". In the position box a minus is taken only
// at the start and only once; with the cursor after that minus, "1.5." loses its second point and
// is inserted before "12", giving "-1.512".
TEST_F(InputPanelTest, KeysThatCannotMakeANumberAreDropped) {
    Enter("Mass", "-0.5");
    EXPECT_EQ(Box("Mass").text(), "0.5");
    QLineEdit& position = Box("Position");
    position.setFocus();
    position.setText("12");
    position.setCursorPosition(2);
    QTest::keyClicks(&position, "-");
    EXPECT_EQ(position.text(), "12");
    position.setCursorPosition(0);
    QTest::keyClicks(&position, "--");
    EXPECT_EQ(position.text(), "-12");
    QTest::keyClicks(&position, "1.5.");
    EXPECT_EQ(position.text(), "-1.512");
}

// With the decimal comma a point is dropped and so is a second comma: "0,2.5," becomes "0,25",
// which the record reads as 0.25.
TEST_F(InputPanelTest, CommaLocaleTakesACommaAndNoPoint) {
    host.ctx.setDecimalComma(true);
    Enter("Mass", "0,2.5,");
    EXPECT_EQ(Box("Mass").text(), "0,25");
    TakeRows();
    EXPECT_DOUBLE_EQ(host.s.PlanetInputs.Mass, 0.25);
}

// With the decimal comma, a box's message names both ends of its range as the box takes them typed.
TEST_F(InputPanelTest, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    host.ctx.setDecimalComma(true);
    // Each case names the box, the out-of-range text typed with a comma and the message whose
    // range ends must be written with commas.
    const tessmoor::RefusedTyping cases[] = {
        {"Text_Distance", "41", "Допустимые значения лежат в интервале от  0,2 до 40 астрономических единиц."},
        {"Text_Velocity", "3,5",
         "Допустимые значения лежат в интервале от  0,0 до 3,0 единиц невозмущенной круговой скорости."},
        {"Text_Radius", "3", "Допустимые значения радиуса планеты лежат в интервале от  0,05 до 1,0 радиуса звезды."},
        {"Text_SunRadius", "1",
         "Допустимые значения радиуса звезды лежат в интервале от 0,01 до 0,05 астрономических единиц."},
    };
    for (const tessmoor::RefusedTyping& c : cases)
        tessmoor::expectMessageNamesNumbersWithTheComma(host.ctx, Child<QLineEdit>(*panel, c.box), c);
}

// An emptied position box is restored to the last taken value and the record keeps 60.
TEST_F(InputPanelTest, AnEmptiedPositionComesBackOnLeaving) {
    Enter("Position", "");
    EXPECT_EQ(Box("Position").text(), "60.0");
    EXPECT_EQ(host.s.PlanetInputs.Position, 60);
}

// A changed distance arms Add; after one Add the system has four planets and the zoom exponent is
// reset to 0. Add then stays disarmed until the position or distance changes, so the same entry
// cannot be added twice.
TEST_F(InputPanelTest, AddTakesTheEntryOnceAndWaitsForANewPlace) {
    Enter("Distance", "3");
    ASSERT_TRUE(Button("Command_Add").isEnabled());
    Button("Command_Add").click();
    EXPECT_EQ(host.s.PlanetCount, 4);
    EXPECT_EQ(List().count(), 4);
    EXPECT_EQ(host.s.ZoomExponent, 0);
    EXPECT_FALSE(Button("Command_Add").isEnabled());
    Enter("Mass", "0.01");
    EXPECT_FALSE(Button("Command_Add").isEnabled()) << "a new mass alone does not arm Add";
    Enter("Position", "90");
    EXPECT_TRUE(Button("Command_Add").isEnabled());
}

// Distance 2.0005 and position 0.5 lie almost on planet 1 (2.0 AU at 0 degrees), so Add is
// refused, the count stays 3 and Add is disarmed.
TEST_F(InputPanelTest, ANearDuplicateIsRefusedWithItsMessage) {
    Enter("Distance", "2.0005");
    Enter("Position", "0.5");
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Button("Command_Add").click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Add Planet");
    EXPECT_EQ(Messages()[0].text,
              "There is already a planet in the system with almost the same initial position. To add a planet to "
              "the system, choose another initial distance or angular position.");
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_FALSE(Button("Command_Add").isEnabled());
}

TEST_F(InputPanelTest, RemoveWithoutASelectedRowRemovesNothing) {
    EXPECT_FALSE(Button("Command_Remove").isEnabled());
    // RemoveClicked is called directly, past the disabled button, to show that without a selected
    // row nothing is removed and planet 1 keeps mass 0.006.
    panel->RemoveClicked();
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_EQ(host.s.BodyMass[1], 0.006);
}

// Row 1 is planet 2; after removing it, row 1 is the former third planet, whose mass 0.0022 reads
// "0.002".
TEST_F(InputPanelTest, RemoveTakesTheSelectedPlanet) {
    ClickRow(1);
    ASSERT_TRUE(Button("Command_Remove").isEnabled());
    Button("Command_Remove").click();
    EXPECT_EQ(host.s.PlanetCount, 2);
    ASSERT_EQ(List().count(), 2);
    EXPECT_TRUE(List().item(1)->text().startsWith("0.002"));
    EXPECT_FALSE(Button("Command_Remove").isEnabled());
}

// Row 2 is body 3 (body 0 is the star); Up moves it to body 1, its mass 0.0022 and its fill colour
// travel with it, and the selection follows it to row 0.
TEST_F(InputPanelTest, UpBringsTheSelectedPlanetFirst) {
    ClickRow(2);
    ASSERT_TRUE(Button("Command_MoveUp").isEnabled());
    const Color third = host.s.FillColour[3];
    Button("Command_MoveUp").click();
    EXPECT_EQ(host.s.BodyMass[1], 0.0022);
    EXPECT_EQ(host.s.FillColour[1], third);
    EXPECT_TRUE(panel->ListReordered());
    EXPECT_EQ(List().currentRow(), 0);
    // OK keeps the colours the planets travelled with.
    panel->AcceptConfiguration();
    EXPECT_EQ(host.s.FillColour[1], third);
}

// Row 0's planet has radius 0.35 of the star, so the radius bar reads 0.35 x 10000 = 3500; the
// planet count does not change.
TEST_F(InputPanelTest, DoubleClickLoadsAPlanetIntoTheRows) {
    ClickRow(0);
    panel->LoadPlanetIntoFields();
    EXPECT_EQ(Box("Radius").text(), "0.35");
    EXPECT_EQ(Bar("Radius").value(), 3500);
    EXPECT_EQ(Box("SunRadius").text(), "0.03");
    EXPECT_EQ(Box("Angle").text(), "-90.0");
    EXPECT_EQ(Box("Distance").text(), "2.0");
    EXPECT_EQ(host.s.PlanetCount, 3);
}

// With the list cleared, OK warns under "Initial Conditions" and shows no frame.
TEST_F(InputPanelTest, ClearThenOkAsksForAPlanet) {
    Button("Command_Clear").click();
    EXPECT_EQ(List().count(), 0);
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Button("Command_Ok").click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Initial Conditions");
    EXPECT_TRUE(host.shownFrames.empty());
}

TEST_F(InputPanelTest, ThreeFramesAreRefusedAfterTheRadiusQuestion) {
    host.s.BodyRadius[1] = 0.0001;  // too small for 0.006 star masses: 0.7 x 0.03 x 0.077 = 0.0016
    // Check_Helio starts ticked, so these two clicks tick all three frames.
    Child<QCheckBox>(*panel, "Check_Center").click();
    Child<QCheckBox>(*panel, "Check_Geo").click();
    // Yes to the radius question enlarges planet 1 to 0.7 x 0.03 x sqrt(0.006) before the three
    // frames are refused.
    host.ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Button("Command_Ok").click();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].title, "Radii of the planets");
    EXPECT_EQ(Messages()[1].title, "Frames of Reference");
    EXPECT_NEAR(host.s.BodyRadius[1], 0.7 * 0.03 * std::sqrt(0.006), 1e-15);
    EXPECT_TRUE(host.shownFrames.empty());
}

TEST_F(InputPanelTest, OkStartsTheChosenFramesWithTheYearOfPlanetOne) {
    Child<QCheckBox>(*panel, "Check_Geo").click();
    Button("Command_Ok").click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(host.shownFrames, std::vector<int>{frame::HelGeo});
    EXPECT_FALSE(panel->isVisible());
    // a1 = 2 / (2 - 1.15^2) = 2.952; 1500 / 3.1 / 6 x sqrt(2.952) = 138.6.
    EXPECT_EQ(host.s.TicksPerMark, 139);
}

// Raising the star radius from 0.03 to 0.05 scales every planet radius by 0.05 / 0.03; a second OK
// with the same star radius scales nothing further.
TEST_F(InputPanelTest, ADoubledStarRadiusDoublesThePlanetsOnce) {
    Enter("SunRadius", ".05");
    const double before = host.s.BodyRadius[1];
    Button("Command_Ok").click();
    EXPECT_DOUBLE_EQ(host.s.BodyRadius[1], before * 0.05 / 0.03);
    EXPECT_DOUBLE_EQ(host.s.BodyRadius[0], 0.05);
    panel->ShowPanel();
    Button("Command_Ok").click();
    EXPECT_DOUBLE_EQ(host.s.BodyRadius[1], before * 0.05 / 0.03);
}

TEST_F(InputPanelTest, NoFrameTickedIsRefusedAndThePanelStays) {
    // Unticking the only ticked frame leaves none.
    Child<QCheckBox>(*panel, "Check_Helio").click();
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Button("Command_Ok").click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Frames of Reference");
    EXPECT_TRUE(host.shownFrames.empty());
}

// Close runs the same frame check as OK, and the panel stays visible after the refusal.
TEST_F(InputPanelTest, CloseWithoutAFrameIsRefusedSoAWindowStaysOnScreen) {
    Child<QCheckBox>(*panel, "Check_Helio").click();
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Child<QAction>(*panel, "Mnu_Close").trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Frames of Reference");
    EXPECT_TRUE(host.shownFrames.empty());
    EXPECT_TRUE(panel->isVisible());
}

// Close with an empty list loads the default system of three planets and shows the heliocentric
// window.
TEST_F(InputPanelTest, CloseWithAnEmptyListBringsTheDefaultSystem) {
    Button("Command_Clear").click();
    Child<QAction>(*panel, "Mnu_Close").trigger();
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_EQ(host.shownFrames, std::vector<int>{frame::Helio});
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(InputPanelTest, CloseChecksATypedValueFirstAndStopsAtItsWarningAsOkAndAddDo) {
    // A star radius of 5 AU, typed and left unchecked, would swallow every planet.
    panel->activateWindow();
    // The panel must be active for the box's check on leaving to run when Close is triggered.
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(panel.get()));
    QLineEdit& box = Box("SunRadius");
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    // "5" is typed without Enter, so the value is still unchecked when Close runs.
    QTest::keyClicks(&box, "5");
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Child<QAction>(*panel, "Mnu_Close").trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Радиус звезды");
    EXPECT_EQ(Box("SunRadius").text(), "0.050");
    EXPECT_EQ(host.s.PlanetInputs.StarRadius, 0.03) << "the stopped Close took the rows";
    EXPECT_TRUE(host.shownFrames.empty()) << "Close went on after the warning";
    // Close once more takes the bound the box shows.
    Child<QAction>(*panel, "Mnu_Close").trigger();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(host.s.BodyRadius[0], 0.05);
    EXPECT_EQ(host.shownFrames, std::vector<int>{frame::Helio});
    // The first tick of the run finds every planet outside the star.
    AdvanceSubsteps(host.s);
    EXPECT_FALSE(IsSet(host.s.StarCollision));
    EXPECT_EQ(host.s.PlanetCount, 3);
}

// The same layout drawn on a recording canvas gives the centres of the focus rings: each circle of
// radius 3 in the orbit colour. The preview's pixel at each centre must differ from every body's
// fill colour, and exactly three such rings are expected.
TEST_F(InputPanelTest, ThePreviewFillsTheFocusRingsFromThePictureNotWithADiscsColour) {
    host.s.StarsFlag = kFalse;
    panel->RedrawPreview();
    tessmoor::PictureBox& preview = Child<tessmoor::PictureBox>(*panel, "Picture_Helio");
    // Where the rings stand, from the same drawing on a recording canvas.
    tessmoor::RecordingCanvas recorded(preview.pixelWidth(), preview.pixelHeight());
    tessmoor::UniformRandom random;
    RedrawPreview(recorded, LayoutPreview(host.s, preview.pixelWidth(), preview.pixelHeight()), host.s, random);
    int rings = 0;
    for (const tessmoor::CanvasOp& op : recorded.opsOfKind(tessmoor::OpKind::circle)) {
        if (op.radius != 3 || op.color != host.s.OrbitColour) continue;
        ++rings;
        const std::optional<tessmoor::Color> inside =
            preview.pixel(static_cast<int>(std::lround(op.points[0].x)), static_cast<int>(std::lround(op.points[0].y)));
        ASSERT_TRUE(inside.has_value());
        for (int body = 0; body <= host.s.PlanetCount; ++body) EXPECT_NE(*inside, host.s.FillColour[body]) << body;
    }
    EXPECT_EQ(rings, 3);
}

// Help opens topic 98, Примеры calls the counting callback, and both the close box and Выход ask
// the host to quit, once each.
TEST_F(InputPanelTest, MenusHelpExamplesAndTheCloseBox) {
    Child<QAction>(*panel, "Mnu_Help").trigger();
    EXPECT_EQ(host.ctx.helpTopics(), std::vector<int>{98});
    Child<QAction>(*panel, "Mnu_Examples").trigger();
    EXPECT_EQ(examplesShown, 1);
    panel->close();
    EXPECT_EQ(host.quits, 1);
    Child<QAction>(*panel, "Mnu_Exit").trigger();
    EXPECT_EQ(host.quits, 2);
}

// F1 on the panel, wherever the focus is, opens the program's physics topic (an example's own
// when one set it); the help item opens the panel's topic and leaves F1's as it was.
TEST_F(InputPanelTest, F1OpensThePhysicsTopicAndAnswersAsTheHelpItem) {
    // With help context 12 set, F1 opens 12, the help item opens 98, and F1 afterwards still opens
    // 12.
    host.s.CurrentHelpContext = 12;
    const auto pressF1 = [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(&Box("Mass"), &f1);
    };
    pressF1();
    Child<QAction>(*panel, "Mnu_Help").trigger();
    pressF1();
    EXPECT_EQ(host.ctx.helpTopics(), (std::vector<int>{12, 98, 12}));
    tessmoor::expectF1AnswersAsTheHelpItems({&host.ctx, panel.get(), {QStringLiteral("Mnu_Help")}});
}

// Frame code HelGeo ticks Helio and Geo; code 9, which names no combination, falls back to Helio
// alone.
TEST_F(InputPanelTest, ActivationTicksTheFramesOfTheCode) {
    host.s.FrameMode = frame::HelGeo;
    panel->ShowPanel();
    EXPECT_TRUE(Child<QCheckBox>(*panel, "Check_Helio").isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*panel, "Check_Geo").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*panel, "Check_Center").isChecked());
    host.s.FrameMode = 9;
    panel->ShowPanel();
    EXPECT_TRUE(Child<QCheckBox>(*panel, "Check_Helio").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*panel, "Check_Geo").isChecked());
}

TEST_F(InputPanelTest, ATwentiethPlanetIsRefused) {
    // Distances 2.4, 2.5 and onwards step by 0.1, so each new planet is clear of the others, and
    // each new distance arms Add again.
    for (int i = 4; i <= kMaxPlanets; ++i) {
        Enter("Distance", QString::number(2 + 0.1 * i));
        Button("Command_Add").click();
    }
    ASSERT_EQ(host.s.PlanetCount, kMaxPlanets);
    // The entry is changed first so that Add is armed; the refusal then comes from the planet
    // limit, whose message names 19.
    Enter("Distance", "9");
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Button("Command_Add").click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Add Planet");
    EXPECT_EQ(Messages()[0].text, "Система может содержать не больше 19 планет.");
    EXPECT_EQ(host.s.PlanetCount, kMaxPlanets);
}

// The seven rows with the commands that take them: OK, Add, the Close item and Примеры (whose
// manager saves new examples of the panel's values). Each case starts
// from the default system with the entered planet moved clear of the others, so that Add has
// no near duplicate to refuse.
class MorvaneEntryCommands : public InputPanelTest, public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        PlanetEntry& in = host.s.PlanetInputs;
        // Each box is described by its range, its range message, a getter reading the record's
        // field by reference, and two distinct in-range values.
        const auto box = [](const char* key, double minimum, double maximum, const char* message, double& value,
                            double inRange, double otherInRange) {
            return tessmoor::rangeBox(QStringLiteral("Text_") + QString::fromLatin1(key), minimum, maximum,
                                      QString::fromUtf8(message), [&value] { return value; }, inRange, otherInRange);
        };
        tessmoor::EntryCommandWindow u{.ctx = &host.ctx, .window = panel.get(), .boxes = {}, .commands = {}, .prepare = {}};
        u.boxes = {
            box("Mass", 0, 1, "Допустимые значения отношения масс m/M лежат в интервале от  0 до 1.", in.Mass, 0.001,
                0.002),
            box("Distance", 0.2, 40, "Допустимые значения лежат в интервале от  0.2 до 40 астрономических единиц.",
                in.Distance, 2.5, 3.5),
            box("Position", -180, 180, "", in.Position, 30, -45),
            box("Velocity", 0, 3,
                "Допустимые значения лежат в интервале от  0.0 до 3.0 единиц невозмущенной круговой скорости.",
                in.Speed, 0.9, 1.1),
            box("Angle", -180, 180, "", in.Direction, 30, -45),
            box("Radius", 0.05, 1, "Допустимые значения радиуса планеты лежат в интервале от  0.05 до 1.0 радиуса звезды.",
                in.RadiusRatio, 0.2, 0.3),
            box("SunRadius", 0.01, 0.05,
                "Допустимые значения радиуса звезды лежат в интервале от 0.01 до 0.05 астрономических единиц.",
                in.StarRadius, 0.02, 0.04),
        };
        // Position and Angle wrap by a full turn of 360 instead of being refused.
        u.boxes[2].turn = u.boxes[4].turn = 360;
        // Mass and Velocity drop the minus key, so a value below their range cannot be typed.
        for (const int i : {0, 3})
            u.boxes[static_cast<std::size_t>(i)].notApplicable = {
                {tessmoor::EntryCase::BelowRange, "the box takes no minus and its range starts at 0"}};
        // The planet's radius lets the focus go where the click sent it after its warning.
        u.boxes[5].takesFocusBack = false;
        for (const char* name : {"Command_Ok", "Command_Add", "Mnu_Close", "Mnu_Examples"})
            u.commands.push_back({.name = QString::fromLatin1(name)});
        // Each case starts from the default system with the entry's position at 137 degrees, clear
        // of every default planet.
        u.prepare = [this] {
            LoadDefaultSystem(host.s);
            host.s.PlanetInputs.Position = 137;
            panel->ShowPanel();
        };
        u.noBars = "the input panel's bars write its draft, which the record takes only through its commands; "
                   "the boxes' commands hold that, and the shared check of bars holds the bars";
        // The state compared between runs: the planet count and how often the example manager was
        // asked for.
        u.runState = [this] {
            return QStringLiteral("planets %1 manager shown %2 times").arg(host.s.PlanetCount).arg(examplesShown);
        };
        u.noCommandsElsewhere = "the example manager's new example is declared with the program's windows "
                                "(MorvaneManagerCommands); a view window is hidden while the panel is open";
        u.noRefusedTogether = "the panel's Ok checks its planet list, not the boxes' values together";
        // The panel is a window of its own: its preview is its own picture, whose star field is
        // drawn anew at every redraw.
        u.draftPictures = {QStringLiteral("Picture_Helio")};
        u.noHidePanel = "the panel hides only by Ok and Выход, which check and take its boxes first; its "
                        "close box ends the program, and the example manager opens over it";
        u.noCancelPanel = "the panel has no cancel: Ok and Выход take its boxes, and its close box ends the program";
        // A listed planet a twenty-fifth of its star, as a planet of an example file may be (the
        // file takes any radius above zero), but big enough for its mass 0.0022 (0.7 sqrt(m) =
        // 0.033): double-clicked, its radius is the box's, which typed takes no less than 0.05;
        // moved to another place, so that Add has no near duplicate to refuse.
        u.writtenRefusals = {
            {.name = "a listed planet 0.04 of the star double-clicked and moved",
             .box = QStringLiteral("Text_Radius"),
             .enter =
                 [this] {
                     // Planet 3 gets a radius of 0.04 of the star; double-clicking its row loads
                     // that value into the radius box, below the 0.05 the box takes when typed.
                     host.s.BodyRadius[3] = 0.04 * host.s.PlanetInputs.StarRadius;
                     QListWidget& list = List();
                     const QPoint row = list.visualItemRect(list.item(2)).center();
                     QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row);
                     QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row);
                     ASSERT_EQ(Box("Radius").text(), QStringLiteral("0.04")) << "the double click loaded no planet";
                     // The position is moved to 137 so that Add meets no near duplicate.
                     QLineEdit& position = Box("Position");
                     position.selectAll();
                     QTest::keyClicks(&position, QStringLiteral("137"));
                     QTest::keyClick(&position, Qt::Key_Return);
                 },
             .message = QString::fromUtf8(
                 "Допустимые значения радиуса планеты лежат в интервале от  0.05 до 1.0 радиуса звезды."),
             .bound = 0.05},
        };
        u.record = [this] { return testing::RecordOfTheRun(host.s); };
        // No view window stands in for the program here: the model's substeps run as a tick does.
        u.tick = [this] {
            // Three steps of the model stand in for three ticks of a view window.
            for (int tick = 0; tick < 3; ++tick) AdvanceSubsteps(host.s);
        };
        u.redraw = [this] { panel->RedrawPreview(); };
        return u;
    }
};

// Instantiates the shared entry-command checks for Form_Input from this description.
TESSMOOR_ENTRY_COMMAND_CHECKS(Form_Input, MorvaneEntryCommands, entryCommandWindow());

// The seven bars moved and moved back keep the rows' values, every digit: a distance typed as
// 1.5874 (example 2's) is not the bar's 1.588, a mass of 0.0000025 (example 1's) not its 0.000.
class MorvaneBars : public InputPanelTest, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    // Each bar's box is typed with a value that lies between two bar positions, so moving the bar
    // and back would lose digits if the bar overwrote the draft.
    tessmoor::WindowWithBars bars() {
        tessmoor::WindowWithBars w{.ctx = &host.ctx, .window = panel.get(), .bars = {}, .prepare = {}, .values = {}};
        for (const InputFieldRow& row : InputFieldRows())
            w.bars.push_back({.bar = row.barName, .box = row.boxName,
                              .typed = tessmoor::valueBetweenBarPositions(row.entry, host.ctx.decimalComma())});
        // Example values with more digits than the bars keep: mass 0.0000025 and distance 1.5874.
        w.bars[0].typed = QStringLiteral("0.0000025");
        w.bars[1].typed = QStringLiteral("1.5874");
        w.prepare = [this] { panel->ShowPanel(); };
        // The draft is compared at 17 significant digits, so any rounding by a bar shows.
        w.values = [this] {
            const PlanetEntry& d = panel->Draft();
            return tessmoor::namedValues({{"m", d.Mass},
                                          {"R", d.StarRadius},
                                          {"r", d.RadiusRatio},
                                          {"d", d.Distance},
                                          {"position", d.Position},
                                          {"v", d.Speed},
                                          {"direction", d.Direction}},
                                         17);
        };
        w.noSwitches = "each row holds one quantity in one unit; no option changes what its bar stands for";
        return w;
    }
};

// Instantiates the shared bar-return checks for Form_Input from this description.
TESSMOOR_BAR_RETURN_CHECKS(Form_Input, MorvaneBars, bars());

TEST_F(InputPanelTest, KeysReachEveryCommandAndASharedKeyRunsNone) {
    // The quit count tells the shared check whether a key ran the close or exit command.
    tessmoor::expectKeysReachEveryCommand({&host.ctx, panel.get(), [this] { return host.quits; }});
}

}  // namespace

}  // namespace planetsystem
