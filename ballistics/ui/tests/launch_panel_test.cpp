// The launch input panel: each box's limits and messages in natural units and in km and km/s,
// the values that stay after leaving a box, the entered orbit's elements, and the list buttons.

#include "ballistics/ui/tests/varnok_window_fixture.h"
#include "ballistics/ui/launch_panel_texts.h"

#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"

#include "common/testing/message_numbers_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/patient_wait.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace ballistics {
namespace {

using tessmoor::Dialogs;

// Every test starts with the input panel shown, after the base fixture's setup.
class LaunchPanelTest : public VarnokWindowTest {
protected:
    void SetUp() override {
        VarnokWindowTest::SetUp();
        window().ShowInputPanel();
    }
    LaunchInputPanel& panel() { return window().panel(); }
    void useUnits(bool natural) {
        // The assertion proves the click reached the model's NaturalUnitsFlag; a failure ends only
        // this helper.
        find<QRadioButton>(natural ? "Option_Natural" : "Option_SI")->click();
        ASSERT_EQ(tessmoor::IsSet(shared().NaturalUnitsFlag), natural);
    }
    // Types `text` into the box of `row` and leaves it.
    void enter(PanelRow row, const QString& text) {
        panel().entry(row).setText(text);
        // validate() stands in for leaving the box: it runs the range check, the message and the
        // read-back into the draft.
        panel().entry(row).validate();
    }
    // The window shown and active, as the teacher works in it.
    void activate() {
        window().show();
        window().activateWindow();
        // Key and focus tests need an active window; otherwise Tab and typed keys may not reach
        // the box.
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    }
    // Tab pressed in the control before the box of `row`: the focus comes in and selects the text.
    void tabInto(PanelRow row) {
        QLineEdit& box = panel().entry(row).box();
        QWidget* before = box.previousInFocusChain();
        // Walks backwards to the nearest visible, enabled, Tab-focusable widget. If none is found
        // before coming back to the box, Tab moves focus out of the box and the assertion fails.
        while (before != &box &&
               !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
            before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(box.hasFocus());
    }
    // Tabs into the box of `row`, types `keys` over its selected text and tabs out.
    void retype(PanelRow row, const char* keys) {
        tabInto(row);
        QLineEdit& box = panel().entry(row).box();
        QTest::keyClicks(&box, QString::fromUtf8(keys));
        QTest::keyClick(&box, Qt::Key_Tab);
    }
    // The value the box keeps: the panel's draft, which the record takes at a command.
    double value(PanelRow row) {
        // Reads the draft, not the record: a value left in a box is kept here before any command
        // takes it.
        const EnteredLaunchRecord& e = panel().draft().launch;
        switch (row) {
        case PanelRow::Place: return e.PlaceDegrees;
        case PanelRow::Height: return e.Height;
        case PanelRow::Direction: return e.DirectionDegrees;
        case PanelRow::Speed: return e.Speed;
        case PanelRow::Drag: return e.DragCoefficient;
        case PanelRow::Atmosphere: return panel().draft().atmosphereHeight;
        }
        // Reached only for a value outside the enum.
        return 0;
    }
};

// message empty means no dialog is expected; kept is the natural value in the draft afterwards;
// shown is the box text afterwards.
struct BoxCase {
    const char* name;
    PanelRow row;
    bool natural;
    const char* typed;
    std::optional<PanelMessage> message;
    double kept;
    const char* shown;
};

// Lets gtest print a failing case by its name.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class PanelBoxes : public LaunchPanelTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(PanelBoxes, KeepTheirValueOrWarnAndClampToTheLimit) {
    const BoxCase& c = GetParam();
    useUnits(c.natural);
    // The Ok answer is scripted before entering, so the warning closes without a user; clearCalls
    // keeps earlier dialogs out of the count.
    if (c.message) ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx_.scripted().clearCalls();
    enter(c.row, QString::fromUtf8(c.typed));
    if (c.message) {
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
        const tessmoor::DialogCall& call = ctx_.scripted().calls()[0];
        EXPECT_EQ(call.text, QString::fromUtf8(c.message->text));
        EXPECT_EQ(call.title, QString::fromUtf8(c.message->title));
        EXPECT_EQ(call.icon, Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(ctx_.scripted().calls().empty());
    }
    // The kept value is compared within 1e-12, not exactly, since km are converted by dividing by
    // 6370.
    EXPECT_NEAR(value(c.row), c.kept, 1e-12);
    EXPECT_EQ(panel().entry(c.row).text(), QString::fromUtf8(c.shown));
}

// Worked cases: 700.4 km keeps 700/6370 radii; 127500 km is above 20 × 6370 and holds at 20; speed
// 1.234567 is kept in full but shown as 1.23457; drag keeps two decimals; place 370 folds to 10
// and -190 to 170.
INSTANTIATE_TEST_SUITE_P(
    Limits, PanelBoxes,
    ::testing::Values(
        BoxCase{"HeightOfTwentyIsInRange", PanelRow::Height, true, "20", {}, 20, "20.0"},
        BoxCase{"HeightAboveTwentyIsHeldAtTwenty", PanelRow::Height, true, "20.0001", kHeightRangeNatural, 20, "20.000"},
        BoxCase{"HeightInKmAboveTheLimit", PanelRow::Height, false, "127500", kHeightRangeSi, 20, "127400"},
        BoxCase{"HeightInKmKeepsWholeKilometres", PanelRow::Height, false, "700.4", {}, 700.0 / 6370, "700"},
        BoxCase{"SpeedAboveTwo", PanelRow::Speed, true, "2.5", kSpeedRangeNatural, 2, "2.0"},
        BoxCase{"SpeedKeepsTheTypedValue", PanelRow::Speed, true, "1.234567", {}, 1.234567, "1.23457"},
        BoxCase{"DragAboveTen", PanelRow::Drag, true, "12", kDragRange, 10, "10.0"},
        BoxCase{"DragKeepsTwoDecimals", PanelRow::Drag, true, "1.234", {}, 1.23, "1.23"},
        BoxCase{"AtmosphereAboveOne", PanelRow::Atmosphere, true, "1.5", kAtmosphereRangeNatural, 1, "1.0"},
        BoxCase{"AtmosphereInKmAboveTheLimit", PanelRow::Atmosphere, false, "7000", kAtmosphereRangeSi, 1, "6370"},
        BoxCase{"AtmosphereReadBackThroughItsBar", PanelRow::Atmosphere, true, "0.0123", {}, 0.012, "0.012"},
        BoxCase{"PlaceFoldsWholeTurns", PanelRow::Place, true, "370", {}, 10, "10.0"},
        BoxCase{"NegativePlaceFoldsWholeTurns", PanelRow::Place, true, "-190", {}, 170, "170.0"},
        // 10^30 degrees are 16 degrees past whole turns, folded at once.
        BoxCase{"AHugePlaceFoldsWithoutCountingTurns", PanelRow::Place, true, "1000000000000000000000000000000", {}, 16,
                "16.0"},
        BoxCase{"DirectionKeepsTheTypedValue", PanelRow::Direction, true, "12.34567", {}, 12.34567, "12.34567"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// A bar dragged by the teacher: its position is the natural value times the row's factor, and
// the box shows that value in the chosen units.
struct BarCase {
    // objectName of the scroll bar to move.
    const char* name;
    const char* bar;
    PanelRow row;
    bool natural;
    // Bar position in the row's steps: 100 per degree, 1000 per radius of height, 10000 per
    // circular speed, 3000 per drag unit, 20000 per radius of atmosphere.
    int position;
    const char* shown;
    // Natural value in the draft after the bar moved: the value the box shows, read back.
    double kept;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class PanelBars : public LaunchPanelTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(PanelBars, WriteTheirBoxInTheChosenUnits) {
    const BarCase& c = GetParam();
    useUnits(c.natural);
    // Examples: height 1500 steps is 1.5 radii, 9555 km; speed 12000 is 1.2 × 7.905 = 9.486 km/s;
    // atmosphere 500 is 0.025 radii, 159.25 km shown as 159 and kept as 159/6370.
    find<QScrollBar>(c.bar)->setValue(c.position);
    EXPECT_EQ(panel().entry(c.row).text(), QString::fromUtf8(c.shown));
    EXPECT_NEAR(value(c.row), c.kept, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PanelBars,
    ::testing::Values(BarCase{"Place", "Scroll_Lattitude", PanelRow::Place, true, 1234, "12.3", 12.3},
                      BarCase{"Direction", "Scroll_Angle", PanelRow::Direction, false, -4500, "-45.0", -45},
                      BarCase{"HeightInRadii", "Scroll_Height", PanelRow::Height, true, 1500, "1.500", 1.5},
                      BarCase{"HeightInKm", "Scroll_Height", PanelRow::Height, false, 1500, "9555", 1.5},
                      BarCase{"SpeedInCircularSpeeds", "Scroll_Velocity", PanelRow::Speed, true, 12000, "1.2", 1.2},
                      // From the surface one circular speed is 7.905 km/s.
                      BarCase{"SpeedInKmS", "Scroll_Velocity", PanelRow::Speed, false, 12000, "9.486", 1.2},
                      BarCase{"Drag", "Scroll_Resistance", PanelRow::Drag, false, 3300, "1.1", 1.1},
                      BarCase{"AtmosphereInRadii", "Scroll_Atmosphere", PanelRow::Atmosphere, true, 500, "0.025", 0.025},
                      BarCase{"AtmosphereInKm", "Scroll_Atmosphere", PanelRow::Atmosphere, false, 500, "159",
                              159.0 / 6370}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// Bars stand at the natural value times their factor, also when the value was typed in km.
TEST_F(LaunchPanelTest, BarsStandAtTheNaturalValueTimesTheirFactorInKmToo) {
    useUnits(false);
    enter(PanelRow::Height, QStringLiteral("1274"));  // 0.2 planet radii
    enter(PanelRow::Speed, QStringLiteral("9"));      // 9 / (7.905 / sqrt(1.2)) = 1.24717 circular speeds
    enter(PanelRow::Atmosphere, QStringLiteral("127.4"));
    enter(PanelRow::Place, QStringLiteral("-12.345"));
    // 1274 km is 0.2 radii, times 1000 gives 200.
    EXPECT_EQ(find<QScrollBar>("Scroll_Height")->value(), 200);
    // 1.24717 circular speeds times 10000 rounds to 12472.
    EXPECT_EQ(find<QScrollBar>("Scroll_Velocity")->value(), 12472);
    // 127.4 km is 0.02 radii, times 20000 gives 400.
    EXPECT_EQ(find<QScrollBar>("Scroll_Atmosphere")->value(), 400);
    EXPECT_EQ(find<QScrollBar>("Scroll_Lattitude")->value(), -1234);
}

TEST_F(LaunchPanelTest, TypedKeysFollowTheLocaleAndTheSignOfEachBox) {
    struct KeyCase {
        PanelRow row;
        bool comma;
        const char* keys;
        const char* result;
    };
    // Place takes a leading minus but drops a minus after digits ("1-5" gives 15). Height takes no
    // minus. With the comma, speed drops the dot and a second comma ("0.5,5," gives "05,5").
    // Direction takes minus and comma.
    for (const KeyCase& c : {KeyCase{PanelRow::Place, false, "-1.5", "-1.5"}, KeyCase{PanelRow::Place, false, "1-5", "15"},
                             KeyCase{PanelRow::Height, false, "-0.5", "0.5"}, KeyCase{PanelRow::Speed, true, "0.5,5,", "05,5"},
                             KeyCase{PanelRow::Direction, true, "-4,5", "-4,5"}}) {
        ctx_.setDecimalComma(c.comma);
        // Each case restarts the window with its decimal setting, so the panel is shown again as
        // in SetUp.
        start(c.comma);
        window().ShowInputPanel();
        QLineEdit& box = panel().entry(c.row).box();
        box.setFocus();
        box.clear();
        QTest::keyClicks(&box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.result)) << c.keys;
    }
}

// Typing 20 puts the height bar at its end, 20000; 25 then warns, and the box is rewritten to
// 20.000 although the bar cannot move further.
TEST_F(LaunchPanelTest, AHeightBeyondTheLimitIsHeldThereAlsoWhenItsBarStandsAtTheEnd) {
    enter(PanelRow::Height, QStringLiteral("20"));
    ASSERT_EQ(panel().bar(PanelRow::Height).value(), 20000);
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    enter(PanelRow::Height, QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(value(PanelRow::Height), 20);
    EXPECT_EQ(panel().entry(PanelRow::Height).text(), QStringLiteral("20.000"));
}

// In km/s the speed's limit is 2 local circular speeds, 2 x 7.905 / sqrt(1 + h): the message names
// it as the box takes it typed, in three decimals not above it, and a speed beyond is held there.
struct KmSLimitCase {
    const char* name;
    const char* height;    // km
    const char* accepted;  // taken with no message
    const char* refused;
    const char* named;  // the limit the message names and the box then shows
};

void PrintTo(const KmSLimitCase& c, std::ostream* os) { *os << c.name; }

class SpeedLimitInKmS : public LaunchPanelTest, public ::testing::WithParamInterface<KmSLimitCase> {};

// Real keys are used here, so the window is made active first. kmS is one local circular speed at
// the kept height.
TEST_P(SpeedLimitInKmS, IsTheLimitTheBoxTakes) {
    const KmSLimitCase& c = GetParam();
    useUnits(false);
    activate();
    retype(PanelRow::Height, c.height);
    const double kmS = kSurfaceCircularSpeedKmS / std::sqrt(1 + value(PanelRow::Height));
    const QLineEdit& box = panel().entry(PanelRow::Speed).box();
    ctx_.scripted().clearCalls();
    retype(PanelRow::Speed, c.accepted);
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a message for " << c.accepted;
    // An accepted speed is kept in local circular speeds: the typed km/s divided by kmS.
    EXPECT_DOUBLE_EQ(value(PanelRow::Speed), std::stod(c.accepted) / kmS);

    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    retype(PanelRow::Speed, c.refused);
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text,
              QString::fromUtf8("Допустимые значения лежат в интервале от 0.0 до %1 km/s").arg(QLatin1String(c.named)));
    EXPECT_EQ(box.text(), QLatin1String(c.named));
    // A refused speed is held at 2 circular speeds, with the box showing the named limit and the
    // bar at 2 × 10000.
    EXPECT_DOUBLE_EQ(value(PanelRow::Speed), 2);
    EXPECT_EQ(panel().bar(PanelRow::Speed).value(), 20000);

    // The end named, typed, is taken; leaving the box as the message left it warns no more.
    ctx_.scripted().clearCalls();
    retype(PanelRow::Speed, c.named);
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << "the end the message named was refused";
    // The named end is rounded down to three decimals, so typing it keeps at most 2 circular
    // speeds.
    EXPECT_LE(value(PanelRow::Speed), 2);
    // And one unit of its last digit past it is refused, with real keys and Enter.
    tessmoor::expectNamedBoundHolds(ctx_, panel().entry(PanelRow::Speed).box(),
                                    {"Text_Velocity", c.refused, tessmoor::NamedEnd::upper});
}

// From the surface, 15.811 km/s is above 2 × 7.905 = 15.81. Higher up the named limit is cut to
// three decimals, not rounded: 12.90881 is named 12.908.
INSTANTIATE_TEST_SUITE_P(
    Heights, SpeedLimitInKmS,
    ::testing::Values(KmSLimitCase{"FromTheSurface", "0", "15.8", "15.811", "15.81"},
                      // 2 x 7.905 / sqrt(1.2) = 14.43235
                      KmSLimitCase{"AFifthOfARadiusUp", "1274", "14.43", "16", "14.432"},
                      // 2 x 7.905 / sqrt(1.5) = 12.90881: 12.909 would be refused typed
                      KmSLimitCase{"HalfARadiusUp", "3185", "12.908", "12.909", "12.908"}),
    [](const ::testing::TestParamInfo<KmSLimitCase>& info) { return std::string(info.param.name); });

// With the decimal comma, a message names both ends of a range as the boxes take them typed: the
// speed's limit in km/s that the panel works out and the ends its texts give alike.
TEST_F(LaunchPanelTest, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    // Restarted with the decimal comma; the panel is shown and the window made active for real
    // typing.
    start(true);
    window().ShowInputPanel();
    activate();
    // Km/s first, from the surface, where the speed's limit is 2 x 7.905 km/s.
    for (const bool natural : {false, true}) {
        useUnits(natural);
        const std::vector<tessmoor::RefusedTyping> refusals =
            natural ? std::vector<tessmoor::RefusedTyping>{
                          {"Text_Velocity", "2,5", "Допустимые значения лежат в интервале от 0,0 до 2,0"},
                          {"Text_Height", "25", "Допустимые значения лежат в интервале от  0 до 20,0"},
                          {"Text_Atmosphere", "1,5", "Допустимые значения лежат в интервале от  0 до 1,0"}}
                    : std::vector<tessmoor::RefusedTyping>{
                          {"Text_Velocity", "16", "Допустимые значения лежат в интервале от 0,0 до 15,81 km/s"}};
        // Each refusal is typed for real, and the message must name its numbers with a comma.
        for (const tessmoor::RefusedTyping& c : refusals)
            tessmoor::expectMessageNamesNumbersWithTheComma(ctx_, *find<QLineEdit>(c.box), c);
    }
}

TEST_F(LaunchPanelTest, TheElementLabelsShowTheEnteredOrbitInEitherUnits) {
    // The default list leaves its last launch entered: speed 1.25 at 45 degrees from the surface.
    EXPECT_EQ(text("Label_Major"), QStringLiteral("2.286"));
    EXPECT_EQ(text("Label_Apogee"), QStringLiteral("4.140"));
    EXPECT_EQ(text("Label_Perigee"), QStringLiteral("0.431"));
    EXPECT_EQ(text("Label_Period"), QStringLiteral("3.456"));
    EXPECT_TRUE(find<QLabel>("Label_PeriodUnits")->isVisible());
    // In km and km/s the same orbit: a = 2.28571 radii, T = 3.45575 low orbits of 40000 / 7.905 s.
    useUnits(false);
    // T = 3.45575 × 40000 / 7.905 s = 17486 s, which is 4 h 51 min 26 s.
    EXPECT_EQ(text("Label_Period"), QStringLiteral("04:51:26"));
    // 2.28571 radii × 6370 km = 14560 km.
    EXPECT_EQ(text("Label_Major"), QStringLiteral("14560"));
    EXPECT_FALSE(find<QLabel>("Label_PeriodUnits")->isVisible());
    useUnits(true);
    // For speed 1.36 the panel leaves all four element labels blank and hides the period's units
    // label.
    enter(PanelRow::Speed, QStringLiteral("1.36"));
    for (const char* name : {"Label_Major", "Label_Apogee", "Label_Perigee", "Label_Period"})
        EXPECT_TRUE(text(name).isEmpty()) << name;
    EXPECT_FALSE(find<QLabel>("Label_PeriodUnits")->isVisible());
}

// Values are compared exactly, so switching units must not round-trip the draft through box text.
// The launch list is checked too.
TEST_F(LaunchPanelTest, SwitchingUnitsThereAndBackChangesNoValue) {
    enter(PanelRow::Place, QStringLiteral("12.345"));
    enter(PanelRow::Direction, QStringLiteral("-33.3333"));
    enter(PanelRow::Height, QStringLiteral("0.12345"));
    enter(PanelRow::Speed, QStringLiteral("0.98765"));
    enter(PanelRow::Drag, QStringLiteral("0.0123"));
    enter(PanelRow::Atmosphere, QStringLiteral("0.0234"));
    const LaunchPanelDraft before = panel().draft();
    const std::vector<LaunchRecord> launches = shared().Launches;
    const auto expectUnchanged = [&](const char* when) {
        const EnteredLaunchRecord& e = panel().draft().launch;
        const EnteredLaunchRecord& b = before.launch;
        EXPECT_EQ(e.PlaceDegrees, b.PlaceDegrees) << when;
        EXPECT_EQ(e.DirectionDegrees, b.DirectionDegrees) << when;
        EXPECT_EQ(e.Height, b.Height) << when;
        EXPECT_EQ(e.Speed, b.Speed) << when;
        EXPECT_EQ(e.DragCoefficient, b.DragCoefficient) << when;
        EXPECT_EQ(panel().draft().atmosphereHeight, before.atmosphereHeight) << when;
        EXPECT_EQ(shared().Launches, launches) << when;
    };
    useUnits(false);
    expectUnchanged("in km and km/s");
    useUnits(true);
    expectUnchanged("back in natural units");
    // The panel opened again writes its boxes from the values, and reads nothing back.
    useUnits(false);
    // Ok in km units takes the draft as entered; opening the panel again rewrites the boxes and
    // reads nothing back.
    find<QPushButton>("Command_Ok")->click();
    EXPECT_EQ(shared().EnteredLaunch, before.launch) << "Ok took the values as entered";
    EXPECT_EQ(shared().AtmosphereHeight, before.atmosphereHeight);
    window().ShowInputPanel();
    expectUnchanged("the panel opened again in km and km/s");
}

// heightLabel and speedLabel hold what the labels beside the boxes show, in the units not chosen.
struct LabelCase {
    bool natural;
    const char* speed;
    const char* height;
    const char* heightLabel;
    const char* speedLabel;
};

TEST_F(LaunchPanelTest, TheHeightAndSpeedLabelsTellTheirBoxesAlsoAtEscapeSpeeds) {
    for (const LabelCase& c : {
             // 1.5 local circular speeds escapes; at 5 radii up one is 7.905 / sqrt(6) km/s.
             LabelCase{true, "1.5", "5", "31850", "4.841"},
             LabelCase{true, "1.2", "5", "31850", "3.873"},
             // 14 km/s from the surface escapes; the labels tell radii and local circular speeds.
             LabelCase{false, "14", "31850", "5.000", "1.771"},
         }) {
        SCOPED_TRACE(c.speed);
        useUnits(c.natural);
        // Height 0 first, so the speed is typed at the surface; the height typed after it leaves
        // the speed in local circular speeds unchanged.
        enter(PanelRow::Height, QStringLiteral("0"));
        enter(PanelRow::Speed, QString::fromUtf8(c.speed));
        enter(PanelRow::Height, QString::fromUtf8(c.height));
        EXPECT_EQ(text("Label_Height"), QString::fromUtf8(c.heightLabel));
        EXPECT_EQ(text("Label_Velocity"), QString::fromUtf8(c.speedLabel));
    }
}

// Item 2 in km shows height 00000 and speed 7.905, one circular speed from the surface.
TEST_F(LaunchPanelTest, TheListShowsItsRowsInTheChosenUnits) {
    auto* list = find<QListWidget>("List1");
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("000.0     0.000     1.000     045.0     1.00"));
    useUnits(false);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("000.0     00000     7.905     045.0     1.00"));
}

TEST_F(LaunchPanelTest, AddTakesEachEnteredLaunchOnceAndNoMoreThanTwenty) {
    auto* add = find<QPushButton>("Command_Add");
    auto* list = find<QListWidget>("List1");
    enter(PanelRow::Speed, QStringLiteral("0.9"));
    // The second click adds nothing: the same entered launch is added only once, giving 6 rows.
    add->click();
    add->click();
    EXPECT_EQ(shared().LaunchCount(), 6);
    EXPECT_EQ(list->count(), 6);
    while (shared().LaunchCount() < kMostLaunches) {
        // Each added launch gets a different place, so none is refused as a repeat.
        enter(PanelRow::Place, QString::number(shared().LaunchCount()));
        add->click();
    }
    ASSERT_EQ(list->count(), 20);
    enter(PanelRow::Place, QStringLiteral("90"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx_.scripted().clearCalls();
    // The 21st launch is refused with a critical message, and the count stays at kMostLaunches.
    add->click();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QStringLiteral("You cannot order more than 20 launches!"));
    EXPECT_EQ(ctx_.scripted().calls()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(ctx_.scripted().calls()[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(shared().LaunchCount(), 20);
}

TEST_F(LaunchPanelTest, TwentyLaunchesScrollWithEveryColumnWhole) {
    auto* list = find<QListWidget>("List1");
    std::vector<LaunchRecord> twenty;
    for (int i = 0; i < kMostLaunches; ++i) {
        EnteredLaunchRecord e = EnteredLaunchOf(-170 + i, 10 + 0.5 * i, 1.99, -179.9, 10);
        ComputeEnteredElements(e);
        twenty.push_back(LaunchFromEntered(e));
    }
    // Twenty distinct launches are put in at once, and the panel is reopened to refill its list.
    ASSERT_TRUE(ReplaceLaunches(model(), twenty));
    window().ShowInputPanel();
    // Lets the list lay out and show its scroll bar before the rows are measured.
    QApplication::processEvents();
    ASSERT_EQ(list->count(), kMostLaunches);
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    // Each row, its last column included, stands whole beside the scroll bar.
    for (int i = 0; i < list->count(); ++i) {
        // Each row's right edge must lie inside the viewport beside the scroll bar.
        EXPECT_LE(list->visualItemRect(list->item(i)).right(), list->viewport()->width())
            << list->item(i)->text().toStdString();
    }
}

TEST_F(LaunchPanelTest, RemoveKeepsTheLastLaunchAndDefaultRestoresTheFive) {
    auto* list = find<QListWidget>("List1");
    auto* remove = find<QPushButton>("Command_Remove");
    const auto clickRow = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    for (int left = 5; left > 1; --left) {
        clickRow(0);
        // Four removals take the list from five rows to one.
        remove->click();
    }
    ASSERT_EQ(shared().LaunchCount(), 1);
    clickRow(0);
    // Removing the only launch is refused and the Remove button is disabled; the launch left has
    // speed 1.250 in characters 20 to 24.
    remove->click();
    EXPECT_EQ(shared().LaunchCount(), 1);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(list->item(0)->text().mid(20, 5), QStringLiteral("1.250"));

    // Default restores the five launches and turns the time-marks menu item off.
    find<QPushButton>("Command_Default")->click();
    EXPECT_EQ(shared().LaunchCount(), 5);
    EXPECT_EQ(list->count(), 5);
    EXPECT_FALSE(find<QAction>("Mnu_Marks")->isChecked());
}

TEST_F(LaunchPanelTest, RescaleRefusesAnOrbitTooLargeForTheScreen) {
    find<QCheckBox>("Check_Autoscaling")->click();
    enter(PanelRow::Speed, QStringLiteral("1.5"));
    find<QPushButton>("Command_Add")->click();
    auto* list = find<QListWidget>("List1");
    // Row 5 is the sixth launch, the 1.5 circular-speed orbit just added.
    list->setCurrentRow(5);
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx_.scripted().clearCalls();
    find<QPushButton>("Command_Rescale")->click();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QString::fromUtf8(kOrbitTooLargeText));
    EXPECT_EQ(ctx_.scripted().calls()[0].title, QString::fromUtf8("Масштабирование"));
    EXPECT_EQ(ctx_.scripted().calls()[0].icon, Dialogs::Icon::Critical);
    // After the refusal the selection is cleared, ScaleOrbitIndex stays 0 and the panel stays
    // open.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(shared().ScaleOrbitIndex, 0);
    EXPECT_TRUE(find<QWidget>("Panel_Settings")->isVisible());
}

TEST_F(LaunchPanelTest, RescaleToAChosenOrbitThatCrossesTheSurfaceAsksAboutThePlanetsCentre) {
    find<QCheckBox>("Check_Autoscaling")->click();
    find<QListWidget>("List1")->setCurrentRow(1);
    // Two Yes answers: one confirms scaling to the chosen orbit, the other keeps the planet's
    // centre in the window.
    ctx_.scripted().answerMessage(Dialogs::Answer::Yes);
    ctx_.scripted().answerMessage(Dialogs::Answer::Yes);
    find<QPushButton>("Command_Rescale")->click();
    // List row 1 gives ScaleOrbitIndex 2, and the panel closes through its accept.
    EXPECT_EQ(shared().ScaleOrbitIndex, 2);
    EXPECT_EQ(shared().KeepPlanetCentre, kTrue);
    EXPECT_FALSE(find<QWidget>("Panel_Settings")->isVisible());
}

TEST_F(LaunchPanelTest, AMinusTypedOverASelectedNegativeAngleReplacesItAndAddStoresIt) {
    activate();
    for (const PanelRow row : {PanelRow::Place, PanelRow::Direction}) {
        QLineEdit& box = panel().entry(row).box();
        panel().entry(row).setText(QStringLiteral("-30.0"));
        tabInto(row);
        ASSERT_EQ(box.selectedText(), QStringLiteral("-30.0"));
        // The minus typed over the selected text replaces it, instead of being refused as a second
        // sign.
        QTest::keyClicks(&box, QStringLiteral("-60"));
        EXPECT_EQ(box.text(), QStringLiteral("-60"));
        // A mouse click on Add takes the focus from the box first; the new launch is the last in
        // the list.
        QTest::mouseClick(find<QPushButton>("Command_Add"), Qt::LeftButton);
        const LaunchRecord& added = shared().Launch(shared().LaunchCount());
        EXPECT_EQ(row == PanelRow::Place ? added.PlaceDegrees : added.DirectionDegrees, -60);
    }
    // Two additions on top of the five defaults give seven.
    EXPECT_EQ(shared().LaunchCount(), 7);
}

TEST_F(LaunchPanelTest, AfterANewHeightTheKmSBoxShowsTheSpeedThatAddStores) {
    activate();
    useUnits(false);
    QLineEdit& speedBox = panel().entry(PanelRow::Speed).box();
    retype(PanelRow::Height, "0");
    retype(PanelRow::Speed, "7.0");
    // The speed is kept in local circular speeds: 7 / 7.905 of them, 4.9497 km/s at one radius up.
    retype(PanelRow::Height, "6370");
    EXPECT_EQ(speedBox.text(), QStringLiteral("4.9497"));
    EXPECT_EQ(text("Label_Velocity"), QStringLiteral("0.886"));
    QTest::mouseClick(find<QPushButton>("Command_Add"), Qt::LeftButton);
    const LaunchRecord& added = shared().Launch(shared().LaunchCount());
    EXPECT_DOUBLE_EQ(added.Speed, 7 / 7.905);
    EXPECT_DOUBLE_EQ(added.Height, 1);
    // Leaving the speed box keeps that speed; the height's bar back at the surface shows 7 km/s again.
    retype(PanelRow::Speed, "");
    EXPECT_DOUBLE_EQ(value(PanelRow::Speed), 7 / 7.905);
    panel().bar(PanelRow::Height).setValue(0);
    EXPECT_EQ(speedBox.text(), QStringLiteral("7.0"));
    EXPECT_DOUBLE_EQ(value(PanelRow::Speed), 7 / 7.905);
}

// What a teacher types is the panel's until a command's checks take it: a flight ticking and the
// scene drawn again read the record as Ok last took it, whatever the boxes hold.
TEST_F(LaunchPanelTest, TypedValuesStayThePanelsDraftUntilACommandTakesThem) {
    activate();
    // Snapshot of the run's record; a ticking flight and a redraw must keep it while values are
    // only typed.
    const QString accepted = record();
    const struct {
        PanelRow row;
        const char* text;
    } typed[] = {{PanelRow::Place, "77"},    {PanelRow::Height, "25"},     {PanelRow::Speed, "3"},
                 {PanelRow::Direction, "-60"}, {PanelRow::Drag, "20"}, {PanelRow::Atmosphere, "5"}};
    for (const auto& t : typed) {
        QLineEdit& box = panel().entry(t.row).box();
        SCOPED_TRACE(box.objectName().toStdString());
        const QString before = box.text();
        // Typing alone, even out of range, shows no message and leaves the record as it was; each
        // box is restored afterwards.
        tessmoor::typeAsTeacher(box, QString::fromUtf8(t.text));
        tickAFlight();
        window().RedrawScene();
        EXPECT_EQ(record().toStdString(), accepted.toStdString());
        EXPECT_EQ(box.text(), QString::fromUtf8(t.text)) << "the box keeps what was typed";
        EXPECT_TRUE(ctx_.scripted().calls().empty());
        panel().entry(t.row).setText(before);
    }
    // Typed values in range go into the record at Ok, and only then.
    tessmoor::typeAsTeacher(panel().entry(PanelRow::Atmosphere).box(), QStringLiteral("0.9"));
    // Typed 0.9 stays in the draft until Ok takes it into the record.
    EXPECT_EQ(shared().AtmosphereHeight, 0.02);
    QTest::mouseClick(find<QPushButton>("Command_Ok"), Qt::LeftButton);
    EXPECT_EQ(shared().AtmosphereHeight, 0.9);
    // Ok also sets the run's drag ceiling, derived from the taken height.
    EXPECT_DOUBLE_EQ(model().run.DragCeiling, 10);
}

}  // namespace
}  // namespace ballistics
