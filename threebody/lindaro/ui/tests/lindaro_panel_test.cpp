// lindaro's parameter panel: the limits of its boxes with their messages, the distance held
// between the radius of the body it is entered about and 3.5, the choice of the satellite's
// speed units, the origins, the frames, Cancel, the preview's planet and the time marks item.

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "common/core/recording_canvas.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/menu_key_checks.h"
#include "threebody/draw/settings_preview.h"
#include "threebody/lindaro/ui/lindaro_panel_profile.h"
#include "threebody/lindaro/ui/tests/lindaro_test_support.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"

namespace threebody::testing {
namespace {

using Icon = tessmoor::Dialogs::Icon;

// The closing words of every distance message, appended to the messages the tests build around a
// radius.
const char* const kDistanceUnits = " (в единицах расстояния планета - звезда).";

// One typed value: the origin clicked first, the box and bar, the text typed, the message and
// title expected (both null when the value is accepted), and the box's text and bar position after
// Enter.
struct LimitCase {
    const char* name;
    int origin;
    const char* box;
    const char* bar;
    const char* typed;
    const char* message;  // none when the value is accepted
    const char* title;
    const char* shown;
    int position;
};

// Bar positions as listed: mass 1.0 at 10000, planet speed 1.3 at 13000, radii 0.1 at 10000 and
// 0.005 at 500, angle -160 at -16000. The distance bar stands at 500 for 0.01, 0.015 and 0.02 and
// at 30000 for 3.2 and 3.5, its two ends. An angle of 200 wraps to -160 and a direction of -270 to
// 90, with no message.
const LimitCase kLimitCases[] = {
    {"MassAboveOne", origin::Light, "Text_Mass", "Scroll_Mass", "1.5",
     "Допустимые значения лежат в интервале от  0 до 1 (в последнем случае масса планеты равна массе звезды). ",
     "Масса планеты", "1.0", 10000},
    {"PlanetSpeedAbove", origin::Light, "Text_Velpl", "Scroll_Velpl", "1.5",
     "Допустимые значения лежат в интервале от 0.3 до 1.3 единиц невозмущенной круговой скорости.",
     "Скорость планеты", "1.3", 13000},
    {"SatelliteSpeedAboveTen", origin::Light, "Text_Velsat", "Scroll_Velsat", "12",
     "Допустимые значения лежат в интервале от  0 до 10 единиц невозмущенной круговой скорости.",
     "Скорость спутника", "10.0", 15000},
    {"AngleWrapsWithoutMessage", origin::Light, "Text_Angle", "Scroll_Angle", "200", nullptr, nullptr, "-160.0",
     -16000},
    {"DirectionWrapsWithoutMessage", origin::Light, "Text_Angvel", "Scroll_Angvel", "-270", nullptr, nullptr, "90.0",
     9000},
    {"StarRadiusAbove", origin::Light, "Text_StarRadius", "Scroll_StarRadius", "0.2",
     "Допустимые значения лежат в интервале от  0.01 до 0.1 (в единицах расстояния планета - звезда).",
     "Радиус звезды", "0.1", 10000},
    {"PlanetRadiusBelow", origin::Light, "Text_PlanetRadius", "Scroll_PlanetRadius", "0.001",
     "Допустимые значения лежат в интервале от  0.005 до 0.1 (в единицах расстояния планета - звезда).",
     "Радиус планеты", "0.005", 500},
    {"DistanceAboveThreeAndAHalf", origin::Light, "Text_Distance", "Scroll_Distance", "4",
     "Допустимые значения расстояния не должны превышать 3.5 (в единицах расстояния планета - звезда).",
     "Расстояние до спутника", "3.5", 30000},
    {"DistanceInsideThePlanet", origin::Light, "Text_Distance", "Scroll_Distance", "0.01",
     "Начальное расстояние не может быть меньше радиуса планеты 0.015 (в единицах расстояния планета - звезда).",
     "Расстояние до спутника", "0.015", 500},
    {"DistanceInsideTheStar", origin::Heavy, "Text_Distance", "Scroll_Distance", "0.01",
     "Начальное расстояние не может быть меньше радиуса звезды 0.025 (в единицах расстояния планета - звезда).",
     "Distance of the Satellite", "0.025", 500},
    {"DistanceNearTheCentreIsAccepted", origin::Centre, "Text_Distance", "Scroll_Distance", "0.01", nullptr,
     nullptr, "0.01", 500},
    {"DistanceBelowTheBarAboveThePlanet", origin::Light, "Text_Distance", "Scroll_Distance", "0.02", nullptr,
     nullptr, "0.02", 500},
    {"DistanceBeyondTheBarHoldsItAtItsEnd", origin::Light, "Text_Distance", "Scroll_Distance", "3.2", nullptr,
     nullptr, "3.2", 30000},
};

// The eight rows with Ok, and with the commands of the view windows that run with them; the
// distance about the planet is held between its radius and 3.5.
class LindaroEntryCommands : public StartedLindaro, public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    // The views are started with the panel, since the checks also use the view windows' commands.
    void SetUp() override { startLindaroWithItsViews(); }
    tessmoor::EntryCommandWindow lindaroEntryCommands() {
        tessmoor::EntryCommandWindow u = entryCommandWindow(LindaroPanelProfile());
        // lindaro's time marks are an option that restarts nothing.
        addViewWindowCommands(u, nullptr, [this] { return LindaroRecordFields(own()); });
        // The distance box is given the default planet radius 0.015 as its lower bound, with the
        // message that names it.
        tessmoor::EntryBox& distance = u.boxes[static_cast<int>(PanelField::Distance)];
        distance.minimum = 0.015;
        distance.belowMessage = QString::fromUtf8(
            "Начальное расстояние не может быть меньше радиуса планеты 0.015 (в единицах расстояния планета - звезда).");
        // With the planet a third of the mass, it stands 0.75 above the centre of mass and the star
        // 0.25 below: a satellite 0.76 above the centre is 0.01 from the planet, inside its radius
        // 0.015; one 0.26 below, 0.01 from the star, inside its 0.025.
        const auto near = [](const char* body, const char* radius) {
            return QString::fromUtf8("Начальное расстояние не может быть меньше радиуса ") + QString::fromUtf8(body) +
                   QLatin1Char(' ') + QLatin1String(radius) +
                   QString::fromUtf8(" (в единицах расстояния планета - звезда).");
        };
        // Three ways the distance ends up inside a body without being typed there: two origin
        // changes from the centre of mass, and a planet radius raised after the distance was
        // typed. In the third case 0.02 passes while the radius is 0.015 and is refused once the
        // radius is 0.05.
        u.writtenRefusals = {
            {.name = "0.76 above the centre of mass, converted to the planet",
             .box = QStringLiteral("Text_Distance"),
             .enter = convertedStart("Option_Center", {{"Text_Distance", "0.76"}, {"Text_Angle", "0"}, {"Text_Velsat", "1"}},
                                     "Option_Geo"),
             .message = near("планеты", "0.015"),
             .bound = 0.015},
            {.name = "0.26 below the centre of mass, converted to the star",
             .box = QStringLiteral("Text_Distance"),
             .enter = convertedStart("Option_Center", {{"Text_Distance", "0.26"}, {"Text_Angle", "180"}, {"Text_Velsat", "1"}},
                                     "Option_Helio"),
             .message = near("звезды", "0.025"),
             .bound = 0.025},
            {.name = "0.02 from the planet, its radius then typed 0.05",
             .box = QStringLiteral("Text_Distance"),
             .enter =
                 [this] {
                     tessmoor::clickAsTeacher(ctx_.scripted(), find<QRadioButton>("Option_Geo"));
                     enterRows({{"Text_PlanetRadius", "0.015"}, {"Text_Distance", "0.02"}, {"Text_PlanetRadius", "0.05"}});
                 },
             .message = near("планеты", "0.05"),
             .bound = 0.05},
        };
        return u;
    }
};

// Generates the panel's entry and command checks from lindaroEntryCommands().
TESSMOOR_ENTRY_COMMAND_CHECKS(Form_Settings, LindaroEntryCommands, lindaroEntryCommands());

class LindaroBarsReturn : public StartedLindaro, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    void SetUp() override { startLindaroWithItsViews(); }
};

// Generates the bar-return checks from the shared window built from lindaro's profile.
TESSMOOR_BAR_RETURN_CHECKS(Form_Settings, LindaroBarsReturn, barReturnWindow(LindaroPanelProfile()));

class LindaroPanelLimits : public StartedLindaro, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LindaroPanelLimits, HoldTheBoxAndBarWithTheirMessage) {
    const LimitCase& c = GetParam();
    // The order follows the origin indices: origin::Light is Option_Geo, Heavy is Option_Helio and
    // Centre is Option_Center, so the star case checks the star's radius.
    const char* const options[] = {"Option_Geo", "Option_Helio", "Option_Center"};
    find<QRadioButton>(options[c.origin]).click();
    ctx_.scripted().clearCalls();
    // PreRunFlag is set before the typing so the test can check that the typing leaves it alone.
    state().PreRunFlag = 1;
    // An Ok is queued only when a message is expected; for accepted values no dialog may come up
    // at all.
    if (c.message) answerOk();
    typeAndEnter(c.box, QString::fromUtf8(c.typed));
    if (c.message) {
        expectMessage(QString::fromUtf8(c.message), QString::fromUtf8(c.title), Icon::Warning);
    } else {
        EXPECT_TRUE(ctx_.scripted().calls().empty());
    }
    EXPECT_EQ(box(c.box).text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(bar(c.bar).value(), c.position);
    EXPECT_EQ(state().PreRunFlag, 1) << "typing never clears it";
}

INSTANTIATE_TEST_SUITE_P(Boxes, LindaroPanelLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The radius box keeps five decimals: the message names the radius the distance is held to, so
// that the distance it names is one the box takes typed.
TEST_F(StartedLindaro, DistanceMessageNamesTheRadiusTheDistanceIsHeldTo) {
    // The radius 0.01234 is stored exactly; then 0.0123 is raised to it, and 0.01234 typed
    // afterwards passes without a message.
    typeAndEnter("Text_PlanetRadius", QStringLiteral("0.01234"));
    ASSERT_DOUBLE_EQ(entered().LightRadius, 0.01234);
    answerOk();
    typeAndEnter("Text_Distance", QStringLiteral("0.0123"));
    expectMessage(QStringLiteral("Начальное расстояние не может быть меньше радиуса планеты 0.01234") +
                      QString::fromUtf8(kDistanceUnits),
                  QString::fromUtf8("Расстояние до спутника"), Icon::Warning);
    EXPECT_DOUBLE_EQ(entered().InputDistance, 0.01234);
    ctx_.scripted().clearCalls();
    typeAndEnter("Text_Distance", QStringLiteral("0.01234"));
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << "the radius the message named was refused";
}

// The radius a distance is held to, named in its message, is one the distance box takes typed,
// and the distance one unit of its last digit below it is refused, with either separator.
TEST_F(StartedLindaro, TheRadiusNamedInTheDistanceMessageHoldsTypedBack) {
    // The program is restarted after each separator is set, so the panel is built with it.
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "point");
        program_.reset();
        ctx_.setDecimalComma(comma);
        startLindaro();
        // 0.0123449 has seven decimals, more than the radius box keeps, so the radius the distance
        // message names is not the text typed here.
        typeAndEnter("Text_PlanetRadius", comma ? QStringLiteral("0,0123449") : QStringLiteral("0.0123449"));
        tessmoor::expectNamedBoundHolds(ctx_, box("Text_Distance"),
                                        {"Text_Distance", comma ? "0,01" : "0.01", tessmoor::NamedEnd::lower});
    }
}

// With the decimal comma, 0,01 is raised to 0,015, which the box and the message both write with a
// comma while the stored value is 0.015.
TEST_F(StartedLindaro, DistanceMessageShowsTheRadiusWithTheLocalesSeparator) {
    program_.reset();
    ctx_.setDecimalComma(true);
    startLindaro();
    answerOk();
    typeAndEnter("Text_Distance", QStringLiteral("0,01"));
    expectMessage(QStringLiteral("Начальное расстояние не может быть меньше радиуса планеты 0,015") +
                      QString::fromUtf8(kDistanceUnits),
                  QStringLiteral("Расстояние до спутника"), Icon::Warning);
    EXPECT_EQ(box("Text_Distance").text(), QStringLiteral("0,015"));
    EXPECT_EQ(entered().InputDistance, 0.015);
}

// With the decimal comma, the panel's messages name their ranges as the boxes take them typed.
TEST_F(StartedLindaro, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    program_.reset();
    ctx_.setDecimalComma(true);
    startLindaro();
    const tessmoor::RefusedTyping cases[] = {
        {"Text_Velpl", "1,5", "Допустимые значения лежат в интервале от 0,3 до 1,3 единиц невозмущенной круговой скорости."},
        {"Text_StarRadius", "0,2", "Допустимые значения лежат в интервале от  0,01 до 0,1 (в единицах расстояния планета - звезда)."},
        {"Text_PlanetRadius", "0,001",
         "Допустимые значения лежат в интервале от  0,005 до 0,1 (в единицах расстояния планета - звезда)."},
        {"Text_Distance", "4",
         "Допустимые значения расстояния не должны превышать 3,5 (в единицах расстояния планета - звезда)."},
    };
    for (const tessmoor::RefusedTyping& c : cases) tessmoor::expectMessageNamesNumbersWithTheComma(ctx_, box(c.box), c);
}

// Frame_Units shows only while Text_Velsat has the focus with the planet as origin. It stays
// hidden at a distance of 1.2 and shows at 0.3; Option_Helio hides it at once, and it does not
// come back when the speed box is focused again.
TEST_F(StartedLindaro, UnitsChoiceAppearsWithTheSatellitesSpeedNearThePlanet) {
    QWidget& units = find<QWidget>("Frame_Units");
    focus("Text_Velsat");
    EXPECT_TRUE(units.isVisible());
    focus("Text_Mass");
    EXPECT_FALSE(units.isVisible());

    focus("Text_Distance");
    typeAndEnter("Text_Distance", QStringLiteral("1.2"));
    focus("Text_Velsat");
    EXPECT_FALSE(units.isVisible()) << "the satellite starts 1.2 from the planet";

    focus("Text_Distance");
    typeAndEnter("Text_Distance", QStringLiteral("0.3"));
    focus("Text_Velsat");
    ASSERT_TRUE(units.isVisible());
    find<QRadioButton>("Option_Helio").click();
    EXPECT_FALSE(units.isVisible());
    focus("Text_Angle");
    focus("Text_Velsat");
    EXPECT_FALSE(units.isVisible()) << "only about the planet";
}

// Option_Velhelio changes the flag and the label but not the box's 1.0. After Ok the speed across,
// less the planet's StarSpeed x HeavyShare, equals HeavyShare: with mass 1/3, 0.75, so vx = 0.81 +
// 0.75 = 1.56.
TEST_F(StartedLindaro, PlanetUnitsChangeTheLabelNotTheBoxAndTheNextStart) {
    focus("Text_Velsat");
    find<QRadioButton>("Option_Velhelio").click();
    EXPECT_EQ(enteredOwn().SatelliteUnitsFlag, kFalse);
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в един. круговой скор. планеты)"));
    EXPECT_EQ(box("Text_Velsat").text(), QStringLiteral("1.0"));

    find<QPushButton>("Command_Ok").click();
    const ThreeBodyState& s = state();
    // Relative to the planet: 1 x muH across.
    EXPECT_NEAR(s.TestBodyStart.vx - s.StarSpeed * s.HeavyShare, s.HeavyShare, 1e-12);
    EXPECT_NEAR(s.TestBodyStart.vy, 0, 1e-12);

    panel().ShowPanel();
    find<QRadioButton>("Option_Velgeo").click();
    EXPECT_EQ(enteredOwn().SatelliteUnitsFlag, kTrue);
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в един. круговой скор. спутника)"));
}

// Each origin renames the distance row and the units label; only the planet's origin writes the
// satellite's units.
TEST_F(StartedLindaro, OriginsNameTheDistanceAndTheUnits) {
    struct Case {
        const char* option;
        const char* distance;
        const char* units;
    };
    const Case cases[] = {
        {"Option_Center", "Расст. спутник - центр м.:", "(в ед. круговой скор. планеты)"},
        {"Option_Helio", "Расст. спутник - звезда:", "(в ед. круговой скор. планеты)"},
        {"Option_Geo", "Расст. спутник - планета:", "(в ед. круговой скор. спутника)"},
    };
    // The start is taken before the three origin changes, so the last check shows that converting
    // round the origins moves the satellite by at most 1e-9.
    const PhasePoint start = state().TestBodyStart;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        find<QRadioButton>(c.option).click();
        EXPECT_EQ(find<QLabel>("Label_Distance").text(), QString::fromUtf8(c.distance));
        EXPECT_EQ(find<QLabel>("Label_Units").text(), QString::fromUtf8(c.units));
    }
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    // Back about the planet the boxes give the satellite's start again, up to their formats.
    EXPECT_EQ(box("Text_Distance").text(), QStringLiteral("0.3"));
    EXPECT_EQ(box("Text_Velsat").text(), QStringLiteral("1.0"));
    ExpectNear(entered().TestBodyStart, start, 1e-9);
}

// Types `keys` into `widget`, '<' as the Left arrow.
void TypeWithLeftArrow(QWidget& widget, const char* keys) {
    for (const char* key = keys; *key; ++key) {
        if (*key == '<') {
            QTest::keyClick(&widget, Qt::Key_Left);
        } else {
            QTest::keyClick(&widget, *key);
        }
    }
}

// A satellite 0.04 above the planet (mass 1/3, so the planet stands 0.75 above the centre of mass
// and moves at 1.08 x 0.75 = 0.81), at 2.5 = sqrt(0.25 / 0.04) about it, square to the radius:
// reached by two orders of keys, then the origin changed with the mouse. The satellite keeps its
// place and velocity: 0.79 from the centre of mass at 3.31, 1.04 from the star (0.25 below the
// centre, moving at -0.27) at 3.58; the preview before the click and the run after Ok start there.
struct NearSatelliteKeys {
    const char* name;
    const char* keys;  // '<' is the Left arrow
};

// The second order types "0.4", steps left and puts a 0 in front of the 4, so the box passes
// through 0.4 before it reads 0.04.
const NearSatelliteKeys kNearSatelliteKeys[] = {{"Typed", "0.04"}, {"ZeroPutInFrontOfTheFour", "0.4<0"}};

struct NearSatelliteOrigin {
    const char* name;
    const char* option;
    double distance, speed;
};

const NearSatelliteOrigin kNearSatelliteOrigins[] = {{"AboutTheCentre", "Option_Center", 0.79, 3.31},
                                                     {"AboutTheStar", "Option_Helio", 1.04, 3.58}};

class NearSatellite : public StartedLindaro,
                      public ::testing::WithParamInterface<std::tuple<NearSatelliteKeys, NearSatelliteOrigin>> {};

TEST_P(NearSatellite, ConvertsToAnotherOriginFromTheDistanceTheBoxHolds) {
    const auto& [keys, origin] = GetParam();
    QLineEdit& distance = clickIntoAndSelectAll("Text_Distance");
    TypeWithLeftArrow(distance, keys.keys);
    ASSERT_EQ(distance.text(), QStringLiteral("0.04"));
    // Position 0.79 = 0.75 + 0.04 above the centre of mass, speed 2.5 + 0.81 = 3.31 across.
    const PhasePoint satellite{0, 0.79, 2.5 + 0.81, 0};
    ExpectNear(entered().TestBodyStart, satellite, 1e-12);

    // After the origin change the boxes give the same satellite in the new origin: angle 0 and
    // direction 90 are unchanged, while the distance and speed come from the table, with no
    // message.
    tessmoor::clickAsTeacher(ctx_.scripted(), find<QRadioButton>(origin.option));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    ASSERT_TRUE(find<QRadioButton>(origin.option).isChecked());
    EXPECT_NEAR(entered().InputDistance, origin.distance, 1e-12);
    EXPECT_NEAR(entered().InputSpeed, origin.speed, 1e-12);
    EXPECT_NEAR(entered().InputAngle, 0, 1e-9);
    EXPECT_NEAR(entered().InputDirection, 90, 1e-9);
    ExpectNear(entered().TestBodyStart, satellite, 1e-12);

    // Ok must start the run at the same place and velocity, within 1e-9.
    tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Ok"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    ExpectNear(state().TestBodyStart, satellite, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(KeyOrders, NearSatellite,
                         ::testing::Combine(::testing::ValuesIn(kNearSatelliteKeys),
                                            ::testing::ValuesIn(kNearSatelliteOrigins)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// A mass of 0 is entered about the centre; switching to the planet is then accepted with no
// message and falls back to the planet's units, and the converted speed and start stay finite.
TEST_F(StartedLindaro, AMasslessPlanetAsOriginTakesThePlanetsUnitsWithoutRefusal) {
    find<QRadioButton>("Option_Center").click();
    typeAndEnter("Text_Mass", QStringLiteral("0"));
    find<QRadioButton>("Option_Geo").click();
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_TRUE(find<QRadioButton>("Option_Geo").isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option_Velhelio").isChecked());
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в ед. круговой скор. планеты)"));
    EXPECT_TRUE(std::isfinite(entered().InputSpeed));
    EXPECT_TRUE(std::isfinite(entered().TestBodyStart.vx));
}

// A mass of 0.0005 switches the options to the planet's units at once; 0.5 brings back the
// satellite's units that were chosen before.
TEST_F(StartedLindaro, APlanetMadeTooLightForSatelliteUnitsSaysSoAtOnce) {
    typeAndEnter("Text_Mass", QStringLiteral("0.0005"));
    EXPECT_TRUE(find<QRadioButton>("Option_Velhelio").isChecked());
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в ед. круговой скор. планеты)"));
    // The satellite's units chosen come back with a heavier planet.
    typeAndEnter("Text_Mass", QStringLiteral("0.5"));
    EXPECT_TRUE(find<QRadioButton>("Option_Velgeo").isChecked());
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QStringLiteral("(в ед. круговой скор. спутника)"));
}

// Ok keeps the step counts already set and leaves PreRunFlag at 1 as it closes the panel.
TEST_F(StartedLindaro, AcceptKeepsTheStepCountsTheViewsLeft) {
    state().TicksPerMark = 45;
    state().SubstepsPerTick = 225;
    find<QPushButton>("Command_Ok").click();
    EXPECT_EQ(state().TicksPerMark, 45);
    EXPECT_EQ(state().SubstepsPerTick, 225);
    EXPECT_EQ(state().PreRunFlag, 1);
    EXPECT_FALSE(panel().isVisible());
}

// Three frames, or none, bring a critical message on Ok, and the Helio view opens after it.
TEST_F(StartedLindaro, FrameChoicesOutsideOneOrTwoAreRefusedAndThePreviousViewOpens) {
    struct Case {
        const char* name;
        bool helio, center, geo;
        const char* text;
    };
    const Case cases[] = {
        {"three", true, true, true,
         "Для отображения движения можно выбрать одновременно не более двух систем отсчета."},
        {"none", false, false, false,
         "Для отбражения движения следует выбрать либо одну систему отсчета, либо одновременно две системы."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel().ShowPanel();
        find<QCheckBox>("Check_Helio").setChecked(c.helio);
        find<QCheckBox>("Check_Center").setChecked(c.center);
        find<QCheckBox>("Check_Geo").setChecked(c.geo);
        answerOk();
        find<QPushButton>("Command_Ok").click();
        expectMessage(QString::fromUtf8(c.text), QStringLiteral("Системы отсчета"), Icon::Critical);
        EXPECT_EQ(views_->shownView(), view::Helio);
    }
}

// Cancel restores the stored radii 0.025 and 0.015, the satellite's units and their option, and
// the star radius box.
TEST_F(StartedLindaro, CancelBringsBackTheRunsRadiiAndUnits) {
    typeAndEnter("Text_StarRadius", QStringLiteral("0.05"));
    typeAndEnter("Text_PlanetRadius", QStringLiteral("0.02"));
    focus("Text_Velsat");
    find<QRadioButton>("Option_Velhelio").click();
    find<QPushButton>("Command_Cancel").click();
    EXPECT_EQ(state().HeavyRadius, 0.025);
    EXPECT_EQ(state().LightRadius, 0.015);
    EXPECT_EQ(own().SatelliteUnitsFlag, kTrue);
    EXPECT_TRUE(find<QRadioButton>("Option_Velgeo").isChecked());
    EXPECT_EQ(box("Text_StarRadius").text(), QStringLiteral("0.025"));
    // The accept of Cancel takes the shares and the period from the stored values.
    EXPECT_DOUBLE_EQ(state().HeavyShare, 1 / (1 + state().MassRatio));
    // Worked: a = 1 / (2 - 1.1664) = 1.1996, so the period is 2 pi x 1.3139, about 8.255.
    const double a = 1 / (2 - 1.08 * 1.08);
    EXPECT_DOUBLE_EQ(state().BinaryPeriod, 2 * kPi * std::sqrt(a * a * a));
}

TEST_F(StartedLindaro, CancelHoldsTheBarsOfTypedValuesBeyondThemAtTheirEnds) {
    typeAndEnter("Text_Distance", QStringLiteral("3.2"));
    typeAndEnter("Text_Velsat", QStringLiteral("2"));
    find<QPushButton>("Command_Ok").click();
    panel().ShowPanel();
    typeAndEnter("Text_Distance", QStringLiteral("1"));
    find<QPushButton>("Command_Cancel").click();
    EXPECT_EQ(state().InputDistance, 3.2);
    EXPECT_EQ(box("Text_Distance").text(), QStringLiteral("3.2"));
    EXPECT_EQ(bar("Scroll_Distance").value(), 30000);
    EXPECT_EQ(bar("Scroll_Velsat").value(), 15000);
}

// The same state is drawn twice, once with the star symbol flag true and once false, on canvases
// of equal size.
TEST(LindaroPreview, DrawsThePlanetAsAPlainDisc) {
    LindaroSim sim;
    sim.SetDefaultInputs();
    sim.InitialStateFromInputs();
    ThreeBodyState& s = sim.state();
    tessmoor::RecordingCanvas star(153, 201), planet(153, 201);
    const SettingsPreviewLayout at = DrawSettingsPreview(star, s, true);
    DrawSettingsPreview(planet, s, false);

    // What the star symbol has and the planet not: walk both in order, keep what is only in the
    // first.
    std::vector<tessmoor::CanvasOp> onlyStar;
    // next advances only when a star op matches the planet's next op in kind, points and colour,
    // so every planet op must be found in order and the ops left over belong to the symbol.
    std::size_t next = 0;
    for (const tessmoor::CanvasOp& op : star.ops()) {
        const bool same = next < planet.ops().size() && planet.ops()[next].kind == op.kind &&
                          planet.ops()[next].points == op.points && planet.ops()[next].color == op.color;
        if (same) {
            ++next;
        } else {
            onlyStar.push_back(op);
        }
    }
    EXPECT_EQ(next, planet.ops().size());
    // Four arms cleared for the symbol, four arms and four diagonal rays drawn: all round the
    // light body, within twice the star symbol's size.
    ASSERT_EQ(onlyStar.size(), 12u);
    for (const tessmoor::CanvasOp& op : onlyStar) {
        EXPECT_EQ(op.kind, tessmoor::OpKind::line);
        for (const tessmoor::CanvasPoint& p : op.points) {
            EXPECT_LE(std::abs(p.x - at.CentreX), 2 * at.HeavySize);
            EXPECT_LE(std::abs(p.y - at.LightY), 2 * at.HeavySize);
        }
    }
}

TEST_F(StartedLindaro, TimeMarksItemSetsTheFlagFromItsOwnCheckMark) {
    // The item starts checked, so the first trigger clears both the check and TimeMarksFlag and
    // the second sets them again.
    item("Mnu_Marks").trigger();
    EXPECT_FALSE(item("Mnu_Marks").isChecked());
    EXPECT_EQ(own().TimeMarksFlag, kFalse);
    item("Mnu_Marks").trigger();
    EXPECT_EQ(own().TimeMarksFlag, kTrue);
}

// The run going, the planet's radius typed past its range and not left, then the view's Restart:
// the radius's own message comes, not the distance's, which would take the refused radius as the
// planet's; the run keeps its radius and the distance.
TEST_F(LindaroBeforeStart, ARestartChecksThePlanetsRadiusBeforeTheDistanceThatKeepsClearOfIt) {
    // The run is started from the heavy star's view with the panel, and the radius 0.5 is typed
    // but not left before Restart.
    startLindaroWithItsViews();
    ViewWindow& view = heavyStarViewWithThePanel();
    view.ToggleRun();
    ASSERT_TRUE(view.running());
    const double radius = state().LightRadius;
    const double distance = state().InputDistance;
    QLineEdit& box = clickIntoAndSelectAll("Text_PlanetRadius");
    QTest::keyClicks(&box, QStringLiteral("0.5"));
    ctx_.scripted().clearCalls();
    // Every message during Restart is answered Ok, and that answer is withdrawn right after the
    // click so later messages are not answered automatically; exactly one message, the radius
    // range, must have come.
    ctx_.scripted().answerEveryFurtherMessage(tessmoor::Dialogs::Answer::Ok);
    tessmoor::clickAsTeacher(ctx_.scripted(), tessmoor::testing::requireChild<QPushButton>(view, "Command_Restart"));
    ctx_.scripted().answerEveryFurtherMessage(std::nullopt);
    const auto& calls = ctx_.scripted().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QString::fromUtf8("Допустимые значения лежат в интервале от  0.005 до 0.1 "
                                               "(в единицах расстояния планета - звезда)."));
    EXPECT_DOUBLE_EQ(state().LightRadius, radius);
    EXPECT_DOUBLE_EQ(state().InputDistance, distance);
}

}  // namespace
// Checks that the panel's keys reach each of its commands and that a key shared between commands
// runs none of them.
TEST_F(StartedLindaro, KeysReachEveryCommandOfThePanelAndASharedKeyRunsNone) {
    tessmoor::expectKeysReachEveryCommand({&ctx_, &panel()});
}

}  // namespace threebody::testing
